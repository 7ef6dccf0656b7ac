#include "platform/wayland/WaylandEventPump.h"

#include <QAbstractEventDispatcher>
#include <QSocketNotifier>

#include <wayland-client.h>

#include <cerrno>

TWaylandEventPump::TWaylandEventPump(wl_display* Display, QObject* Parent)
    : QObject(Parent), FDisplay(Display),
      FNotifier(new QSocketNotifier(wl_display_get_fd(Display), QSocketNotifier::Read, this)) {
    connect(FNotifier, &QSocketNotifier::activated, this, &TWaylandEventPump::ReadEvents);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &TWaylandEventPump::SendRequests);
}

// A dead socket is readable for good: the notifier stops.
void TWaylandEventPump::Stop() {
    FStopped = true;
    FNotifier->setEnabled(false);
}

// The socket is known to be readable: the events are read without waiting for them again.
void TWaylandEventPump::ReadEvents() {
    bool Read = true;
    while (Read && wl_display_prepare_read(FDisplay) != 0)
        Read = wl_display_dispatch_pending(FDisplay) >= 0;
    Read = Read && (wl_display_read_events(FDisplay) >= 0 || errno == EAGAIN) &&
           wl_display_dispatch_pending(FDisplay) >= 0;
    if (!Read)
        Break();
}

// A full socket is no loss: the rest goes out before the loop waits again.
void TWaylandEventPump::SendRequests() {
    if (FStopped)
        return;
    if (wl_display_dispatch_pending(FDisplay) < 0 ||
        (wl_display_flush(FDisplay) < 0 && errno != EAGAIN))
        Break();
}

void TWaylandEventPump::Break() {
    if (FStopped)
        return;
    Stop();
    emit Broken();
}
