#pragma once

#include <QSize>

class QImage;
struct wl_buffer;
struct wl_shm;
struct wl_surface;

// A picture handed to the compositor: its pixels in memory shared with it, as one buffer. The
// compositor reads them when a surface it is attached to is committed; the buffer may go once a
// surface has been committed with another.
class TShmBuffer {
public:
    // Picture's pixels; raises an error when the memory cannot be had.
    TShmBuffer(wl_shm* Shm, const QImage& Picture);
    ~TShmBuffer();
    TShmBuffer(const TShmBuffer&) = delete;
    TShmBuffer& operator=(const TShmBuffer&) = delete;

    wl_buffer* Buffer() const { return FBuffer; }

    // Attaches the buffer to Surface, all of it marked as changed for the surface's next commit.
    void AttachTo(wl_surface* Surface) const;

private:
    wl_buffer* FBuffer = nullptr;
    QSize FSize;
};
