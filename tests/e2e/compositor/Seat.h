#pragma once

struct wl_display;

// Offers a wl_seat (v5) without devices, whose release is told.
void OfferSeat(wl_display* Display);
