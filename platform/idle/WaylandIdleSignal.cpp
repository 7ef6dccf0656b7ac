/*
 * Opens a Wayland connection, gathers the seat and the idle protocols from the registry in one
 * roundtrip, and turns the compositor's idle events into Idle. The constructor may stop halfway;
 * Connect then sees through Ready that the object is unusable and drops it. The static callbacks
 * get their object back from the Data pointer registered with each listener.
 */
#include "platform/idle/WaylandIdleSignal.h"

#include "platform/wayland/WaylandEventPump.h"

#include <ext-idle-notify-v1-client-protocol.h>
#include <idle-client-protocol.h>
#include <wayland-client.h>

#include <cstdlib>
#include <cstring>

namespace {

bool Is(const char* Interface, const wl_interface& Wanted) {
    return std::strcmp(Interface, Wanted.name) == 0;
}

template <typename T>
void Bind(TWaylandProxy<T>& Proxy, wl_registry* Registry, uint32_t Name,
          const wl_interface& Interface) {
    // Version 1 is asked for whatever the compositor offers, so only events of that version arrive
    // and the listener tables here cover them.
    Proxy.reset(static_cast<T*>(wl_registry_bind(Registry, Name, &Interface, 1)));
}

// libwayland aborts when an event arrives whose listener entry is null, so events of no interest
// still need an empty handler.
void NoGlobalRemove(void*, wl_registry*, uint32_t) {}

void NotificationResumed(void*, ext_idle_notification_v1*) {}

void TimeoutResumed(void*, org_kde_kwin_idle_timeout*) {}

} // namespace

std::unique_ptr<TWaylandIdleSignal> TWaylandIdleSignal::Connect() {
    if (!std::getenv("WAYLAND_DISPLAY"))
        return nullptr;
    std::unique_ptr<TWaylandIdleSignal> Signal(new TWaylandIdleSignal);
    return Signal->Ready() ? std::move(Signal) : nullptr;
}

TWaylandIdleSignal::TWaylandIdleSignal() : FDisplay(wl_display_connect(nullptr)) {
    if (!FDisplay)
        return;
    // libwayland keeps the pointer to the listener and does not copy the table, so it must outlive
    // the constructor; hence static.
    static const wl_registry_listener Listener = {Global, NoGlobalRemove};
    FRegistry.reset(wl_display_get_registry(FDisplay.get()));
    wl_registry_add_listener(FRegistry.get(), &Listener, this);
    // The roundtrip returns once the compositor has announced its present globals and Global has
    // run for each; only then can Ready judge what is there.
    if (wl_display_roundtrip(FDisplay.get()) < 0 || !Ready())
        return;
    // The newer protocol alone is used where both are offered.
    if (FNotifier)
        FKdeIdle.reset();
    FPump = new TWaylandEventPump(FDisplay.get(), this);
    connect(FPump, &TWaylandEventPump::Broken, this, &TWaylandIdleSignal::Gone);
}

TWaylandIdleSignal::~TWaylandIdleSignal() = default;

bool TWaylandIdleSignal::Ready() const {
    return FDisplay && FSeat && (FNotifier || FKdeIdle);
}

void TWaylandIdleSignal::Global(void* Data, wl_registry* Registry, uint32_t Name,
                                const char* Interface, uint32_t) {
    auto* Self = static_cast<TWaylandIdleSignal*>(Data);
    // A second seat fails this test and matches neither name below, so the first one announced
    // stays.
    if (Is(Interface, wl_seat_interface) && !Self->FSeat)
        Bind(Self->FSeat, Registry, Name, wl_seat_interface);
    else if (Is(Interface, ext_idle_notifier_v1_interface))
        Bind(Self->FNotifier, Registry, Name, ext_idle_notifier_v1_interface);
    else if (Is(Interface, org_kde_kwin_idle_interface))
        Bind(Self->FKdeIdle, Registry, Name, org_kde_kwin_idle_interface);
}

// Both protocols count the time from the notification's making.
void TWaylandIdleSignal::WaitForIdle(std::chrono::milliseconds Timeout) {
    // The protocols take 32-bit milliseconds, which reach to about 49.7 days.
    const auto Milliseconds = static_cast<uint32_t>(Timeout.count());
    if (FNotifier) {
        static const ext_idle_notification_v1_listener Listener = {NotificationIdled,
                                                                   NotificationResumed};
        FNotification.reset(
            ext_idle_notifier_v1_get_idle_notification(FNotifier.get(), Milliseconds, FSeat.get()));
        ext_idle_notification_v1_add_listener(FNotification.get(), &Listener, this);
        return;
    }
    // Without FNotifier, FKdeIdle must be set: Connect hands out no object for which Ready is
    // false.
    static const org_kde_kwin_idle_timeout_listener Listener = {TimeoutIdle, TimeoutResumed};
    FKdeTimeout.reset(
        org_kde_kwin_idle_get_idle_timeout(FKdeIdle.get(), FSeat.get(), Milliseconds));
    org_kde_kwin_idle_timeout_add_listener(FKdeTimeout.get(), &Listener, this);
}

// A notification tells of each idle time until it goes: the wait ends with the first.
void TWaylandIdleSignal::NotificationIdled(void* Data, ext_idle_notification_v1*) {
    auto* Self = static_cast<TWaylandIdleSignal*>(Data);
    // Reset before the signal: a slot may call WaitForIdle directly, and a reset afterwards would
    // destroy the notification just made for the next wait.
    Self->FNotification.reset();
    emit Self->Idle();
}

void TWaylandIdleSignal::TimeoutIdle(void* Data, org_kde_kwin_idle_timeout*) {
    auto* Self = static_cast<TWaylandIdleSignal*>(Data);
    // As in NotificationIdled, the reset must come before a slot can start the next wait.
    Self->FKdeTimeout.reset();
    emit Self->Idle();
}
