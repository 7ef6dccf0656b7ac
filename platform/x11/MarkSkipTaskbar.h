#pragma once

class QWidget;

// Keeps the top-level Window out of the taskbar and the pager: adds to its _NET_WM_STATE what the
// state lacks of the two, to be called before the window is mapped so that a window manager sees
// them from the start. Cards are shown again and again, and a window manager may drop the state
// while a window is hidden, so each call adds only what is missing. Nothing happens off the xcb
// platform, where there is no X window to mark; raises an error when the X server refuses.
void MarkSkipTaskbar(QWidget& Window);
