#pragma once

#include <optional>
#include <string>

// The saver's windows, the window ids it is handed and its drawing into other programs' windows
// are X11's, so the program runs on Qt's xcb platform whatever platform the environment names.
// To be called before the application object is made. The error text when no X server can be
// reached; nothing is changed then.
std::optional<std::string> UseX11Display();
