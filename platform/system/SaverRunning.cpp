/*
 * Keeps the flag in one variable, which any nonzero Value sets and 0 clears.
 */
#include "platform/system/SaverRunning.h"

namespace {

bool SaverRunningFlag = false;

} // namespace

void SystemParametersInfoA(TSystemParameter Action, unsigned Value) {
    if (Action == SPI_SETSCREENSAVERRUNNING)
        SaverRunningFlag = Value != 0;
}

bool ScreenSaverRunning() {
    return SaverRunningFlag;
}
