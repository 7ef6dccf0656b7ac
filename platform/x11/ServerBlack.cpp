#include "platform/x11/ServerBlack.h"

#include <QWidget>

// After Qt's headers, whose names Xlib's macros would replace.
#include "platform/x11/X11Display.h"

#include <X11/Xlib.h>

bool FillBlackByServer(QWidget& Window) {
    Display* Connection = QtDisplay();
    if (!Connection)
        return false;
    XSetWindowBackground(Connection, Window.winId(),
                         BlackPixel(Connection, DefaultScreen(Connection)));
    // Qt would paint it on every exposure, from a buffer of the window's size.
    Window.setUpdatesEnabled(false);
    return true;
}
