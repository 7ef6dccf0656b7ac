#pragma once

class QWidget;

// Has the X server fill Window black wherever it shows, and Qt paint none of it: the program then
// keeps no image of the window's size, and nothing of it is redrawn where another window moves
// off it. Creates the window's native window. Off the xcb platform the window paints itself, as
// any widget does. Returns whether the server fills it.
bool FillBlackByServer(QWidget& Window);
