#include "platform/wayland/ShmBuffer.h"

#include "data/Exceptions.h"

#include <QImage>

#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace {

// The memory of Size bytes, holding Pixels; its descriptor, which the caller closes.
int SharedMemory(const uchar* Pixels, size_t Size) {
    const int Fd = memfd_create("tvrsaver-picture", MFD_CLOEXEC);
    if (Fd < 0)
        throw Exception("Cannot share a picture with the Wayland compositor");
    void* Memory = MAP_FAILED;
    if (ftruncate(Fd, static_cast<off_t>(Size)) == 0)
        Memory = mmap(nullptr, Size, PROT_READ | PROT_WRITE, MAP_SHARED, Fd, 0);
    if (Memory == MAP_FAILED) {
        close(Fd);
        throw Exception("Cannot share a picture with the Wayland compositor");
    }
    std::memcpy(Memory, Pixels, Size);
    munmap(Memory, Size);
    return Fd;
}

} // namespace

TShmBuffer::TShmBuffer(wl_shm* Shm, const QImage& Picture) : FSize(Picture.size()) {
    // The compositor's 32-bit formats are Qt's on a little-endian machine; an opaque picture is
    // one the compositor need not blend.
    const bool Opaque = !Picture.hasAlphaChannel();
    const QImage Pixels = Picture.convertToFormat(Opaque ? QImage::Format_RGB32
                                                         : QImage::Format_ARGB32_Premultiplied);
    const size_t Size = Pixels.sizeInBytes();
    const int Fd = SharedMemory(Pixels.constBits(), Size);
    wl_shm_pool* Pool = wl_shm_create_pool(Shm, Fd, static_cast<int32_t>(Size));
    FBuffer = wl_shm_pool_create_buffer(Pool, 0, Pixels.width(), Pixels.height(),
                                        static_cast<int32_t>(Pixels.bytesPerLine()),
                                        Opaque ? WL_SHM_FORMAT_XRGB8888 : WL_SHM_FORMAT_ARGB8888);
    // The buffer keeps the memory; the compositor has its own hold on it.
    wl_shm_pool_destroy(Pool);
    close(Fd);
}

TShmBuffer::~TShmBuffer() {
    wl_buffer_destroy(FBuffer);
}

// The change is told in the buffer's pixels where the surface knows them; before that in the
// surface's, as all of it, whatever a viewport or scale makes of the buffer there.
void TShmBuffer::AttachTo(wl_surface* Surface) const {
    wl_surface_attach(Surface, FBuffer, 0, 0);
    if (wl_surface_get_version(Surface) >= WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION)
        wl_surface_damage_buffer(Surface, 0, 0, FSize.width(), FSize.height());
    else
        wl_surface_damage(Surface, 0, 0, INT32_MAX, INT32_MAX);
}
