#include "TestDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <stdexcept>

TTestDisplay::TTestDisplay(const std::string& DisplayName)
    : FDisplay(XOpenDisplay(DisplayName.c_str())) {
    if (!FDisplay)
        throw std::runtime_error("cannot open display " + DisplayName);
}

TTestDisplay::~TTestDisplay() {
    XCloseDisplay(FDisplay);
}

void TTestDisplay::WatchMaps() {
    XSelectInput(FDisplay, DefaultRootWindow(FDisplay), SubstructureNotifyMask);
    XSync(FDisplay, True);
}

int TTestDisplay::MapsSinceLastAsked() {
    XSync(FDisplay, False);
    int Maps = 0;
    XEvent Event;
    while (XPending(FDisplay)) {
        XNextEvent(FDisplay, &Event);
        Maps += Event.type == MapNotify;
    }
    return Maps;
}

void TTestDisplay::RequestClose(unsigned long Window) {
    XEvent Event{};
    Event.xclient.type = ClientMessage;
    Event.xclient.window = Window;
    Event.xclient.message_type = XInternAtom(FDisplay, "WM_PROTOCOLS", False);
    Event.xclient.format = 32;
    Event.xclient.data.l[0] = long(XInternAtom(FDisplay, "WM_DELETE_WINDOW", False));
    Event.xclient.data.l[1] = CurrentTime;
    XSendEvent(FDisplay, Window, False, NoEventMask, &Event);
    XFlush(FDisplay);
}

std::string TTestDisplay::WindowStates(unsigned long Window) {
    Atom Type;
    int Format;
    unsigned long Count, After;
    unsigned char* Data = nullptr;
    XGetWindowProperty(FDisplay, Window, XInternAtom(FDisplay, "_NET_WM_STATE", False), 0, 64,
                       False, XA_ATOM, &Type, &Format, &Count, &After, &Data);
    std::string States;
    for (unsigned long I = 0; Data && I < Count; ++I) {
        char* Name = XGetAtomName(FDisplay, reinterpret_cast<Atom*>(Data)[I]);
        States += std::string(States.empty() ? "" : " ") + Name;
        XFree(Name);
    }
    if (Data)
        XFree(Data);
    return States;
}
