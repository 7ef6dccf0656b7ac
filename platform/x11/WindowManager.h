#pragma once

// Whether a window manager runs on the program's X screen, one that says so as window managers
// do (a supporting window named on the root window that names itself): only then are the title
// bars asked for drawn. False without an X display.
bool WindowManagerRuns();
