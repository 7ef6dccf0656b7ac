#include "platform/system/ExitCodeZero.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

bool Active = false;

// Run by exit(). Ending the process here is the one way to change the code exit() was given; what
// the streams hold goes out first.
void EndWithZero() {
    if (!Active)
        return;
    std::fflush(nullptr);
    _exit(0);
}

} // namespace

TExitCodeZero::TExitCodeZero() {
    static const bool Registered = std::atexit(EndWithZero) == 0;
    Active = Registered;
}

TExitCodeZero::~TExitCodeZero() {
    Active = false;
}
