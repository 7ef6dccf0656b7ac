#include "platform/x11/MoveWindow.h"

#include <QWidget>
#include <QWindow>

namespace {

bool IsInsideAnotherWindow(const QWidget& Window) {
    const QWindow* Handle = Window.windowHandle();
    return Handle && Handle->parent();
}

} // namespace

QRect BoundsRect(const QWidget& Window) {
    return IsInsideAnotherWindow(Window) ? Window.geometry() : Window.frameGeometry();
}

void MoveWindow(QWidget& Window, int X, int Y, int Width, int Height) {
    // move() would add Qt's idea of a frame to a child window's position as well.
    if (IsInsideAnotherWindow(Window)) {
        Window.setGeometry(X, Y, Width, Height);
        return;
    }
    const QSize Frame = Window.frameGeometry().size() - Window.size();
    Window.move(X, Y);
    Window.resize(Width - Frame.width(), Height - Frame.height());
}
