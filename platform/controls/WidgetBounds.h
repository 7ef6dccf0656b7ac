#pragma once

#include "data/BoundsControl.h"

class QWidget;

// A window as the preferences see it: its object name and its place on its screen.
class TWidgetBounds : public IBoundsControl {
public:
    explicit TWidgetBounds(QWidget& Window) : FWindow(Window) {}

    std::string GetName() const override;
    int GetLeft() const override;
    int GetTop() const override;
    int GetWidth() const override;
    int GetHeight() const override;
    void SetBounds(int Left, int Top, int Width, int Height) override;
    int GetScreenWidth() const override;
    int GetScreenHeight() const override;

private:
    QWidget& FWindow;
};
