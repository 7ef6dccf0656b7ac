#pragma once

#include <cstdint>
#include <vector>

struct wl_client;
struct wl_display;
struct wl_global;
struct wl_resource;

// The layers' surfaces (zwlr_layer_shell_v1 v3), each over one output: configured to the
// output's size at its first commit, closed on command, as a compositor closes them when their
// output goes. A client names the output of each: the tests' clients do.
class TLayerShell {
public:
    explicit TLayerShell(wl_display* Display);
    ~TLayerShell();
    TLayerShell(const TLayerShell&) = delete;
    TLayerShell& operator=(const TLayerShell&) = delete;

    // Sends closed to every layer surface on the output of that number.
    void CloseSurfacesOf(int Output);

private:
    class TLayerSurface;

    static void Bind(wl_client* Client, void* Data, uint32_t Version, uint32_t Id);
    static void GetLayerSurface(wl_client* Client, wl_resource* Shell, uint32_t Id,
                                wl_resource* Surface, wl_resource* Output, uint32_t Layer,
                                const char* Namespace);

    wl_global* FGlobal;
    std::vector<TLayerSurface*> FSurfaces;
};
