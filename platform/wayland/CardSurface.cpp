/*
 * Shows a picture on a subsurface and paces its moves by the parent's frame callbacks. Show and
 * MoveTo note a change and ask for a parent commit; FFrame marks a commit the compositor has yet
 * to show, and FMoved a change made meanwhile, which the callback then presents. The parent has to
 * outlive the card, whose destructor still commits it.
 */
#include "platform/wayland/CardSurface.h"

#include "platform/wayland/ShmBuffer.h"
#include "platform/wayland/WaylandConnection.h"

#include <QImage>

#include <viewporter-client-protocol.h>
#include <wayland-client.h>

#include <cmath>
#include <utility>

TCardSurface::TCardSurface(TWaylandConnection& Connection, wl_surface* Parent)
    : FConnection(Connection), FParent(Parent) {
    FSurface = wl_compositor_create_surface(Connection.Compositor());
    FSubsurface = wl_subcompositor_get_subsurface(Connection.Subcompositor(), FSurface, Parent);
    if (Connection.Viewporter())
        FViewport = wp_viewporter_get_viewport(Connection.Viewporter(), FSurface);
    wl_region* Nowhere = wl_compositor_create_region(Connection.Compositor());
    wl_surface_set_input_region(FSurface, Nowhere);
    wl_region_destroy(Nowhere);
}

TCardSurface::~TCardSurface() {
    // A callback still pending would otherwise reach FrameShown with a card that is gone.
    if (FFrame)
        wl_callback_destroy(FFrame);
    if (FViewport)
        wp_viewport_destroy(FViewport);
    wl_subsurface_destroy(FSubsurface);
    wl_surface_destroy(FSurface);
    // The parent shows the card no more once it is committed without it.
    wl_surface_commit(FParent);
}

// Where the compositor cannot scale buffers, the picture shows a buffer pixel a surface pixel.
void TCardSurface::Show(const QImage& Picture) {
    auto Buffer = std::make_unique<TShmBuffer>(FConnection.Shm(), Picture);
    if (FViewport) {
        // A picture of 400 by 200 pixels at ratio 2 covers 200 by 100 surface pixels.
        const QSizeF Size = Picture.deviceIndependentSize();
        wp_viewport_set_destination(FViewport, static_cast<int32_t>(std::lround(Size.width())),
                                    static_cast<int32_t>(std::lround(Size.height())));
    }
    Buffer->AttachTo(FSurface);
    wl_surface_commit(FSurface);
    FPicture = std::move(Buffer);
    // The card's new picture shows with the parent's next commit.
    PresentSoon();
}

void TCardSurface::MoveTo(QPoint Position) {
    FPosition = Position;
    PresentSoon();
}

void TCardSurface::PresentSoon() {
    FMoved = true;
    if (!FFrame)
        Present();
}

void TCardSurface::Present() {
    static const wl_callback_listener Listener = {FrameShown};
    FMoved = false;
    wl_subsurface_set_position(FSubsurface, FPosition.x(), FPosition.y());
    // The frame request belongs to the commit that follows it, so it has to come first.
    FFrame = wl_surface_frame(FParent);
    wl_callback_add_listener(FFrame, &Listener, this);
    wl_surface_commit(FParent);
}

void TCardSurface::FrameShown(void* Data, wl_callback* Callback, uint32_t) {
    auto* Self = static_cast<TCardSurface*>(Data);
    wl_callback_destroy(Callback);
    // Cleared before Present, which stores the next callback here. After moves to x = 10, 12 and
    // 14 within one frame, 10 was committed at once, 14 goes out now and 12 is never sent.
    Self->FFrame = nullptr;
    if (Self->FMoved)
        Self->Present();
}
