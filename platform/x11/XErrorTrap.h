#pragma once

#include <X11/Xlib.h>

// Turns the X errors of the requests made while it lives (a window of another program that has
// just gone away) into a result instead of the default handler's exit. One at a time.
class TXErrorTrap {
public:
    explicit TXErrorTrap(Display* Connection);
    ~TXErrorTrap();
    TXErrorTrap(const TXErrorTrap&) = delete;
    TXErrorTrap& operator=(const TXErrorTrap&) = delete;

    // Whether every request so far succeeded; waits for the server's answers.
    bool Ok();

private:
    static int Record(Display*, XErrorEvent*);

    static inline bool Failed = false;
    Display* FConnection;
    XErrorHandler FPrevious;
};
