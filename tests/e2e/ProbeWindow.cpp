#include "ProbeWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

TProbeWindow::TProbeWindow(const std::string& DisplayName, int Width, int Height)
    : FDisplay(XOpenDisplay(DisplayName.c_str())), FWidth(Width), FHeight(Height) {
    if (!FDisplay)
        throw std::runtime_error("cannot open display " + DisplayName);
    FWindow = XCreateSimpleWindow(FDisplay, DefaultRootWindow(FDisplay), 50, 50, Width, Height, 0,
                                  0, Background);
    // Without a window manager nothing else would keep the window's contents on screen.
    XSetWindowAttributes Attributes;
    Attributes.backing_store = Always;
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

void TProbeWindow::Destroy() {
    if (!FWindow)
        return;
    XDestroyWindow(FDisplay, FWindow);
    XSync(FDisplay, False);
    FWindow = 0;
}

std::vector<std::vector<unsigned long>> TProbeWindow::Pixels() {
    XImage* Image = XGetImage(FDisplay, FWindow, 0, 0, FWidth, FHeight, AllPlanes, ZPixmap);
    if (!Image)
        throw std::runtime_error("cannot read the probe window");
    std::vector<std::vector<unsigned long>> Rows(FHeight, std::vector<unsigned long>(FWidth));
    for (int Y = 0; Y < FHeight; ++Y)
        for (int X = 0; X < FWidth; ++X)
            Rows[Y][X] = XGetPixel(Image, X, Y) & 0xFFFFFF;
    XDestroyImage(Image);
    return Rows;
}
