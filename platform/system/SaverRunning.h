#pragma once

// The system parameters the saver changes. Linux keeps no system-wide "screen saver is running"
// state for a program like this one, so the flag lives in the process, where the saver's own
// windows and the tests can read it.
enum TSystemParameter : unsigned { SPI_SETSCREENSAVERRUNNING = 97 };

// Sets the parameter Action to Value (for SPI_SETSCREENSAVERRUNNING: 1 running, 0 not).
void SystemParametersInfoA(TSystemParameter Action, unsigned Value);

// Whether the saver-running flag is set.
bool ScreenSaverRunning();
