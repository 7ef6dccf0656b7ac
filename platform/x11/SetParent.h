#pragma once

#include "platform/x11/ForeignWindow.h"

class QWidget;

// Makes the top-level Window a child window of the X window NewParent, another program's or one
// of ours: from now on its position is relative to NewParent and it shows only inside it. It
// stays a window of its own to the framework, with its own backing store, so moving it repaints
// nothing. Raises an error where the windowing platform cannot take windows of other programs.
void SetParent(QWidget& Window, HWND NewParent);
