#pragma once

#include "TestDisplay.h"

#include <string>

// A window of the tests' own, playing the display settings' preview window or another program's
// window: created unmapped on a grey background, mapped when the test says so, and read back
// pixel by pixel.
class TProbeWindow {
public:
    static constexpr unsigned long Background = 0x808080;

    // Placed at X, Y inside Parent, or on the screen when Parent is 0.
    TProbeWindow(const std::string& DisplayName, int Width, int Height, int X = 50, int Y = 50,
                 unsigned long Parent = 0);
    ~TProbeWindow();
    TProbeWindow(const TProbeWindow&) = delete;
    TProbeWindow& operator=(const TProbeWindow&) = delete;

    unsigned long Id() const { return FWindow; }
    void Map();
    void Resize(int Width, int Height);
    void Destroy();

    // The window's pixels.
    TPixels Pixels();

private:
    Display* FDisplay;
    unsigned long FWindow;
    int FWidth;
    int FHeight;
};
