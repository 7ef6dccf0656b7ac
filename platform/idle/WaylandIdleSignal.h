#pragma once

#include "platform/idle/IdleSignal.h"
#include "platform/wayland/WaylandProxy.h"

#include <chrono>
#include <cstdint>
#include <memory>

class TWaylandEventPump;

// The idle time of the first seat of the Wayland compositor that WAYLAND_DISPLAY names, from the
// idle protocol it offers, the newest first: ext-idle-notify-v1, else KDE's org_kde_kwin_idle
// (which sway 1.7 offers). The compositor counts the activity and honours its inhibitors; a wait
// is a notification made for it, whose time runs from when it is made. On a connection of its
// own, read from the event loop.
class TWaylandIdleSignal : public IIdleSignal {
    Q_OBJECT
public:
    // nullptr when no compositor can be reached, or it offers no seat or neither protocol.
    static std::unique_ptr<TWaylandIdleSignal> Connect();
    ~TWaylandIdleSignal() override;

    void WaitForIdle(std::chrono::milliseconds Timeout) override;

private:
    TWaylandIdleSignal();

    static void Global(void* Data, wl_registry* Registry, uint32_t Name, const char* Interface,
                       uint32_t Version);
    static void NotificationIdled(void* Data, ext_idle_notification_v1* Notification);
    static void TimeoutIdle(void* Data, org_kde_kwin_idle_timeout* Timeout);
    bool Ready() const;

    // Declared in the order they come, so that they go the other way, the connection last.
    TWaylandProxy<wl_display> FDisplay;
    TWaylandProxy<wl_registry> FRegistry;
    TWaylandProxy<wl_seat> FSeat;
    TWaylandProxy<ext_idle_notifier_v1> FNotifier;
    TWaylandProxy<org_kde_kwin_idle> FKdeIdle;
    TWaylandProxy<ext_idle_notification_v1> FNotification;
    TWaylandProxy<org_kde_kwin_idle_timeout> FKdeTimeout;
    TWaylandEventPump* FPump = nullptr;
};
