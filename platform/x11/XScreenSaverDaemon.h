#pragma once

using Display = struct _XDisplay;

// Whether XScreenSaver's daemon runs on the X server of Connection: a window of it, a child of
// the root window, carries the daemon's version, as xscreensaver-command looks for it. Such a
// daemon blanks the screen itself and runs the display modes it is given.
bool XScreenSaverDaemonRuns(Display* Connection);
