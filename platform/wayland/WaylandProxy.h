#pragma once

#include <memory>

struct wl_display;
struct wl_compositor;
struct wl_registry;
struct wl_seat;
struct wl_shm;
struct wl_subcompositor;
struct wp_viewporter;
struct zwlr_layer_shell_v1;
struct ext_idle_notifier_v1;
struct ext_idle_notification_v1;
struct org_kde_kwin_idle;
struct org_kde_kwin_idle_timeout;

// Destroys a proxy of the compositor's objects with its interface's own request for that, which
// for most also tells the compositor; the display's connection closes.
struct TWaylandProxyDestroy {
    void operator()(wl_display* Display) const;
    void operator()(wl_registry* Registry) const;
    void operator()(wl_compositor* Compositor) const;
    void operator()(wl_subcompositor* Subcompositor) const;
    void operator()(wl_shm* Shm) const;
    void operator()(zwlr_layer_shell_v1* LayerShell) const;
    void operator()(wp_viewporter* Viewporter) const;
    void operator()(wl_seat* Seat) const;
    void operator()(ext_idle_notifier_v1* Notifier) const;
    void operator()(ext_idle_notification_v1* Notification) const;
    void operator()(org_kde_kwin_idle* Idle) const;
    void operator()(org_kde_kwin_idle_timeout* Timeout) const;
};

// A proxy the program owns.
template <typename T> using TWaylandProxy = std::unique_ptr<T, TWaylandProxyDestroy>;
