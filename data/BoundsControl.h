#pragma once

#include <string>

// A window as the preferences see it: its component name, its bounds and the size of the screen
// it is on. The windowing layer adapts its windows to this, so the data layer stays free of it.
class IBoundsControl {
public:
    virtual ~IBoundsControl() = default;

    virtual std::string GetName() const = 0;
    virtual int GetLeft() const = 0;
    virtual int GetTop() const = 0;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual void SetBounds(int Left, int Top, int Width, int Height) = 0;
    virtual int GetScreenWidth() const = 0;
    virtual int GetScreenHeight() const = 0;
};
