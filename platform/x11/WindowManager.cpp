#include "platform/x11/WindowManager.h"

// After Qt's headers, whose names Xlib's macros would replace.
#include "platform/x11/X11Display.h"
#include "platform/x11/XErrorTrap.h"

#include <X11/Xatom.h>

#include <optional>

namespace {

// The window a window's _NET_SUPPORTING_WM_CHECK names, if it names one.
std::optional<Window> SupportingWindow(Display* Connection, Window Id) {
    const Atom Check = XInternAtom(Connection, "_NET_SUPPORTING_WM_CHECK", False);
    Atom Type;
    int Format;
    unsigned long Count, After;
    unsigned char* Data = nullptr;
    std::optional<Window> Named;
    if (XGetWindowProperty(Connection, Id, Check, 0, 1, False, XA_WINDOW, &Type, &Format, &Count,
                           &After, &Data) == Success &&
        Data) {
        if (Type == XA_WINDOW && Format == 32 && Count == 1)
            Named = *reinterpret_cast<Window*>(Data);
        XFree(Data);
    }
    return Named;
}

} // namespace

bool WindowManagerRuns() {
    Display* Connection = QtDisplay();
    if (!Connection)
        return false;
    // A window manager gone leaves its property naming a window that may be gone too.
    TXErrorTrap Trap(Connection);
    const std::optional<Window> Supporting =
        SupportingWindow(Connection, DefaultRootWindow(Connection));
    const bool Named = Supporting && SupportingWindow(Connection, *Supporting) == Supporting;
    return Trap.Ok() && Named;
}
