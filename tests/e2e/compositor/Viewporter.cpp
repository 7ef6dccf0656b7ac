/*
 * Advertises a viewporter whose viewports take source and destination requests and ignore them, so
 * that clients can use the protocol without any effect on their surfaces.
 */
#include "Viewporter.h"

#include "Requests.h"

#include <viewporter-server-protocol.h>

namespace {

// The surface argument goes unused: the viewport is made without user data, and so needs no
// destroy handler.
void GetViewport(wl_client*, wl_resource* Viewporter, uint32_t Id, wl_resource*) {
    static const struct wp_viewport_interface Implementation = {
        .destroy = DestroyResource,
        .set_source = Ignore<wl_fixed_t, wl_fixed_t, wl_fixed_t, wl_fixed_t>,
        .set_destination = Ignore<int32_t, int32_t>,
    };
    NewResourceOf(Viewporter, wp_viewport_interface, Id, Implementation);
}

void Bind(wl_client* Client, void*, uint32_t Version, uint32_t Id) {
    static const struct wp_viewporter_interface Implementation = {
        .destroy = DestroyResource,
        .get_viewport = GetViewport,
    };
    NewResource(Client, wp_viewporter_interface, Version, Id, Implementation);
}

} // namespace

void OfferViewporter(wl_display* Display) {
    wl_global_create(Display, &wp_viewporter_interface, 1, nullptr, Bind);
}
