/*
 * Keeps the program running when an event handler fails. An exception that leaves a handler is
 * caught in notify and goes to ShowException, while ReportErrorsOf and ReportError reach the same
 * place through a queued call. Constructor and destructor set and clear the global pointer by
 * which ReportError chooses between that call and standard error. Both ways of ending set the flag
 * that stops Run from showing the main form.
 */
#include "platform/controls/Application.h"

#include "data/Exceptions.h"
#include "platform/system/AnsiString.h"
#include "platform/system/MessageBox.h"
#include "platform/system/TerminationSignals.h"
#include "platform/x11/MarkSkipTaskbar.h"

#include <QScopedValueRollback>
#include <QWidget>

TApplication* Application = nullptr;

namespace {

void WriteToStandardError(const std::exception& Error) {
    WriteMessageToStandardError(ToAnsi(QCoreApplication::applicationName()), Error.what());
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    Application = this;
}

TApplication::~TApplication() {
    Application = nullptr;
}

void TApplication::SetTitle(const QString& Title) {
    setApplicationName(Title);
}

void TApplication::HideFromTaskbar() {
    FHideFromTaskbar = true;
}

void TApplication::Terminate() {
    FTerminated = true;
    // Queued because quit() does nothing before a loop runs: after a Terminate ahead of Run,
    // exec() still starts and this call then ends it.
    QMetaObject::invokeMethod(this, &QCoreApplication::quit, Qt::QueuedConnection);
}

// Every loop ends, a box's too; a box asked for later would keep the program from ending.
void TApplication::EndNow() {
    FTerminated = true;
    SendMessageBoxesToStandardError();
    exit(0);
}

void TApplication::EndOnTerminationSignals() {
    connect(new TTerminationSignals(this), &TTerminationSignals::Received, this,
            &TApplication::EndNow);
}

void TApplication::Run(QWidget& MainForm) {
    if (ShowMainForm && !FTerminated)
        MainForm.show();
    exec();
}

void TApplication::ShowException(const std::exception& Error) {
    // The box waits in an event loop of its own, where other handlers may fail too: a box for
    // each would stack up, so theirs go to standard error.
    if (FShowingException) {
        WriteToStandardError(Error);
        return;
    }
    // Restores the flag however the box is left, so the next error gets a box again.
    const QScopedValueRollback<bool> Showing(FShowingException, true);
    MessageBoxA(0, Error.what(), ToAnsi(applicationName()), MB_OK | MB_ICONERROR);
}

bool TApplication::notify(QObject* Receiver, QEvent* Event) {
    try {
        // The mark is set before the widget itself receives its Show event; child widgets are
        // passed over.
        if (FHideFromTaskbar && Event->type() == QEvent::Show && Receiver->isWidgetType()) {
            auto* Widget = static_cast<QWidget*>(Receiver);
            if (Widget->isWindow())
                MarkSkipTaskbar(*Widget);
        }
        return QApplication::notify(Receiver, Event);
    } catch (const std::exception& Error) {
        ShowException(Error);
        return false;
    }
}

void ReportErrorsOf(const std::function<void()>& Action) {
    try {
        Action();
    } catch (const std::exception& Error) {
        ReportError(Error.what());
    }
}

void ReportError(const std::string& Message) {
    if (!Application) {
        WriteToStandardError(Exception(Message));
        return;
    }
    // The lambda holds its own copy of Message, since it runs after this call has returned.
    QMetaObject::invokeMethod(
        Application, [Message] { Application->ShowException(Exception(Message)); },
        Qt::QueuedConnection);
}
