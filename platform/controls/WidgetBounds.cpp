/*
 * Answers the preferences' questions straight from the widget, keeping no copy, so the values are
 * current at each call. It holds only a reference: the window must outlive it.
 */
#include "platform/controls/WidgetBounds.h"

#include "platform/system/AnsiString.h"

#include <QScreen>
#include <QWidget>

std::string TWidgetBounds::GetName() const {
    return ToAnsi(FWindow.objectName());
}

int TWidgetBounds::GetLeft() const {
    return FWindow.x();
}

int TWidgetBounds::GetTop() const {
    return FWindow.y();
}

int TWidgetBounds::GetWidth() const {
    return FWindow.width();
}

int TWidgetBounds::GetHeight() const {
    return FWindow.height();
}

void TWidgetBounds::SetBounds(int Left, int Top, int Width, int Height) {
    FWindow.setGeometry(Left, Top, Width, Height);
}

int TWidgetBounds::GetScreenWidth() const {
    // The full geometry of the window's own screen, including any space that panels or docks
    // reserve.
    return FWindow.screen()->geometry().width();
}

int TWidgetBounds::GetScreenHeight() const {
    return FWindow.screen()->geometry().height();
}
