/*
 * Ties a child surface to its parent and reports where the child sits. Create joins the two
 * surfaces, SetPosition only records coordinates, and ParentCommitted reports them. Either surface
 * may go first: its pointer is then cleared, so that the destructor, run when the wl_subsurface
 * resource is destroyed, unhooks only from what remains.
 */
#include "Subsurface.h"

#include "CompositorSurface.h"
#include "Report.h"
#include "Requests.h"

#include <wayland-server-protocol.h>

#include <optional>

void TSubsurface::Offer(wl_display* Display) {
    wl_global_create(Display, &wl_subcompositor_interface, 1, nullptr, Bind);
}

TSubsurface::TSubsurface(TCompositorSurface& Surface, TCompositorSurface& Parent)
    : FSurface(&Surface), FParent(&Parent) {
    Surface.SetRole(this);
    Parent.AddChild(this);
}

TSubsurface::~TSubsurface() {
    if (FSurface)
        FSurface->SetRole(nullptr);
    if (FParent)
        FParent->RemoveChild(this);
}

void TSubsurface::ParentCommitted() {
    // Only a position set since the last report is told: moves to 10,20 and then 30,40 before one
    // parent commit give a single line, with 30,40.
    if (!FMoved)
        return;
    FMoved = false;
    const std::optional<TSize> Buffer = FSurface ? FSurface->BufferSize() : std::nullopt;
    Report(Name() + " at " + std::to_string(FX) + "," + std::to_string(FY) + " with " +
           (Buffer ? "a " + SizeText(*Buffer) + " buffer" : "no buffer"));
}

std::string TSubsurface::Name() const {
    return "subsurface on output " + std::to_string(OutputNumber());
}

int TSubsurface::OutputNumber() const {
    return FParent ? FParent->OutputNumber() : 0;
}

// The subsurface stays, inert, until its client destroys it.
void TSubsurface::SurfaceGone() {
    FSurface = nullptr;
    if (FParent)
        FParent->RemoveChild(this);
    // With both pointers null, the later destructor does not touch the destroyed surface or leave
    // the parent a second time.
    FParent = nullptr;
}

void TSubsurface::Bind(wl_client* Client, void*, uint32_t Version, uint32_t Id) {
    static const struct wl_subcompositor_interface Implementation = {
        .destroy = DestroyResource,
        .get_subsurface = Create,
    };
    NewResource(Client, wl_subcompositor_interface, Version, Id, Implementation);
}

void TSubsurface::Create(wl_client*, wl_resource* Subcompositor, uint32_t Id, wl_resource* Surface,
                         wl_resource* Parent) {
    static const struct wl_subsurface_interface Implementation = {
        .destroy = DestroyResource,
        .set_position = SetPosition,
        .place_above = Ignore<wl_resource*>,
        .place_below = Ignore<wl_resource*>,
        .set_sync = Ignore<>,
        .set_desync = Ignore<>,
    };
    auto* Self = new TSubsurface(TCompositorSurface::Of(Surface), TCompositorSurface::Of(Parent));
    // From here the resource owns Self, and Destroyed deletes it. If no resource could be made,
    // deleting Self also undoes the ties its constructor made with both surfaces.
    if (!NewResourceOf(Subcompositor, wl_subsurface_interface, Id, Implementation, Self, Destroyed))
        delete Self;
}

void TSubsurface::Destroyed(wl_resource* Subsurface) {
    delete static_cast<TSubsurface*>(wl_resource_get_user_data(Subsurface));
}

void TSubsurface::SetPosition(wl_client*, wl_resource* Subsurface, int32_t X, int32_t Y) {
    auto* Self = static_cast<TSubsurface*>(wl_resource_get_user_data(Subsurface));
    Self->FX = X;
    Self->FY = Y;
    Self->FMoved = true;
}
