#pragma once

#include "platform/wayland/SeatInput.h"
#include "platform/wayland/WaylandProxy.h"

#include <QObject>
#include <QPoint>

#include <cstdint>
#include <memory>
#include <vector>

class TWaylandEventPump;
struct wl_output;

// What the Wayland desktop of WAYLAND_DISPLAY offers the saver: no compositor to reach, windows
// of its own only, or surfaces on the overlay layer above everything, one over each output.
enum class TWaylandDesktop { None, WindowsOnly, LayerShell };

// Asks the compositor on a connection that closes at once; works before the application object.
TWaylandDesktop ProbeWaylandDesktop();

// An output as the compositor describes it.
struct TWaylandOutput {
    uint32_t Name = 0; // the registry's
    wl_output* Output = nullptr;
    // Buffer pixels per surface pixel.
    int Scale = 1;
    // Where the output stands in the compositor's space.
    QPoint Position;
    // Whether the compositor has said all it says of it.
    bool Described = false;
};

// The saver's own connection to the compositor, read from the event loop: the globals it binds,
// the outputs that come and go, and the end of the compositor. Requests of every user of the
// connection go out before the loop waits.
class TWaylandConnection : public QObject {
    Q_OBJECT
public:
    // Connects and learns the compositor's globals and outputs; raises an error when no
    // compositor can be reached or it lacks what the saver draws with.
    TWaylandConnection();
    ~TWaylandConnection() override;
    TWaylandConnection(const TWaylandConnection&) = delete;
    TWaylandConnection& operator=(const TWaylandConnection&) = delete;

    wl_compositor* Compositor() const { return FCompositor.get(); }
    wl_subcompositor* Subcompositor() const { return FSubcompositor.get(); }
    wl_shm* Shm() const { return FShm.get(); }
    zwlr_layer_shell_v1* LayerShell() const { return FLayerShell.get(); }
    // nullptr where the compositor cannot scale a buffer to a surface's size.
    wp_viewporter* Viewporter() const { return FViewporter.get(); }
    // The first seat's input, listened to from the moment the seat is known; nullptr without a
    // seat.
    TSeatInput* Input() const { return FInput.get(); }

    // The outputs described so far, in the order the compositor announced them.
    std::vector<const TWaylandOutput*> Outputs() const;

    // Sends what is queued and waits until the compositor has answered all of it.
    void Roundtrip();

signals:
    // An output came and is described.
    void OutputAdded(const TWaylandOutput* Output);
    // An output goes; it is destroyed once the signal's handlers return.
    void OutputRemoved(const TWaylandOutput* Output);
    // The compositor ended or broke the connection.
    void Gone();

private:
    struct TOutputEntry;

    static void Global(void* Data, wl_registry* Registry, uint32_t Name, const char* Interface,
                       uint32_t Version);
    static void GlobalRemove(void* Data, wl_registry* Registry, uint32_t Name);
    void AddOutput(uint32_t Name, uint32_t Version);
    void RemoveOutput(uint32_t Name);
    static void OutputDone(void* Data, wl_output* Output);

    void Lost();

    // Declared in the order they come, so that they go the other way, the connection last.
    TWaylandProxy<wl_display> FDisplay;
    TWaylandProxy<wl_registry> FRegistry;
    TWaylandProxy<wl_compositor> FCompositor;
    TWaylandProxy<wl_subcompositor> FSubcompositor;
    TWaylandProxy<wl_shm> FShm;
    TWaylandProxy<zwlr_layer_shell_v1> FLayerShell;
    TWaylandProxy<wp_viewporter> FViewporter;
    TWaylandProxy<wl_seat> FSeat;
    std::unique_ptr<TSeatInput> FInput;
    std::vector<std::unique_ptr<TOutputEntry>> FOutputs;
    TWaylandEventPump* FPump = nullptr;
    bool FLost = false;
};
