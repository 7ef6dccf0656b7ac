/*
 * Keeps the state of each client surface and applies it on commit. Attach, damage and frame
 * requests only collect pending state; Commit runs Apply, which shows a newly attached buffer,
 * clears the damage, answers the frame callbacks, then tells the subsurfaces and last the role.
 * The wl_resource owns the C++ object through its user data, and Destroyed deletes it. Children
 * and role are plain pointers, told when the surface goes so that they can let go of it.
 */
#include "CompositorSurface.h"

#include "Report.h"
#include "Requests.h"
#include "Shm.h"
#include "Subsurface.h"
#include "SurfaceRole.h"

#include <wayland-server-protocol.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

constexpr int CompositorVersion = 4;

// Separate bits, so that both kinds of request before one commit combine to 3.
enum TDamage : unsigned { SurfaceDamage = 1, BufferDamage = 2 };

std::string DamageText(unsigned Damage) {
    switch (Damage) {
    case SurfaceDamage:
        return "marked with damage";
    case BufferDamage:
        return "marked with damage_buffer";
    case SurfaceDamage | BufferDamage:
        return "marked with damage and damage_buffer";
    default:
        return "unmarked";
    }
}

uint32_t Milliseconds() {
    const auto Now = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, so the time wraps after about 49.7 days.
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Now).count());
}

// Regions only say where input goes and what is opaque, which the tests never look at.
void CreateRegion(wl_client*, wl_resource* Compositor, uint32_t Id) {
    static const struct wl_region_interface Implementation = {
        .destroy = DestroyResource,
        .add = Ignore<int32_t, int32_t, int32_t, int32_t>,
        .subtract = Ignore<int32_t, int32_t, int32_t, int32_t>,
    };
    NewResourceOf(Compositor, wl_region_interface, Id, Implementation);
}

} // namespace

void TCompositorSurface::Offer(wl_display* Display) {
    // The global's pointer is not kept: it lives as long as the display.
    wl_global_create(Display, &wl_compositor_interface, CompositorVersion, nullptr, Bind);
}

TCompositorSurface& TCompositorSurface::Of(wl_resource* Surface) {
    return *static_cast<TCompositorSurface*>(wl_resource_get_user_data(Surface));
}

void TCompositorSurface::AddChild(TSubsurface* Child) {
    FChildren.push_back(Child);
}

void TCompositorSurface::RemoveChild(TSubsurface* Child) {
    FChildren.erase(std::remove(FChildren.begin(), FChildren.end(), Child), FChildren.end());
}

int TCompositorSurface::OutputNumber() const {
    return FRole ? FRole->OutputNumber() : 0;
}

std::optional<TSize> TCompositorSurface::BufferSize() const {
    // FShown is also empty once the client has destroyed the shown buffer.
    if (!FShown.Get())
        return std::nullopt;
    return ShmBufferSize(FShown.Get());
}

TCompositorSurface::~TCompositorSurface() {
    // The loop walks FChildren itself, so ParentGone must not call RemoveChild on this surface.
    for (TSubsurface* Child : FChildren)
        Child->ParentGone();
    if (FRole)
        FRole->SurfaceGone();
}

void TCompositorSurface::Bind(wl_client* Client, void*, uint32_t Version, uint32_t Id) {
    static const struct wl_compositor_interface Implementation = {
        .create_surface = Create,
        .create_region = CreateRegion,
    };
    NewResource(Client, wl_compositor_interface, Version, Id, Implementation);
}

void TCompositorSurface::Create(wl_client*, wl_resource* Compositor, uint32_t Id) {
    static const struct wl_surface_interface Implementation = {
        .destroy = DestroyResource,
        .attach = Attach,
        .damage = Damage,
        .frame = Frame,
        .set_opaque_region = Ignore<wl_resource*>,
        .set_input_region = Ignore<wl_resource*>,
        .commit = Commit,
        .set_buffer_transform = Ignore<int32_t>,
        .set_buffer_scale = Ignore<int32_t>,
        .damage_buffer = DamageBuffer,
        .offset = nullptr, // version 5
    };
    auto* Self = new TCompositorSurface;
    // Without a resource Destroyed would never run, so Self is freed here; otherwise the resource
    // owns it.
    if (!NewResourceOf(Compositor, wl_surface_interface, Id, Implementation, Self, Destroyed))
        delete Self;
}

void TCompositorSurface::Destroyed(wl_resource* Surface) {
    delete &Of(Surface);
}

void TCompositorSurface::Attach(wl_client*, wl_resource* Surface, wl_resource* Buffer, int32_t,
                                int32_t) {
    TCompositorSurface& Self = Of(Surface);
    Self.FAttached.Reset(Buffer);
    // Tells an attach of null, which leaves the surface without a buffer, from a commit with no
    // attach, which keeps the one shown.
    Self.FAttachedSinceCommit = true;
}

void TCompositorSurface::Damage(wl_client*, wl_resource* Surface, int32_t, int32_t, int32_t,
                                int32_t) {
    Of(Surface).FDamage |= SurfaceDamage;
}

void TCompositorSurface::DamageBuffer(wl_client*, wl_resource* Surface, int32_t, int32_t, int32_t,
                                      int32_t) {
    Of(Surface).FDamage |= BufferDamage;
}

// wl_callback has no requests.
void TCompositorSurface::Frame(wl_client* Client, wl_resource* Surface, uint32_t Callback) {
    wl_resource* Resource = wl_resource_create(Client, &wl_callback_interface, 1, Callback);
    if (!Resource) {
        wl_client_post_no_memory(Client);
        return;
    }
    Of(Surface).FFrames.push_back(Resource);
}

void TCompositorSurface::Commit(wl_client*, wl_resource* Surface) {
    Of(Surface).Apply();
}

void TCompositorSurface::Apply() {
    // Show comes before the damage is cleared because it reports it: attach, damage, damage_buffer
    // and commit give 1 | 2 = 3, reported as both. A further commit without an attach skips Show.
    if (std::exchange(FAttachedSinceCommit, false))
        Show(FAttached.Get());
    FDamage = 0;
    AnswerFrames();
    for (TSubsurface* Child : FChildren)
        Child->ParentCommitted();
    if (FRole)
        FRole->Committed();
}

// The pixels are never read: the buffer that Buffer replaces is free for its client at once.
void TCompositorSurface::Show(wl_resource* Buffer) {
    // With A shown, committing B releases A, while committing A again sends no release. A buffer
    // that the client has destroyed is already forgotten, so none is sent for it.
    if (FShown.Get() && FShown.Get() != Buffer)
        wl_buffer_send_release(FShown.Get());
    FShown.Reset(Buffer);
    FAttached.Reset();
    if (Buffer)
        Report(Name() + " showed a " + SizeText(ShmBufferSize(Buffer)) + " buffer " +
               DamageText(FDamage));
}

// Nothing is drawn, so a frame is done as soon as it is asked for.
void TCompositorSurface::AnswerFrames() {
    const uint32_t Time = Milliseconds();
    // The list is emptied first and each callback destroyed after its one done event, so none is
    // answered twice.
    for (wl_resource* Callback : std::exchange(FFrames, {})) {
        wl_callback_send_done(Callback, Time);
        wl_resource_destroy(Callback);
    }
}

std::string TCompositorSurface::Name() const {
    return FRole ? FRole->Name() : "surface";
}
