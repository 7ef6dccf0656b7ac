#include "platform/x11/SetParent.h"

#include "data/Exceptions.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <string>

// After Qt's headers, whose names Xlib's macros would replace.
#include "platform/x11/X11Display.h"
#include "platform/x11/XErrorTrap.h"

namespace {

std::string CannotDrawInto(HWND Window, const std::string& Reason) {
    return "Cannot draw into the window " + std::to_string(Window) + ": " + Reason;
}

// The window's parent as the X server holds it once it has handled every request Qt made so far
// (asked on Qt's own connection, behind them); 0 when it cannot tell.
HWND ParentOnServer(const QWidget& Window) {
    Display* Connection = QtDisplay();
    if (!Connection)
        return 0;
    TXErrorTrap Trap(Connection);
    ::Window Root = 0;
    ::Window Parent = 0;
    ::Window* Children = nullptr;
    unsigned int Count = 0;
    const bool Known = XQueryTree(Connection, Window.winId(), &Root, &Parent, &Children, &Count);
    if (Children)
        XFree(Children);
    return Known && Trap.Ok() ? Parent : 0;
}

} // namespace

void SetParent(QWidget& Window, HWND NewParent) {
    QWindow* Parent = QWindow::fromWinId(NewParent);
    if (!Parent)
        throw Exception(
            CannotDrawInto(NewParent, "the " + QGuiApplication::platformName().toStdString() +
                                          " platform offers no windows of other programs"));
    // The parent's stand-in must outlive the window, which it would take down with it.
    static_cast<QObject*>(Parent)->setParent(qApp);
    Window.winId();
    Window.windowHandle()->setParent(Parent);
    // The server refuses a parent that cannot hold the window (an input-only window, one on
    // another screen), and Qt only logs that: the window would stand on the screen instead.
    if (ParentOnServer(Window) != NewParent)
        throw Exception(CannotDrawInto(NewParent, "the X server does not take it as a parent"));
}
