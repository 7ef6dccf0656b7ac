/*
 * Swaps Xlib's process-wide error handler for one that sets a shared flag, and restores the
 * previous handler on destruction.
 */
#include "platform/x11/XErrorTrap.h"

TXErrorTrap::TXErrorTrap(Display* Connection)
    : FConnection(Connection), FPrevious(XSetErrorHandler(&Record)) {
    Failed = false;
}

TXErrorTrap::~TXErrorTrap() {
    XSetErrorHandler(FPrevious);
}

bool TXErrorTrap::Ok() {
    // Errors arrive late; the sync brings them in before the flag is read.
    XSync(FConnection, False);
    return !Failed;
}

int TXErrorTrap::Record(Display*, XErrorEvent*) {
    Failed = true;
    return 0;
}
