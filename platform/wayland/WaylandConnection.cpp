/*
 * Connects to the Wayland compositor, binds the globals the program works with and keeps the list
 * of outputs. The registry's events drive it: Global binds by interface name, AddOutput makes an
 * entry that the output's own events fill, and OutputDone announces it. The constructor's
 * roundtrips deliver the first of these events, the pump the later ones from the event loop. A
 * failure seen on either path ends in Lost. ProbeWaylandDesktop shares none of this state and uses
 * a short connection of its own.
 */
#include "platform/wayland/WaylandConnection.h"

#include "data/Exceptions.h"
#include "platform/wayland/WaylandEventPump.h"

#include <viewporter-client-protocol.h>
#include <wayland-client.h>
#include <wlr-layer-shell-unstable-v1-client-protocol.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

// An output with the connection that announces it, for the output's listener.
struct TWaylandConnection::TOutputEntry : TWaylandOutput {
    // From the version that has it, the compositor learns that the output is no longer used.
    ~TOutputEntry() {
        if (wl_output_get_version(Output) >= WL_OUTPUT_RELEASE_SINCE_VERSION)
            wl_output_release(Output);
        else
            wl_output_destroy(Output);
    }

    // OutputDone gets only the entry as its data and reaches the connection through this.
    TWaylandConnection* Owner = nullptr;
};

namespace {

// The newest versions whose events the listeners here handle.
constexpr uint32_t CompositorVersion = 4;
// Raising one of these needs a handler for every event the newer version adds: libwayland aborts
// the program on an event whose handler is null.
constexpr uint32_t OutputVersion = 3;
constexpr uint32_t SeatVersion = 5;
constexpr uint32_t LayerShellVersion = 3;

bool Is(const char* Interface, const wl_interface& Wanted) {
    return std::strcmp(Interface, Wanted.name) == 0;
}

// With 6 offered, 5 known to the generated protocol code and 4 as Newest, the result is 4. Asking
// for more than is offered would be a protocol error, which ends the connection.
uint32_t VersionToBind(const wl_interface& Interface, uint32_t Offered, uint32_t Newest) {
    return std::min({Offered, Newest, static_cast<uint32_t>(Interface.version)});
}

// Binds the global to Proxy at the newest version both sides know, up to Newest.
template <typename T>
void Bind(TWaylandProxy<T>& Proxy, wl_registry* Registry, uint32_t Name,
          const wl_interface& Interface, uint32_t Offered, uint32_t Newest = 1) {
    Proxy.reset(static_cast<T*>(
        wl_registry_bind(Registry, Name, &Interface, VersionToBind(Interface, Offered, Newest))));
}

// Serves the error messages only: the connection is made with nullptr, which leaves the choice of
// the socket to libwayland.
std::string DisplayName() {
    const char* Name = std::getenv("WAYLAND_DISPLAY");
    return Name && *Name ? Name : "wayland-0";
}

void NoGlobalRemove(void*, wl_registry*, uint32_t) {}

void NoteLayerShell(void* Data, wl_registry*, uint32_t, const char* Interface, uint32_t) {
    if (Is(Interface, zwlr_layer_shell_v1_interface))
        *static_cast<bool*>(Data) = true;
}

// Data was handed over as a TOutputEntry and is read as its base, so TWaylandOutput must stay at
// the entry's start: first among its bases, with no virtual function added to the entry.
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
    // Declared before the registry, so that the registry is destroyed while its display is still
    // connected.
    const TWaylandProxy<wl_display> Display(wl_display_connect(nullptr));
    if (!Display)
        return TWaylandDesktop::None;
    bool LayerShell = false;
    static const wl_registry_listener Listener = {NoteLayerShell, NoGlobalRemove};
    const TWaylandProxy<wl_registry> Registry(wl_display_get_registry(Display.get()));
    wl_registry_add_listener(Registry.get(), &Listener, &LayerShell);
    // One roundtrip is enough, as the compositor lists its globals before it answers the sync
    // behind the registry request.
    if (wl_display_roundtrip(Display.get()) < 0)
        return TWaylandDesktop::None;
    return LayerShell ? TWaylandDesktop::LayerShell : TWaylandDesktop::WindowsOnly;
}

TWaylandConnection::TWaylandConnection() {
    FDisplay.reset(wl_display_connect(nullptr));
    if (!FDisplay)
        throw Exception("Cannot connect to the Wayland display \"" + DisplayName() + "\"");
    static const wl_registry_listener Listener = {Global, GlobalRemove};
    FRegistry.reset(wl_display_get_registry(FDisplay.get()));
    wl_registry_add_listener(FRegistry.get(), &Listener, this);
    // The globals, then what the outputs say of themselves.
    Roundtrip();
    // The outputs are bound during the first roundtrip, so their answers are sure to be in only
    // after a second.
    Roundtrip();
    // Nobody listens for the compositor's end yet.
    if (FLost)
        throw Exception("The Wayland compositor \"" + DisplayName() +
                        "\" went away as the saver started");
    // The viewporter and the seat may be missing; the four tested here may not.
    if (!FCompositor || !FSubcompositor || !FShm || !FLayerShell)
        throw Exception("The Wayland compositor \"" + DisplayName() +
                        "\" offers no surfaces on its overlay layer");
    // Created after the roundtrips, so FPump is still null if one of them calls Lost. As a child
    // object it is deleted after this class's members, the display among them, and must not use
    // the display in its destructor.
    FPump = new TWaylandEventPump(FDisplay.get(), this);
    connect(FPump, &TWaylandEventPump::Broken, this, &TWaylandConnection::Lost);
}

// Defaulted here, where TOutputEntry is complete and FOutputs can delete its entries.
TWaylandConnection::~TWaylandConnection() = default;

// The pointers hold until the output is removed: entries live on the heap and do not move when the
// list grows.
std::vector<const TWaylandOutput*> TWaylandConnection::Outputs() const {
    std::vector<const TWaylandOutput*> Described;
    for (const std::unique_ptr<TOutputEntry>& Output : FOutputs)
        if (Output->Described)
            Described.push_back(Output.get());
    return Described;
}

// Dispatches events while it waits, so outputs may come or go, and signals be emitted, before it
// returns.
void TWaylandConnection::Roundtrip() {
    if (!FLost && wl_display_roundtrip(FDisplay.get()) < 0)
        Lost();
}

void TWaylandConnection::Global(void* Data, wl_registry* Registry, uint32_t Name,
                                const char* Interface, uint32_t Version) {
    auto* Self = static_cast<TWaylandConnection*>(Data);
    if (Is(Interface, wl_compositor_interface)) {
        Bind(Self->FCompositor, Registry, Name, wl_compositor_interface, Version,
             CompositorVersion);
    } else if (Is(Interface, wl_subcompositor_interface)) {
        Bind(Self->FSubcompositor, Registry, Name, wl_subcompositor_interface, Version);
    } else if (Is(Interface, wl_shm_interface)) {
        Bind(Self->FShm, Registry, Name, wl_shm_interface, Version);
    } else if (Is(Interface, zwlr_layer_shell_v1_interface)) {
        Bind(Self->FLayerShell, Registry, Name, zwlr_layer_shell_v1_interface, Version,
             LayerShellVersion);
    } else if (Is(Interface, wp_viewporter_interface)) {
        Bind(Self->FViewporter, Registry, Name, wp_viewporter_interface, Version);
    } else if (Is(Interface, wl_seat_interface) && !Self->FSeat) {
        Bind(Self->FSeat, Registry, Name, wl_seat_interface, Version, SeatVersion);
        // Its devices are announced at once.
        Self->FInput = std::make_unique<TSeatInput>(Self->FSeat.get());
    } else if (Is(Interface, wl_output_interface)) {
        Self->AddOutput(Name, Version);
    }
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
    Output->Output = static_cast<wl_output*>(
        wl_registry_bind(FRegistry.get(), Name, &wl_output_interface,
                         VersionToBind(wl_output_interface, Version, OutputVersion)));
    // The entry's address stays the same when its ownership moves into the list below. The
    // listener must be set before the next dispatch, or the output's first events are dropped.
    wl_output_add_listener(Output->Output, &Listener, Output.get());
    // Before version 2 an output says nothing more of itself than what comes at once.
    if (wl_output_get_version(Output->Output) < WL_OUTPUT_DONE_SINCE_VERSION)
        Output->Described = true;
    FOutputs.push_back(std::move(Output));
}

// Announced once, when first described; what changes later is read where it is used.
void TWaylandConnection::OutputDone(void* Data, wl_output*) {
    // The first done event finds false and emits; one after a later scale change finds true and
    // stays quiet.
    auto* Entry = static_cast<TOutputEntry*>(Data);
    if (!std::exchange(Entry->Described, true))
        emit Entry->Owner->OutputAdded(Entry);
}

void TWaylandConnection::RemoveOutput(uint32_t Name) {
    const auto Found = std::find_if(
        FOutputs.begin(), FOutputs.end(),
        [Name](const std::unique_ptr<TOutputEntry>& Output) { return Output->Name == Name; });
    // The registry reports the removal of globals of every kind, so a name that is no output's is
    // normal.
    if (Found == FOutputs.end())
        return;
    // The entry leaves the list before the signal, so a handler that calls Outputs() no longer
    // finds it, while this local keeps it alive until the handlers return.
    const std::unique_ptr<TOutputEntry> Output = std::move(*Found);
    FOutputs.erase(Found);
    if (Output->Described)
        emit OutputRemoved(Output.get());
}

// Whoever learns of the end first, the pump stops.
void TWaylandConnection::Lost() {
    if (FPump)
        FPump->Stop();
    // Set before the signal, so that a handler calling Roundtrip does not touch the dead
    // connection, and a second report emits nothing.
    if (!std::exchange(FLost, true))
        emit Gone();
}
