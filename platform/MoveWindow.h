#pragma once

class QWidget;

// Places a top-level window's frame at X, Y (screen coordinates) with the given outer size, the
// way frameGeometry() reports it. The X server exposes whatever the move uncovers, so there is
// no repaint flag to pass.
void MoveWindow(QWidget& Window, int X, int Y, int Width, int Height);
