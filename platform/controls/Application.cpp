#include "platform/controls/Application.h"

#include "data/Exceptions.h"
#include "platform/system/AnsiString.h"
#include "platform/system/MessageBox.h"

#include <QScopedValueRollback>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <iostream>
#include <vector>

TApplication* Application = nullptr;

namespace {

// The atoms a window's atom-list property holds.
std::vector<Atom> AtomsOf(Display* Connection, Window Id, Atom Property) {
    Atom Type;
    int Format;
    unsigned long Count, After;
    unsigned char* Data = nullptr;
    std::vector<Atom> Atoms;
    if (XGetWindowProperty(Connection, Id, Property, 0, 1024, False, XA_ATOM, &Type, &Format,
                           &Count, &After, &Data) == Success &&
        Data) {
        if (Type == XA_ATOM && Format == 32)
            Atoms.assign(reinterpret_cast<Atom*>(Data), reinterpret_cast<Atom*>(Data) + Count);
        XFree(Data);
    }
    return Atoms;
}

// The window's state is set before it is mapped, so a window manager sees it from the start.
// Cards are shown again and again: only what the state lacks is added (a window manager may also
// have dropped it while the window was hidden).
void MarkSkipTaskbar(QWidget& Window) {
    const auto* X11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // Off the xcb platform there is no X connection to mark the window on.
    Display* Connection = X11 ? X11->display() : nullptr;
    if (!Connection)
        return;
    const Atom Property = XInternAtom(Connection, "_NET_WM_STATE", False);
    const std::vector<Atom> Present = AtomsOf(Connection, Window.winId(), Property);
    std::vector<Atom> Missing;
    for (const char* Name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const Atom State = XInternAtom(Connection, Name, False);
        if (std::ranges::find(Present, State) == Present.end())
            Missing.push_back(State);
    }
    if (Missing.empty())
        return;
    XChangeProperty(Connection, Window.winId(), Property, XA_ATOM, 32, PropModeAppend,
                    reinterpret_cast<unsigned char*>(Missing.data()), int(Missing.size()));
    XFlush(Connection);
}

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
    const QScopedValueRollback<bool> Showing(FShowingException, true);
    MessageBoxA(0, Error.what(), ToAnsi(applicationName()), MB_OK | MB_ICONERROR);
}

bool TApplication::notify(QObject* Receiver, QEvent* Event) {
    if (FHideFromTaskbar && Event->type() == QEvent::Show && Receiver->isWidgetType()) {
        auto* Widget = static_cast<QWidget*>(Receiver);
        if (Widget->isWindow())
            MarkSkipTaskbar(*Widget);
    }
    try {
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
        if (!Application) {
            WriteToStandardError(Error);
            return;
        }
        QMetaObject::invokeMethod(
            Application,
            [Message = std::string(Error.what())] {
                Application->ShowException(Exception(Message));
            },
            Qt::QueuedConnection);
    }
}
