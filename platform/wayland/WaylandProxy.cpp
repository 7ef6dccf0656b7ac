#include "platform/wayland/WaylandProxy.h"

#include <ext-idle-notify-v1-client-protocol.h>
#include <idle-client-protocol.h>
#include <viewporter-client-protocol.h>
#include <wayland-client.h>
#include <wlr-layer-shell-unstable-v1-client-protocol.h>

// What the other proxies asked as they went (releasing an output, the seat) goes out first.
void TWaylandProxyDestroy::operator()(wl_display* Display) const {
    wl_display_flush(Display);
    wl_display_disconnect(Display);
}

void TWaylandProxyDestroy::operator()(wl_registry* Registry) const {
    wl_registry_destroy(Registry);
}

void TWaylandProxyDestroy::operator()(wl_compositor* Compositor) const {
    wl_compositor_destroy(Compositor);
}

void TWaylandProxyDestroy::operator()(wl_subcompositor* Subcompositor) const {
    wl_subcompositor_destroy(Subcompositor);
}

void TWaylandProxyDestroy::operator()(wl_shm* Shm) const {
    wl_shm_destroy(Shm);
}

void TWaylandProxyDestroy::operator()(zwlr_layer_shell_v1* LayerShell) const {
    zwlr_layer_shell_v1_destroy(LayerShell);
}

void TWaylandProxyDestroy::operator()(wp_viewporter* Viewporter) const {
    wp_viewporter_destroy(Viewporter);
}

// From the version that has it, the compositor learns that the seat is no longer used.
void TWaylandProxyDestroy::operator()(wl_seat* Seat) const {
    if (wl_seat_get_version(Seat) >= WL_SEAT_RELEASE_SINCE_VERSION)
        wl_seat_release(Seat);
    else
        wl_seat_destroy(Seat);
}

void TWaylandProxyDestroy::operator()(ext_idle_notifier_v1* Notifier) const {
    ext_idle_notifier_v1_destroy(Notifier);
}

void TWaylandProxyDestroy::operator()(ext_idle_notification_v1* Notification) const {
    ext_idle_notification_v1_destroy(Notification);
}

// KDE's idle protocol has no request that ends its global's object.
void TWaylandProxyDestroy::operator()(org_kde_kwin_idle* Idle) const {
    org_kde_kwin_idle_destroy(Idle);
}

void TWaylandProxyDestroy::operator()(org_kde_kwin_idle_timeout* Timeout) const {
    org_kde_kwin_idle_timeout_release(Timeout);
}
