/*
 * Runs the event loop and turns exceptions into error messages. A std::exception that leaves an
 * event handler is caught in notify and handed to ShowException at once; one that goes through
 * ReportError is queued and reaches ShowException from a later turn of the loop. There a flag
 * decides between a box and standard error.
 */
#include "platform/controls/Application.h"

#include "data/Exceptions.h"
#include "platform/system/AnsiString.h"
#include "platform/system/MessageBox.h"
#include "platform/x11/MarkSkipTaskbar.h"

#include <QScopedValueRollback>
#include <QWidget>

#include <iostream>

TApplication* Application = nullptr;

namespace {

void WriteToStandardError(const std::exception& Error) {
    std::cerr << qPrintable(QCoreApplication::applicationName()) << ": "
              << FromAnsi(Error.what()).toLocal8Bit().constData() << '\n';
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
    // Queued, because quit() does nothing while no loop runs: a request made before Run() is
    // carried out once exec() has started.
    QMetaObject::invokeMethod(this, &QCoreApplication::quit, Qt::QueuedConnection);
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
    // Puts the flag back on leaving, even by an exception; otherwise later errors would get no
    // box.
    const QScopedValueRollback<bool> Showing(FShowingException, true);
    MessageBoxA(0, Error.what(), ToAnsi(applicationName()), MB_OK | MB_ICONERROR);
}

bool TApplication::notify(QObject* Receiver, QEvent* Event) {
    try {
        // The window is marked before it handles its Show event. Child widgets receive that event
        // too, hence the isWindow() test.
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
    // The lambda holds its own copy of Message, since the caller's string may be gone when it
    // runs.
    QMetaObject::invokeMethod(
        Application, [Message] { Application->ShowException(Exception(Message)); },
        Qt::QueuedConnection);
}
