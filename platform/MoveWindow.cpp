/*
 * Sizes a window by its outer measure, subtracting the frame that resize() leaves out.
 */
#include "platform/MoveWindow.h"

#include <QWidget>

void MoveWindow(QWidget& Window, int X, int Y, int Width, int Height) {
    const QSize Frame = Window.frameGeometry().size() - Window.size();
    Window.move(X, Y);
    Window.resize(Width - Frame.width(), Height - Frame.height());
}
