#pragma once

struct wl_display;

// Offers wp_viewporter, whose viewports change nothing that the tests look at: they follow the
// buffers that clients show and where they put them.
void OfferViewporter(wl_display* Display);
