/*
 * Advertises a seat global without input devices: Bind sends zero capabilities, a request for a
 * pointer, keyboard or touch ends in a protocol error, and a release is reported before the
 * resource goes.
 */
#include "Seat.h"

#include "Report.h"
#include "Requests.h"

#include <wayland-server-protocol.h>

namespace {

constexpr int SeatVersion = 5;

void NoDevice(wl_client*, wl_resource* Seat, uint32_t) {
    // A protocol error is fatal to the client's connection, so the requested id gets no resource.
    wl_resource_post_error(Seat, WL_SEAT_ERROR_MISSING_CAPABILITY, "the seat has no devices");
}

void Release(wl_client*, wl_resource* Seat) {
    Report("seat released");
    wl_resource_destroy(Seat);
}

void Bind(wl_client* Client, void*, uint32_t Version, uint32_t Id) {
    static const struct wl_seat_interface Implementation = {
        .get_pointer = NoDevice,
        .get_keyboard = NoDevice,
        .get_touch = NoDevice,
        .release = Release,
    };
    wl_resource* Seat = NewResource(Client, wl_seat_interface, Version, Id, Implementation);
    if (!Seat)
        return;
    wl_seat_send_capabilities(Seat, 0);
    // The name event came with version 2; a client bound at version 1 does not know it.
    if (Version >= WL_SEAT_NAME_SINCE_VERSION)
        wl_seat_send_name(Seat, "seat0");
}

} // namespace

void OfferSeat(wl_display* Display) {
    wl_global_create(Display, &wl_seat_interface, SeatVersion, nullptr, Bind);
}
