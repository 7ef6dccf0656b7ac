#pragma once

#include <QPoint>

class QWidget;

// The mouse cursor and the mouse capture, in the shape their callers know.

// Hides (Show = false) or shows the cursor one step: the cursor is hidden while the display
// count is below zero. Returns the new count.
int ShowCursor(bool Show);

// The cursor position in screen coordinates.
QPoint GetCursorPos();

// Sends every mouse event to Window until ReleaseCapture.
void SetCapture(QWidget& Window);

// Ends the capture, whichever window holds it.
void ReleaseCapture();
