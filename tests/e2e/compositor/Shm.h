#pragma once

#include "Size.h"

struct wl_display;
struct wl_resource;

// Offers wl_shm with the two formats every compositor has, ARGB8888 and XRGB8888: pools whose
// memory is never read, and buffers that know their size.
void OfferShm(wl_display* Display);

// The size of Buffer, a wl_buffer of a pool of the shm.
TSize ShmBufferSize(wl_resource* Buffer);
