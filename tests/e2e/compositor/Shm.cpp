/*
 * Serves shared memory as far as buffer sizes go. Bind announces two formats, CreatePool makes
 * pools, and CreateBuffer gives each buffer a heap-allocated TSize as its user data. ShmBufferSize
 * reads that size back, and Destroyed frees it along with the buffer.
 */
#include "Shm.h"

#include "Requests.h"

#include <wayland-server-protocol.h>

#include <unistd.h>

namespace {

void Destroyed(wl_resource* Buffer) {
    delete static_cast<TSize*>(wl_resource_get_user_data(Buffer));
}

void CreateBuffer(wl_client*, wl_resource* Pool, uint32_t Id, int32_t, int32_t Width,
                  int32_t Height, int32_t, uint32_t Format) {
    static const struct wl_buffer_interface Implementation = {.destroy = DestroyResource};
    if (Format != WL_SHM_FORMAT_ARGB8888 && Format != WL_SHM_FORMAT_XRGB8888) {
        wl_resource_post_error(Pool, WL_SHM_ERROR_INVALID_FORMAT, "format %u is not offered",
                               Format);
        return;
    }
    auto* Size = new TSize{Width, Height};
    // Once the buffer exists, Destroyed frees Size; when it could not be made, Size has no other
    // owner and goes here.
    if (!NewResourceOf(Pool, wl_buffer_interface, Id, Implementation, Size, Destroyed))
        delete Size;
}

// The pixels are never read, so the memory is not kept.
void CreatePool(wl_client*, wl_resource* Shm, uint32_t Id, int32_t Fd, int32_t) {
    static const struct wl_shm_pool_interface Implementation = {
        .create_buffer = CreateBuffer,
        .destroy = DestroyResource,
        .resize = Ignore<int32_t>,
    };
    // The descriptor received with the request is this process's own, so leaving it open would
    // leak one per pool.
    close(Fd);
    NewResourceOf(Shm, wl_shm_pool_interface, Id, Implementation);
}

void Bind(wl_client* Client, void*, uint32_t Version, uint32_t Id) {
    static const struct wl_shm_interface Implementation = {.create_pool = CreatePool};
    wl_resource* Shm = NewResource(Client, wl_shm_interface, Version, Id, Implementation);
    if (!Shm)
        return;
    wl_shm_send_format(Shm, WL_SHM_FORMAT_ARGB8888);
    wl_shm_send_format(Shm, WL_SHM_FORMAT_XRGB8888);
}

} // namespace

void OfferShm(wl_display* Display) {
    wl_global_create(Display, &wl_shm_interface, 1, nullptr, Bind);
}

// The cast is unchecked, so Buffer must come from CreateBuffer and still exist. The size is
// returned as a copy.
TSize ShmBufferSize(wl_resource* Buffer) {
    return *static_cast<const TSize*>(wl_resource_get_user_data(Buffer));
}
