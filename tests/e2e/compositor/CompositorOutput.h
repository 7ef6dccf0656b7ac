#pragma once

#include "Size.h"

#include <cstdint>

struct wl_client;
struct wl_display;
struct wl_global;
struct wl_resource;

// An output of a fixed size at its place in the compositor's space, the outputs side by side from
// left to right, offered to clients (wl_output v3) until it is removed. The objects that clients
// bound stay, inert, until they release them or go: the output itself outlives them.
class TCompositorOutput {
public:
    TCompositorOutput(wl_display* Display, int Number, TSize Size, int32_t X);
    ~TCompositorOutput();
    TCompositorOutput(const TCompositorOutput&) = delete;
    TCompositorOutput& operator=(const TCompositorOutput&) = delete;

    // The output of a client's wl_output.
    static const TCompositorOutput& Of(wl_resource* Output);

    // From 1, in the order of the command line.
    int Number() const { return FNumber; }
    TSize Size() const { return FSize; }
    bool Removed() const { return !FGlobal; }

    // As an output unplugged: its global goes, which the clients learn from their registries.
    void Remove();

private:
    static void Bind(wl_client* Client, void* Data, uint32_t Version, uint32_t Id);
    static void Release(wl_client* Client, wl_resource* Output);
    void Describe(wl_resource* Output) const;

    int FNumber;
    TSize FSize;
    int32_t FX;
    wl_global* FGlobal;
};
