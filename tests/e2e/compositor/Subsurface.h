#pragma once

#include "SurfaceRole.h"

#include <cstdint>
#include <string>

class TCompositorSurface;
struct wl_client;
struct wl_display;
struct wl_resource;

// A surface over its parent (wl_subsurface, made by wl_subcompositor), at a position that takes
// effect with the parent's next commit, as the protocol has it. Its own state takes effect at its
// own commit even where the protocol would wait for the parent's: the tests look at where it is
// and at which buffer it has, not at the frame in which the buffer comes.
class TSubsurface final : public ISurfaceRole {
public:
    static void Offer(wl_display* Display);

    // The parent's commit: the position set since then takes effect, and is told.
    void ParentCommitted();
    void ParentGone() { FParent = nullptr; }

    std::string Name() const override;
    int OutputNumber() const override;
    void Committed() override {}
    void SurfaceGone() override;

private:
    TSubsurface(TCompositorSurface& Surface, TCompositorSurface& Parent);
    ~TSubsurface();

    static void Bind(wl_client* Client, void* Data, uint32_t Version, uint32_t Id);
    static void Create(wl_client* Client, wl_resource* Subcompositor, uint32_t Id,
                       wl_resource* Surface, wl_resource* Parent);
    static void Destroyed(wl_resource* Subsurface);
    static void SetPosition(wl_client* Client, wl_resource* Subsurface, int32_t X, int32_t Y);

    TCompositorSurface* FSurface;
    TCompositorSurface* FParent;
    int32_t FX = 0;
    int32_t FY = 0;
    bool FMoved = false;
};
