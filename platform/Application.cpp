/*
 * Extends QApplication with a main window, a way to end early and a filter in notify, through
 * which events are delivered. HideFromTaskbar only sets a flag that notify reads when a window
 * gets its Show event, so it must be called before the windows show. The same filter turns an
 * exception from an event handler into an error box, after which the event loop goes on.
 */
#include "platform/Application.h"

#include "platform/AnsiString.h"
#include "platform/MessageBox.h"

#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

TApplication* Application = nullptr;

namespace {

// The window's state is set before it is mapped, so a window manager sees it from the start.
void MarkSkipTaskbar(QWidget& Window) {
    // Null when Qt runs on a platform other than X11; the window is then left unmarked.
    const auto* X11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!X11)
        return;
    Display* Connection = X11->display();
    Atom Skip[] = {XInternAtom(Connection, "_NET_WM_STATE_SKIP_TASKBAR", False),
                   XInternAtom(Connection, "_NET_WM_STATE_SKIP_PAGER", False)};
    // Appending keeps states that are already set. Xlib takes 32-bit items as an array of long,
    // which is what Atom is.
    XChangeProperty(Connection, Window.winId(), XInternAtom(Connection, "_NET_WM_STATE", False),
                    XA_ATOM, 32, PropModeAppend, reinterpret_cast<unsigned char*>(Skip), 2);
    XFlush(Connection);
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
    // Queued because quit has no effect before the loop runs: after an early Terminate, Run shows
    // no window and exec ends on this call.
    QMetaObject::invokeMethod(this, &QCoreApplication::quit, Qt::QueuedConnection);
}

void TApplication::Run(QWidget& MainForm) {
    if (ShowMainForm && !FTerminated)
        MainForm.show();
    exec();
}

void TApplication::ShowException(const std::exception& Error) {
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
