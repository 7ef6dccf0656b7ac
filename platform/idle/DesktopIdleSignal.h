#pragma once

#include "platform/idle/IdleSignal.h"

#include <memory>

// The idle signal of the desktop the program runs on, asked in this order: the idle protocol of
// the Wayland compositor that WAYLAND_DISPLAY names, GNOME's idle monitor where mutter answers on
// the session bus (mutter offers no idle protocol, and Xwayland's idle time knows nothing of the
// input to Wayland windows), and the MIT-SCREEN-SAVER extension of the X server that DISPLAY
// names. nullptr when none of them can be had.
std::unique_ptr<IIdleSignal> NewDesktopIdleSignal();
