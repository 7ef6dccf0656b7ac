#pragma once

// The desktop that starts a screen saver expects exit code 0, whatever ends it. Libraries that
// end the process themselves when their display server goes away (Qt's X11 platform, Xlib) end
// it with 1: while an object of this class lives, an end through exit() ends with 0 instead.
// The program's own return from main, once the object is gone, keeps its code. One object at a
// time.
class TExitCodeZero {
public:
    TExitCodeZero();
    ~TExitCodeZero();
    TExitCodeZero(const TExitCodeZero&) = delete;
    TExitCodeZero& operator=(const TExitCodeZero&) = delete;
};
