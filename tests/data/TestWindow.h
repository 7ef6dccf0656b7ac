/*
 * Stands in for a real window wherever code works through IBoundsControl. It keeps four numbers
 * that SetBounds overwrites and the getters and Bounds read back.
 */
#pragma once

#include "data/BoundsControl.h"

#include <string>
#include <utility>
#include <vector>

// A window of the tests as the preferences see it: bounds as given, on a screen of 1024 x 768.
class TWindow : public IBoundsControl {
public:
    static constexpr int ScreenWidth = 1024;
    static constexpr int ScreenHeight = 768;

    TWindow(std::string Name, int Left, int Top, int Width, int Height)
        : FName(std::move(Name)), FLeft(Left), FTop(Top), FWidth(Width), FHeight(Height) {}

    std::string GetName() const override { return FName; }
    int GetLeft() const override { return FLeft; }
    int GetTop() const override { return FTop; }
    int GetWidth() const override { return FWidth; }
    int GetHeight() const override { return FHeight; }
    // Stores the values unchecked, so a test sees exactly what the caller computed, even bounds
    // outside the screen.
    void SetBounds(int Left, int Top, int Width, int Height) override {
        FLeft = Left;
        FTop = Top;
        FWidth = Width;
        FHeight = Height;
    }
    int GetScreenWidth() const override { return ScreenWidth; }
    int GetScreenHeight() const override { return ScreenHeight; }

    // Same order as the SetBounds parameters, so one comparison covers all four.
    std::vector<int> Bounds() const { return {FLeft, FTop, FWidth, FHeight}; }

private:
    std::string FName;
    int FLeft, FTop, FWidth, FHeight;
};
