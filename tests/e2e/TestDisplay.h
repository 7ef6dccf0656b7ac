#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

using Display = struct _XDisplay;

// Pixels as 0xRRGGBB, row by row.
using TPixels = std::vector<std::vector<unsigned long>>;

// The pixels of a rectangle of Drawable; empty when the server cannot give them (a window that
// is gone, or a rectangle that is not on the screen).
TPixels ReadPixels(Display* Connection, unsigned long Drawable, int X, int Y, int Width,
                   int Height);

// A window as the server holds it.
struct TTopWindow {
    unsigned long Id = 0;
    std::string Title;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    bool Mapped = false;
};

// The first of Windows that is mapped, lowest first as the server stacks them; none when none is.
std::optional<TTopWindow> FirstMapped(const std::vector<TTopWindow>& Windows);

// One change to a top-level window, as the server reports it, in the order it made them.
struct TWindowChange {
    enum TKind { Created, Configured, Mapped, Unmapped, Destroyed, Retitled };
    TKind Kind = Created;
    unsigned long Window = 0;
    // Where the window stands after the change; for Created and Configured only.
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

// The tests' own connection to the X server, for what xdotool cannot do: following every
// top-level window, reading titles, stacking and pixels, and asking a window to close the way a
// window manager's close box does.
class TTestDisplay {
public:
    explicit TTestDisplay(const std::string& DisplayName);
    ~TTestDisplay();
    TTestDisplay(const TTestDisplay&) = delete;
    TTestDisplay& operator=(const TTestDisplay&) = delete;

    // From now on, every change to a top-level window anywhere on the screen is reported.
    void WatchWindows();
    // The next change since WatchWindows, waiting for it up to Bound; nothing when none came.
    std::optional<TWindowChange> NextChange(std::chrono::milliseconds Bound);
    // How many top-level windows were mapped since WatchWindows or the last call.
    int MapsSinceLastAsked();

    // The screen's top-level windows, from the bottom of the stack to the top.
    std::vector<TTopWindow> TopWindows();
    // The children of Parent the same way, placed relative to Parent; none when it is gone.
    std::vector<TTopWindow> ChildWindows(unsigned long Parent);
    // The window's name; empty when it has none or is gone.
    std::string Title(unsigned long Window);
    // The window that has the keyboard focus; 0 for none.
    unsigned long FocusedWindow();
    // What the screen shows in the rectangle, clipped to the screen.
    TPixels ScreenPixels(int X, int Y, int Width, int Height);
    // What Window shows in the rectangle, in its own coordinates; empty when it is gone.
    TPixels WindowPixels(unsigned long Window, int X, int Y, int Width, int Height);

    // Sends WM_DELETE_WINDOW to Window.
    void RequestClose(unsigned long Window);

    // The atoms of the window's _NET_WM_STATE, by name, separated by blanks.
    std::string WindowStates(unsigned long Window);

private:
    Display* FDisplay;
};
