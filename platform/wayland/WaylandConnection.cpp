#include "platform/wayland/WaylandConnection.h"

#include "data/Exceptions.h"
#include "platform/wayland/SeatInput.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <viewporter-client-protocol.h>
#include <wayland-client.h>
#include <wlr-layer-shell-unstable-v1-client-protocol.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

// An output with the connection that announces it, for the output's listener.
struct TWaylandConnection::TOutputEntry : TWaylandOutput {
    TWaylandConnection* Owner = nullptr;
};

namespace {

// The newest versions whose events the listeners here handle.
constexpr uint32_t CompositorVersion = 4;
constexpr uint32_t OutputVersion = 3;
constexpr uint32_t SeatVersion = 5;
constexpr uint32_t LayerShellVersion = 3;

bool Is(const char* Interface, const wl_interface& Wanted) {
    return std::strcmp(Interface, Wanted.name) == 0;
}

template <typename T>
T* Bind(wl_registry* Registry, uint32_t Name, const wl_interface& Interface, uint32_t Offered,
        uint32_t Newest) {
    return static_cast<T*>(
        wl_registry_bind(Registry, Name, &Interface,
                         std::min({Offered, Newest, static_cast<uint32_t>(Interface.version)})));
}

std::string DisplayName() {
    const char* Name = std::getenv("WAYLAND_DISPLAY");
    return Name && *Name ? Name : "wayland-0";
}

void NoGlobalRemove(void*, wl_registry*, uint32_t) {}

void NoteLayerShell(void* Data, wl_registry*, uint32_t, const char* Interface, uint32_t) {
    if (Is(Interface, zwlr_layer_shell_v1_interface))
        *static_cast<bool*>(Data) = true;
}

void OutputGeometry(void* Data, wl_output*, int32_t X, int32_t Y, int32_t, int32_t, int32_t,
                    const char*, const char*, int32_t) {
    static_cast<TWaylandOutput*>(Data)->Position = QPoint(X, Y);
}

void OutputMode(void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {}

void OutputScale(void* Data, wl_output*, int32_t Factor) {
    static_cast<TWaylandOutput*>(Data)->Scale = std::max(1, Factor);
}

void OutputText(void*, wl_output*, const char*) {}

} // namespace

TWaylandDesktop ProbeWaylandDesktop() {
    if (!std::getenv("WAYLAND_DISPLAY"))
        return TWaylandDesktop::None;
    wl_display* Display = wl_display_connect(nullptr);
    if (!Display)
        return TWaylandDesktop::None;
    bool LayerShell = false;
    static const wl_registry_listener Listener = {NoteLayerShell, NoGlobalRemove};
    wl_registry* Registry = wl_display_get_registry(Display);
    wl_registry_add_listener(Registry, &Listener, &LayerShell);
    const bool Answered = wl_display_roundtrip(Display) >= 0;
    wl_registry_destroy(Registry);
    wl_display_disconnect(Display);
    if (!Answered)
        return TWaylandDesktop::None;
    return LayerShell ? TWaylandDesktop::LayerShell : TWaylandDesktop::WindowsOnly;
}

TWaylandConnection::TWaylandConnection() {
    FDisplay = wl_display_connect(nullptr);
    if (!FDisplay)
        throw Exception("Cannot connect to the Wayland display \"" + DisplayName() + "\"");
    static const wl_registry_listener Listener = {Global, GlobalRemove};
    FRegistry = wl_display_get_registry(FDisplay);
    wl_registry_add_listener(FRegistry, &Listener, this);
    // The globals, then what the outputs say of themselves.
    Roundtrip();
    Roundtrip();
    if (!FCompositor || !FSubcompositor || !FShm || !FLayerShell)
        throw Exception("The Wayland compositor \"" + DisplayName() +
                        "\" offers no surfaces on its overlay layer");
    FNotifier = new QSocketNotifier(wl_display_get_fd(FDisplay), QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &TWaylandConnection::ReadEvents);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &TWaylandConnection::SendRequests);
}

TWaylandConnection::~TWaylandConnection() {
    for (const std::unique_ptr<TOutputEntry>& Output : FOutputs)
        wl_output_destroy(Output->Output);
    delete FInput;
    if (FSeat)
        wl_seat_destroy(FSeat);
    if (FViewporter)
        wp_viewporter_destroy(FViewporter);
    if (FLayerShell)
        zwlr_layer_shell_v1_destroy(FLayerShell);
    if (FShm)
        wl_shm_destroy(FShm);
    if (FSubcompositor)
        wl_subcompositor_destroy(FSubcompositor);
    if (FCompositor)
        wl_compositor_destroy(FCompositor);
    if (FRegistry)
        wl_registry_destroy(FRegistry);
    if (FDisplay) {
        wl_display_flush(FDisplay);
        wl_display_disconnect(FDisplay);
    }
}

std::vector<const TWaylandOutput*> TWaylandConnection::Outputs() const {
    std::vector<const TWaylandOutput*> Described;
    for (const std::unique_ptr<TOutputEntry>& Output : FOutputs)
        if (Output->Described)
            Described.push_back(Output.get());
    return Described;
}

void TWaylandConnection::Roundtrip() {
    if (!FLost && wl_display_roundtrip(FDisplay) < 0)
        Lost();
}

void TWaylandConnection::Global(void* Data, wl_registry* Registry, uint32_t Name,
                                const char* Interface, uint32_t Version) {
    auto* Self = static_cast<TWaylandConnection*>(Data);
    if (Is(Interface, wl_compositor_interface))
        Self->FCompositor = Bind<wl_compositor>(Registry, Name, wl_compositor_interface, Version,
                                                CompositorVersion);
    else if (Is(Interface, wl_subcompositor_interface))
        Self->FSubcompositor =
            Bind<wl_subcompositor>(Registry, Name, wl_subcompositor_interface, Version, 1);
    else if (Is(Interface, wl_shm_interface))
        Self->FShm = Bind<wl_shm>(Registry, Name, wl_shm_interface, Version, 1);
    else if (Is(Interface, zwlr_layer_shell_v1_interface))
        Self->FLayerShell = Bind<zwlr_layer_shell_v1>(Registry, Name, zwlr_layer_shell_v1_interface,
                                                      Version, LayerShellVersion);
    else if (Is(Interface, wp_viewporter_interface))
        Self->FViewporter =
            Bind<wp_viewporter>(Registry, Name, wp_viewporter_interface, Version, 1);
    else if (Is(Interface, wl_seat_interface) && !Self->FSeat) {
        Self->FSeat = Bind<wl_seat>(Registry, Name, wl_seat_interface, Version, SeatVersion);
        // Its devices are announced at once.
        Self->FInput = new TSeatInput(Self->FSeat, Self);
    } else if (Is(Interface, wl_output_interface))
        Self->AddOutput(Name, Version);
}

void TWaylandConnection::GlobalRemove(void* Data, wl_registry*, uint32_t Name) {
    static_cast<TWaylandConnection*>(Data)->RemoveOutput(Name);
}

void TWaylandConnection::AddOutput(uint32_t Name, uint32_t Version) {
    static const wl_output_listener Listener = {OutputGeometry, OutputMode, OutputDone,
                                                OutputScale,    OutputText, OutputText};
    auto Output = std::make_unique<TOutputEntry>();
    Output->Owner = this;
    Output->Name = Name;
    Output->Output = Bind<wl_output>(FRegistry, Name, wl_output_interface, Version, OutputVersion);
    wl_output_add_listener(Output->Output, &Listener, Output.get());
    // Before version 2 an output says nothing more of itself than what comes at once.
    if (wl_output_get_version(Output->Output) < WL_OUTPUT_DONE_SINCE_VERSION)
        Output->Described = true;
    FOutputs.push_back(std::move(Output));
}

// Announced once, when first described; what changes later is read where it is used.
void TWaylandConnection::OutputDone(void* Data, wl_output*) {
    auto* Entry = static_cast<TOutputEntry*>(Data);
    if (!std::exchange(Entry->Described, true))
        emit Entry->Owner->OutputAdded(Entry);
}

void TWaylandConnection::RemoveOutput(uint32_t Name) {
    const auto Found = std::find_if(
        FOutputs.begin(), FOutputs.end(),
        [Name](const std::unique_ptr<TOutputEntry>& Output) { return Output->Name == Name; });
    if (Found == FOutputs.end())
        return;
    const std::unique_ptr<TOutputEntry> Output = std::move(*Found);
    FOutputs.erase(Found);
    if (Output->Described)
        emit OutputRemoved(Output.get());
    wl_output_destroy(Output->Output);
}

void TWaylandConnection::ReadEvents() {
    if (wl_display_dispatch(FDisplay) < 0)
        Lost();
}

// A full socket is no loss: the rest goes out before the loop waits again.
void TWaylandConnection::SendRequests() {
    if (FLost)
        return;
    if (wl_display_dispatch_pending(FDisplay) < 0 ||
        (wl_display_flush(FDisplay) < 0 && errno != EAGAIN))
        Lost();
}

void TWaylandConnection::Lost() {
    if (std::exchange(FLost, true))
        return;
    if (FNotifier)
        FNotifier->setEnabled(false);
    emit Gone();
}
