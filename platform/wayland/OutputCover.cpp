/*
 * Covers an output with a black layer surface whose size the compositor decides. The constructor
 * commits the surface bare, the compositor's answer arrives in Configure, and only then is a
 * buffer attached and Resized emitted; a later change of size takes the same path. The connection
 * and the output are held by reference and have to outlive the cover.
 */
#include "platform/wayland/OutputCover.h"

#include "platform/wayland/ShmBuffer.h"
#include "platform/wayland/WaylandConnection.h"

#include <QImage>

#include <viewporter-client-protocol.h>
#include <wayland-client.h>
#include <wlr-layer-shell-unstable-v1-client-protocol.h>

#include <utility>

namespace {

// Anchored to opposite edges both ways, the surface may leave its size unset, and the compositor
// stretches it from edge to edge.
constexpr uint32_t AllEdges =
    ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
    ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT;

QImage Black(QSize Size) {
    QImage Picture(Size, QImage::Format_RGB32);
    Picture.fill(Qt::black);
    return Picture;
}

} // namespace

TOutputCover::TOutputCover(TWaylandConnection& Connection, const TWaylandOutput& Output)
    : FConnection(Connection), FOutput(Output) {
    static const zwlr_layer_surface_v1_listener Listener = {Configure, Close};
    FSurface = wl_compositor_create_surface(Connection.Compositor());
    FLayer = zwlr_layer_shell_v1_get_layer_surface(Connection.LayerShell(), FSurface, Output.Output,
                                                   ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, "tvrsaver");
    zwlr_layer_surface_v1_add_listener(FLayer, &Listener, this);
    zwlr_layer_surface_v1_set_anchor(FLayer, AllEdges);
    // Over the panels too, rather than beside them.
    zwlr_layer_surface_v1_set_exclusive_zone(FLayer, -1);
    zwlr_layer_surface_v1_set_keyboard_interactivity(FLayer, 1);
    if (Connection.Viewporter())
        FViewport = wp_viewporter_get_viewport(Connection.Viewporter(), FSurface);
    // Committed without a buffer, the surface asks the compositor for its size.
    wl_surface_commit(FSurface);
}

TOutputCover::~TOutputCover() {
    if (FViewport)
        wp_viewport_destroy(FViewport);
    // The layer surface is built on FSurface and so goes before it.
    zwlr_layer_surface_v1_destroy(FLayer);
    wl_surface_destroy(FSurface);
}

void TOutputCover::Configure(void* Data, zwlr_layer_surface_v1* Layer, uint32_t Serial,
                             uint32_t Width, uint32_t Height) {
    auto* Self = static_cast<TOutputCover*>(Data);
    // Comes before the commit in FillBlack, as the protocol wants a configure acknowledged before
    // a buffer is committed for it.
    zwlr_layer_surface_v1_ack_configure(Layer, Serial);
    const QSize Size(static_cast<int>(Width), static_cast<int>(Height));
    // FSize starts out invalid, so a first size of 1920 by 1080 passes; the same size again
    // changes nothing, and a zero side leaves the cover as it is.
    if (Size == Self->FSize || Size.isEmpty())
        return;
    // Set before FillBlack, which reads it.
    Self->FSize = Size;
    Self->FillBlack();
    emit Self->Resized(Size);
}

// Only reports the loss: the surface and its buffer stay until the cover is destroyed.
void TOutputCover::Close(void* Data, zwlr_layer_surface_v1*) {
    emit static_cast<TOutputCover*>(Data)->Closed();
}

// Where the compositor scales buffers, one black pixel stretched over the output serves: the
// middle one of three by three, so that a compositor sampling beside it finds black there too.
void TOutputCover::FillBlack() {
    auto Buffer =
        std::make_unique<TShmBuffer>(FConnection.Shm(), Black(FViewport ? QSize(3, 3) : FSize));
    if (FViewport) {
        const wl_fixed_t One = wl_fixed_from_int(1);
        // Source x, y, width and height are all 1: the pixel at column 1, row 1, with black
        // neighbours all round.
        wp_viewport_set_source(FViewport, One, One, One, One);
        wp_viewport_set_destination(FViewport, FSize.width(), FSize.height());
    }
    Buffer->AttachTo(FSurface);
    wl_surface_commit(FSurface);
    // Replaced last, so the former buffer lives until the surface has its new one.
    FBlack = std::move(Buffer);
}
