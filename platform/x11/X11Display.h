#pragma once

#include <optional>
#include <string>

using Display = struct _XDisplay;

// The saver's windows, the window ids it is handed and its drawing into other programs' windows
// are X11's, so the program runs on Qt's xcb platform whatever platform the environment names.
// To be called before the application object is made. The error text when no X server can be
// reached; nothing is changed then.
std::optional<std::string> UseX11Display();

// Qt's connection to the X server, the one every request of ours goes through, so that requests
// reach the server in the order the program makes them, Qt's and ours alike. nullptr without the
// application object or off the xcb platform: then no X window can be reached.
Display* QtDisplay();

// Sends the X server what Qt's connection holds back for it, without waiting for an answer; off
// the xcb platform nothing.
void SendQueuedRequests();
