#pragma once

#include "ResourceRef.h"
#include "Size.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ISurfaceRole;
class TSubsurface;
struct wl_display;

// A client's wl_surface (v4) and the wl_compositor that makes them. A commit makes the attached
// buffer the one shown, tells which request marked it as changed (damage or damage_buffer),
// answers the frame callbacks at once and moves the subsurfaces. The pixels are never read.
class TCompositorSurface {
public:
    static void Offer(wl_display* Display);
    static TCompositorSurface& Of(wl_resource* Surface);

    // nullptr: the surface has none any more.
    void SetRole(ISurfaceRole* Role) { FRole = Role; }
    void AddChild(TSubsurface* Child);
    void RemoveChild(TSubsurface* Child);

    // The number of the output it shows on; 0 for none.
    int OutputNumber() const;
    // Of the buffer it shows; none without one.
    std::optional<TSize> BufferSize() const;

private:
    TCompositorSurface() = default;
    ~TCompositorSurface();

    static void Bind(wl_client* Client, void* Data, uint32_t Version, uint32_t Id);
    static void Create(wl_client* Client, wl_resource* Compositor, uint32_t Id);
    static void Destroyed(wl_resource* Surface);
    static void Attach(wl_client* Client, wl_resource* Surface, wl_resource* Buffer, int32_t X,
                       int32_t Y);
    static void Damage(wl_client* Client, wl_resource* Surface, int32_t X, int32_t Y, int32_t Width,
                       int32_t Height);
    static void DamageBuffer(wl_client* Client, wl_resource* Surface, int32_t X, int32_t Y,
                             int32_t Width, int32_t Height);
    static void Frame(wl_client* Client, wl_resource* Surface, uint32_t Callback);
    static void Commit(wl_client* Client, wl_resource* Surface);

    void Apply();
    void Show(wl_resource* Buffer);
    void AnswerFrames();
    std::string Name() const;

    TResourceRef FAttached;
    bool FAttachedSinceCommit = false;
    TResourceRef FShown;
    // Which of the damage requests came since the last commit.
    unsigned FDamage = 0;
    // Only the end of their client destroys them, which ends the surface too.
    std::vector<wl_resource*> FFrames;
    ISurfaceRole* FRole = nullptr;
    std::vector<TSubsurface*> FChildren;
};
