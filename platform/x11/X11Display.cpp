#include "platform/x11/X11Display.h"

#include <QByteArray>
#include <QGuiApplication>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <cstdlib>

std::optional<std::string> UseX11Display() {
    // Qt's xcb platform would end the program from inside the application object instead. The
    // probe's connection closes at once: from then on the program talks through Qt's. A bare xcb
    // connection: Xlib's would wait for answers to requests of its own on the way to the black
    // screen.
    xcb_connection_t* Probe = xcb_connect(nullptr, nullptr);
    const bool Reached = !xcb_connection_has_error(Probe);
    xcb_disconnect(Probe);
    if (!Reached) {
        const char* Name = std::getenv("DISPLAY");
        return (Name && *Name ? "Cannot open the X display \"" + std::string(Name) + "\""
                              : std::string("No X display: DISPLAY is not set")) +
               "; the saver draws on X11 (Xorg or Xwayland)";
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    return std::nullopt;
}

Display* QtDisplay() {
    const auto* Application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const auto* X11 =
        Application ? Application->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return X11 ? X11->display() : nullptr;
}

// Xlib's flush writes out the requests queued on the connection beneath, Qt's among them.
void SendQueuedRequests() {
    if (Display* Connection = QtDisplay())
        XFlush(Connection);
}
