#pragma once

#include <QRect>

class QWidget;

// Where a window stands, in the coordinates its position is given in: for a window of the screen
// its frame in screen coordinates, the way frameGeometry() reports it; for a window inside
// another window (ours or one handed over) the window itself, relative to that parent. X draws
// no frame around a child window, while Qt would take the child's offset within its outermost
// ancestor for one.
QRect BoundsRect(const QWidget& Window);

// Places Window's outer rectangle, as BoundsRect gives it, at X, Y with the given size. The X
// server exposes whatever the move uncovers, so there is no repaint flag to pass.
void MoveWindow(QWidget& Window, int X, int Y, int Width, int Height);
