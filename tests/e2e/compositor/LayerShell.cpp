/*
 * Makes layer surfaces and ties each to the shell's FSurfaces list, to the surface whose role it
 * takes and to the output it covers. A client's get_layer_surface leads to Create; the surface's
 * commits then reach Committed, whose first call sends the configure. The wl_resource owns the
 * object, which is deleted when the client destroys the resource or goes.
 */
#include "LayerShell.h"

#include "CompositorOutput.h"
#include "CompositorSurface.h"
#include "Report.h"
#include "Requests.h"
#include "SurfaceRole.h"

#include <wlr-layer-shell-unstable-v1-server-protocol.h>

#include <string>

namespace {

constexpr int LayerShellVersion = 3;

} // namespace

// A layer surface over its output, which it covers whatever its anchors and size ask for: the
// tests' clients cover outputs whole.
class TLayerShell::TLayerSurface final : public ISurfaceRole {
public:
    TLayerSurface(TLayerShell& Shell, TCompositorSurface& Surface, const TCompositorOutput& Output);
    ~TLayerSurface();

    static void Create(TLayerShell& Shell, wl_resource* Maker, uint32_t Id, wl_resource* Surface,
                       const TCompositorOutput& Output);

    void Close();

    std::string Name() const override;
    int OutputNumber() const override { return FOutput.Number(); }
    void Committed() override;
    void SurfaceGone() override { FSurface = nullptr; }

private:
    static void Destroyed(wl_resource* Layer);

    // Must outlive this object, whose destructor takes it off the shell's list.
    TLayerShell& FShell;
    wl_resource* FResource = nullptr;
    // Null once the surface has gone, which may happen before the layer object goes.
    TCompositorSurface* FSurface;
    const TCompositorOutput& FOutput;
    bool FConfigured = false;
};

TLayerShell::TLayerSurface::TLayerSurface(TLayerShell& Shell, TCompositorSurface& Surface,
                                          const TCompositorOutput& Output)
    : FShell(Shell), FSurface(&Surface), FOutput(Output) {
    Surface.SetRole(this);
    Shell.FSurfaces.push_back(this);
}

// Undoes both links that the constructor made. A surface that went first has cleared FSurface
// through SurfaceGone, so SetRole is not called on it.
TLayerShell::TLayerSurface::~TLayerSurface() {
    Report(Name() + " destroyed");
    std::erase(FShell.FSurfaces, this);
    if (FSurface)
        FSurface->SetRole(nullptr);
}

void TLayerShell::TLayerSurface::Create(TLayerShell& Shell, wl_resource* Maker, uint32_t Id,
                                        wl_resource* Surface, const TCompositorOutput& Output) {
    static const struct zwlr_layer_surface_v1_interface Implementation = {
        .set_size = Ignore<uint32_t, uint32_t>,
        .set_anchor = Ignore<uint32_t>,
        .set_exclusive_zone = Ignore<int32_t>,
        .set_margin = Ignore<int32_t, int32_t, int32_t, int32_t>,
        .set_keyboard_interactivity = Ignore<uint32_t>,
        .get_popup = Ignore<wl_resource*>,
        .ack_configure = Ignore<uint32_t>,
        .destroy = DestroyResource,
        .set_layer = Ignore<uint32_t>,
    };
    // The object must exist before its resource, which carries it as user data, so FResource is
    // filled in afterwards.
    auto* Self = new TLayerSurface(Shell, TCompositorSurface::Of(Surface), Output);
    Self->FResource =
        NewResourceOf(Maker, zwlr_layer_surface_v1_interface, Id, Implementation, Self, Destroyed);
    // No resource means no call to Destroyed. Deleting here also takes the object off the list and
    // clears the role.
    if (!Self->FResource)
        delete Self;
}

void TLayerShell::TLayerSurface::Destroyed(wl_resource* Layer) {
    delete static_cast<TLayerSurface*>(wl_resource_get_user_data(Layer));
}

// Only sends the event: the object stays listed until the client destroys it, so closing the same
// output's surfaces again would send closed again.
void TLayerShell::TLayerSurface::Close() {
    zwlr_layer_surface_v1_send_closed(FResource);
    Report(Name() + " closed");
}

std::string TLayerShell::TLayerSurface::Name() const {
    return "layer surface on output " + std::to_string(FOutput.Number());
}

// The first commit asks for the size.
void TLayerShell::TLayerSurface::Committed() {
    if (FConfigured)
        return;
    // Later commits bring no new configure, and the serial is not kept, as ack_configure is
    // ignored.
    FConfigured = true;
    const TSize Size = FOutput.Size();
    wl_display* Display = wl_client_get_display(wl_resource_get_client(FResource));
    // On an output of 1280 by 720 the client is told 1280 and 720, whatever its set_size asked
    // for.
    zwlr_layer_surface_v1_send_configure(FResource, wl_display_next_serial(Display),
                                         static_cast<uint32_t>(Size.Width),
                                         static_cast<uint32_t>(Size.Height));
    Report(Name() + " configured " + SizeText(Size));
}

TLayerShell::TLayerShell(wl_display* Display)
    : FGlobal(wl_global_create(Display, &zwlr_layer_shell_v1_interface, LayerShellVersion, this,
                               Bind)) {}

TLayerShell::~TLayerShell() {
    wl_global_destroy(FGlobal);
}

void TLayerShell::CloseSurfacesOf(int Output) {
    // Close leaves FSurfaces unchanged, so the loop can walk it directly.
    for (TLayerSurface* Surface : FSurfaces)
        if (Surface->OutputNumber() == Output)
            Surface->Close();
}

void TLayerShell::Bind(wl_client* Client, void* Data, uint32_t Version, uint32_t Id) {
    static const struct zwlr_layer_shell_v1_interface Implementation = {
        .get_layer_surface = GetLayerSurface,
        .destroy = DestroyResource,
    };
    NewResource(Client, zwlr_layer_shell_v1_interface, Version, Id, Implementation, Data);
}

void TLayerShell::GetLayerSurface(wl_client* Client, wl_resource* Shell, uint32_t Id,
                                  wl_resource* Surface, wl_resource* Output, uint32_t,
                                  const char*) {
    // TCompositorOutput::Of needs a resource to read, so a null output ends the connection with a
    // protocol error.
    if (!Output) {
        wl_client_post_implementation_error(Client, "a layer surface without its output");
        return;
    }
    TLayerSurface::Create(*static_cast<TLayerShell*>(wl_resource_get_user_data(Shell)), Shell, Id,
                          Surface, TCompositorOutput::Of(Output));
}
