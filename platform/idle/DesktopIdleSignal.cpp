/*
 * Calls each source's Connect in turn and returns the first signal that is not null, so a later
 * source is not contacted once one answers.
 */
#include "platform/idle/DesktopIdleSignal.h"

#include "platform/idle/MutterIdleSignal.h"
#include "platform/idle/WaylandIdleSignal.h"
#include "platform/idle/X11IdleSignal.h"

std::unique_ptr<IIdleSignal> NewDesktopIdleSignal() {
    if (std::unique_ptr<IIdleSignal> Compositor = TWaylandIdleSignal::Connect())
        return Compositor;
    if (std::unique_ptr<IIdleSignal> Mutter = TMutterIdleSignal::Connect())
        return Mutter;
    return TX11IdleSignal::Connect();
}
