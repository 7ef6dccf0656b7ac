/*
 * Keeps one X window on a connection of its own, apart from the program under test. Each change
 * ends in XSync(), so the server has processed it before the method returns and another process
 * can rely on it.
 */
#include "ProbeWindow.h"

#include <X11/Xlib.h>

#include <stdexcept>

TProbeWindow::TProbeWindow(const std::string& DisplayName, int Width, int Height, int X, int Y,
                           unsigned long Parent)
    : FDisplay(XOpenDisplay(DisplayName.c_str())), FWidth(Width), FHeight(Height) {
    if (!FDisplay)
        throw std::runtime_error("cannot open display " + DisplayName);
    FWindow = XCreateSimpleWindow(FDisplay, Parent ? Parent : DefaultRootWindow(FDisplay), X, Y,
                                  Width, Height, 0, 0, Background);
    // Without a window manager nothing else would keep the window's contents on screen.
    XSetWindowAttributes Attributes;
    Attributes.backing_store = Always;
    // Only the field named by CWBackingStore is read, so the rest of Attributes may stay unset.
    XChangeWindowAttributes(FDisplay, FWindow, CWBackingStore, &Attributes);
    XSync(FDisplay, False);
}

TProbeWindow::~TProbeWindow() {
    Destroy();
    XCloseDisplay(FDisplay);
}

void TProbeWindow::Map() {
    XMapWindow(FDisplay, FWindow);
    XSync(FDisplay, False);
}

void TProbeWindow::Resize(int Width, int Height) {
    XResizeWindow(FDisplay, FWindow, Width, Height);
    XSync(FDisplay, False);
    // Pixels() reads this size, so it must follow the window's.
    FWidth = Width;
    FHeight = Height;
}

void TProbeWindow::Destroy() {
    // A test may have destroyed the window already, and the destructor calls this again.
    if (!FWindow)
        return;
    XDestroyWindow(FDisplay, FWindow);
    XSync(FDisplay, False);
    FWindow = 0;
}

TPixels TProbeWindow::Pixels() {
    TPixels Rows = ReadPixels(FDisplay, FWindow, 0, 0, FWidth, FHeight);
    if (Rows.empty())
        throw std::runtime_error("cannot read the probe window");
    return Rows;
}
