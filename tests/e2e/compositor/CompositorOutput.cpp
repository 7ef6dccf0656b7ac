/*
 * Publishes a wl_output global and describes the output to each client that binds it. The global
 * and the bound resources carry a pointer to the output, which Bind and Of read back, so the
 * output has to outlive their use. Remove withdraws the global alone and leaves bound resources as
 * they are.
 */
#include "CompositorOutput.h"

#include "Report.h"
#include "Requests.h"

#include <wayland-server-protocol.h>

#include <string>

namespace {

constexpr int OutputVersion = 3;
constexpr int32_t Refresh = 60000; // mHz

} // namespace

TCompositorOutput::TCompositorOutput(wl_display* Display, int Number, TSize Size, int32_t X)
    : FNumber(Number), FSize(Size), FX(X),
      FGlobal(wl_global_create(Display, &wl_output_interface, OutputVersion, this, Bind)) {}

TCompositorOutput::~TCompositorOutput() {
    if (FGlobal)
        wl_global_destroy(FGlobal);
}

const TCompositorOutput& TCompositorOutput::Of(wl_resource* Output) {
    return *static_cast<const TCompositorOutput*>(wl_resource_get_user_data(Output));
}

void TCompositorOutput::Remove() {
    wl_global_destroy(FGlobal);
    // Null makes Removed() true and keeps the destructor from destroying the global twice.
    FGlobal = nullptr;
    Report("output " + std::to_string(FNumber) + " removed");
}

void TCompositorOutput::Bind(wl_client* Client, void* Data, uint32_t Version, uint32_t Id) {
    static const struct wl_output_interface Implementation = {.release = Release};
    auto* Self = static_cast<TCompositorOutput*>(Data);
    if (wl_resource* Output =
            NewResource(Client, wl_output_interface, Version, Id, Implementation, Self))
        Self->Describe(Output);
}

void TCompositorOutput::Release(wl_client*, wl_resource* Output) {
    // Of needs the resource, so the report comes before the destroy.
    Report("output " + std::to_string(Of(Output).FNumber) + " released");
    wl_resource_destroy(Output);
}

void TCompositorOutput::Describe(wl_resource* Output) const {
    const std::string Model = "output " + std::to_string(FNumber);
    wl_output_send_geometry(Output, FX, 0, 0, 0, WL_OUTPUT_SUBPIXEL_UNKNOWN, "test_compositor",
                            Model.c_str(), WL_OUTPUT_TRANSFORM_NORMAL);
    wl_output_send_mode(Output, WL_OUTPUT_MODE_CURRENT | WL_OUTPUT_MODE_PREFERRED, FSize.Width,
                        FSize.Height, Refresh);
    // Version 1 says no more of itself.
    if (wl_resource_get_version(Output) < WL_OUTPUT_DONE_SINCE_VERSION)
        return;
    // A client bound at version 1 has geometry and mode alone; from version 2 on, done closes the
    // batch and so must come last.
    wl_output_send_scale(Output, 1);
    wl_output_send_done(Output);
}
