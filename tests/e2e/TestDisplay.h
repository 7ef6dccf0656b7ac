#pragma once

#include <string>

using Display = struct _XDisplay;

// The tests' own connection to the X server, for what xdotool cannot do: watching every window
// that gets mapped, and asking a window to close the way a window manager's close box does.
class TTestDisplay {
public:
    explicit TTestDisplay(const std::string& DisplayName);
    ~TTestDisplay();
    TTestDisplay(const TTestDisplay&) = delete;
    TTestDisplay& operator=(const TTestDisplay&) = delete;

    // From now on, every top-level window mapped anywhere on the screen is counted.
    void WatchMaps();
    // How many were mapped since WatchMaps or the last call.
    int MapsSinceLastAsked();

    // Sends WM_DELETE_WINDOW to Window.
    void RequestClose(unsigned long Window);

    // The atoms of the window's _NET_WM_STATE, by name, separated by blanks.
    std::string WindowStates(unsigned long Window);

private:
    Display* FDisplay;
};
