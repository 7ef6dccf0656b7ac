// The floor for the saver's figures on a Wayland desktop with an overlay layer: every output
// covered by a black surface on that layer, and over the first one a surface of a card's size
// showing a picture drawn once at start, moved every 25 ms the way the saver moves its card: a
// new place and a commit of the output's surface, never ahead of the frames the output shows. The
// picture has the pixels of the saver's card on that output: at the output's scale, and larger on
// an output larger than 1920 x 1080 device pixels, as the README's "The card's size" tells.
// Whatever the saver costs beyond this is the cost of its cards. Plain libwayland-client. It
// runs until a termination signal, or for as many seconds as its argument says.
//   wayland_floor [SECONDS]
#include "FloorDrift.h"

#include <viewporter-client-protocol.h>
#include <wayland-client.h>
#include <wlr-layer-shell-unstable-v1-client-protocol.h>

#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/signalfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

namespace {

// The saver's card at scale 1 with its caption strip, as high as its cards are on average: 375
// over the figures it shows (every figure that is no variant, as tvrcard dump gives their
// heights) and 22 of the strip. The largest is 652 high.
constexpr int CardWidth = 506;
constexpr int CardHeight = 397;
// The screen the card was designed for: its share of a larger one is kept.
constexpr double DesignScreenWidth = 1920;
constexpr double DesignScreenHeight = 1080;

constexpr uint32_t AllEdges =
    ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
    ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT;

[[noreturn]] void Fail(const char* What) {
    std::cerr << "wayland_floor: " << What << '\n';
    std::exit(1);
}

struct TGlobals {
    wl_compositor* Compositor = nullptr;
    wl_subcompositor* Subcompositor = nullptr;
    wl_shm* Shm = nullptr;
    zwlr_layer_shell_v1* LayerShell = nullptr;
    wp_viewporter* Viewporter = nullptr;
    std::vector<wl_output*> Outputs;
    // The first output's buffer pixels per surface pixel.
    int Scale = 1;
};

// At the versions the saver binds.
template <typename T>
T* Bind(wl_registry* Registry, uint32_t Name, const wl_interface& Interface, uint32_t Offered,
        uint32_t Newest) {
    return static_cast<T*>(wl_registry_bind(Registry, Name, &Interface, std::min(Offered, Newest)));
}

void OutputGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*,
                    const char*, int32_t) {}
void OutputMode(void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {}
void OutputDone(void*, wl_output*) {}
void OutputText(void*, wl_output*, const char*) {}

void OutputScale(void* Data, wl_output* Output, int32_t Scale) {
    auto& Globals = *static_cast<TGlobals*>(Data);
    if (Output == Globals.Outputs.front())
        Globals.Scale = Scale;
}

void Global(void* Data, wl_registry* Registry, uint32_t Name, const char* Interface,
            uint32_t Version) {
    auto& Globals = *static_cast<TGlobals*>(Data);
    const auto Is = [Interface](const wl_interface& Wanted) {
        return std::strcmp(Interface, Wanted.name) == 0;
    };
    if (Is(wl_compositor_interface))
        Globals.Compositor =
            Bind<wl_compositor>(Registry, Name, wl_compositor_interface, Version, 4);
    else if (Is(wl_subcompositor_interface))
        Globals.Subcompositor =
            Bind<wl_subcompositor>(Registry, Name, wl_subcompositor_interface, Version, 1);
    else if (Is(wl_shm_interface))
        Globals.Shm = Bind<wl_shm>(Registry, Name, wl_shm_interface, Version, 1);
    else if (Is(zwlr_layer_shell_v1_interface))
        Globals.LayerShell =
            Bind<zwlr_layer_shell_v1>(Registry, Name, zwlr_layer_shell_v1_interface, Version, 3);
    else if (Is(wp_viewporter_interface))
        Globals.Viewporter =
            Bind<wp_viewporter>(Registry, Name, wp_viewporter_interface, Version, 1);
    // Of what the outputs say of themselves, only their scale matters here.
    else if (Is(wl_output_interface)) {
        static const wl_output_listener Listener = {OutputGeometry, OutputMode, OutputDone,
                                                    OutputScale,    OutputText, OutputText};
        Globals.Outputs.push_back(Bind<wl_output>(Registry, Name, wl_output_interface, Version, 2));
        wl_output_add_listener(Globals.Outputs.back(), &Listener, &Globals);
    }
}

void GlobalRemove(void*, wl_registry*, uint32_t) {}

TGlobals BindGlobals(wl_display* Display) {
    static const wl_registry_listener Listener = {Global, GlobalRemove};
    TGlobals Globals;
    wl_registry_add_listener(wl_display_get_registry(Display), &Listener, &Globals);
    // The outputs' scales.
    wl_display_roundtrip(Display);
    wl_display_roundtrip(Display);
    if (!Globals.Compositor || !Globals.Subcompositor || !Globals.Shm || !Globals.LayerShell ||
        !Globals.Viewporter)
        Fail("the compositor lacks the overlay layer, subsurfaces, shared memory or viewports");
    if (Globals.Outputs.empty())
        Fail("the compositor has no output");
    return Globals;
}

uint32_t BlackPixel(int, int, int, int) {
    return 0;
}

// A diagonal blend, so that the card shows where it goes.
uint32_t CardPixel(int X, int Y, int Width, int Height) {
    const auto Blend = [Along = X + Y, Across = Width + Height](int From, int To) {
        return static_cast<uint32_t>(From + (To - From) * Along / Across);
    };
    return Blend(40, 200) << 16 | Blend(60, 170) << 8 | Blend(120, 90);
}

// A picture in memory shared with the compositor, each pixel set once by Pixel.
wl_buffer* Picture(wl_shm* Shm, int Width, int Height,
                   uint32_t (*Pixel)(int X, int Y, int Width, int Height)) {
    const int Stride = Width * 4;
    const size_t Size = static_cast<size_t>(Stride) * Height;
    const int Fd = memfd_create("wayland-floor", MFD_CLOEXEC);
    if (Fd < 0 || ftruncate(Fd, static_cast<off_t>(Size)) != 0)
        Fail("cannot share a picture with the compositor");
    void* Memory = mmap(nullptr, Size, PROT_READ | PROT_WRITE, MAP_SHARED, Fd, 0);
    if (Memory == MAP_FAILED)
        Fail("cannot share a picture with the compositor");
    auto* Pixels = static_cast<uint32_t*>(Memory);
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            Pixels[Y * Width + X] = Pixel(X, Y, Width, Height);
    munmap(Memory, Size);
    wl_shm_pool* Pool = wl_shm_create_pool(Shm, Fd, static_cast<int32_t>(Size));
    wl_buffer* Buffer =
        wl_shm_pool_create_buffer(Pool, 0, Width, Height, Stride, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(Pool);
    close(Fd);
    return Buffer;
}

// One output's black surface; one black pixel stretched to the size the compositor gives.
struct TCover {
    wl_buffer* Black = nullptr;
    wl_surface* Surface = nullptr;
    wp_viewport* Viewport = nullptr;
    int Width = 0;
    int Height = 0;
};

void Configure(void* Data, zwlr_layer_surface_v1* Layer, uint32_t Serial, uint32_t Width,
               uint32_t Height) {
    auto& Cover = *static_cast<TCover*>(Data);
    zwlr_layer_surface_v1_ack_configure(Layer, Serial);
    if (static_cast<int>(Width) == Cover.Width && static_cast<int>(Height) == Cover.Height)
        return;
    Cover.Width = static_cast<int>(Width);
    Cover.Height = static_cast<int>(Height);
    wp_viewport_set_destination(Cover.Viewport, Cover.Width, Cover.Height);
    wl_surface_attach(Cover.Surface, Cover.Black, 0, 0);
    wl_surface_damage(Cover.Surface, 0, 0, Cover.Width, Cover.Height);
    wl_surface_commit(Cover.Surface);
}

void Closed(void*, zwlr_layer_surface_v1*) {}

// Cover over Output; committed without a buffer, it asks the compositor for its size.
void Cover(const TGlobals& Globals, wl_output* Output, wl_buffer* Black, TCover& Cover) {
    static const zwlr_layer_surface_v1_listener Listener = {Configure, Closed};
    Cover.Black = Black;
    Cover.Surface = wl_compositor_create_surface(Globals.Compositor);
    zwlr_layer_surface_v1* Layer =
        zwlr_layer_shell_v1_get_layer_surface(Globals.LayerShell, Cover.Surface, Output,
                                              ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, "wayland_floor");
    zwlr_layer_surface_v1_add_listener(Layer, &Listener, &Cover);
    zwlr_layer_surface_v1_set_anchor(Layer, AllEdges);
    zwlr_layer_surface_v1_set_exclusive_zone(Layer, -1);
    zwlr_layer_surface_v1_set_keyboard_interactivity(Layer, 1);
    Cover.Viewport = wp_viewporter_get_viewport(Globals.Viewporter, Cover.Surface);
    wl_surface_commit(Cover.Surface);
}

// The card over its output's surface, where it stands and where it goes.
struct TCard {
    wl_surface* Parent = nullptr;
    wl_subsurface* Subsurface = nullptr;
    wl_callback* Frame = nullptr;
    // In surface pixels.
    int Width = 0;
    int Height = 0;
    int AreaWidth = 0;
    int AreaHeight = 0;
    int X = 0;
    int Y = 0;
    int SpeedX = StepX;
    int SpeedY = StepY;
    bool Moved = false;
};

// Device pixels per pixel of the card's design, as the saver chooses them where its largest card
// fits: the output's scale, or the card's share of the design screen kept on a larger output.
double CardScale(const TCover& Over, int OutputScale) {
    const double Share = std::min(Over.Width * OutputScale / DesignScreenWidth,
                                  Over.Height * OutputScale / DesignScreenHeight);
    return std::max<double>(OutputScale, Share);
}

// A step of the saver's card takes the card's scale, in surface pixels.
int ScaledStep(int Step, double SurfaceScale) {
    return std::max(1, static_cast<int>(std::lround(Step * SurfaceScale)));
}

void Present(TCard& Card);

void FrameShown(void* Data, wl_callback* Callback, uint32_t) {
    auto& Card = *static_cast<TCard*>(Data);
    wl_callback_destroy(Callback);
    Card.Frame = nullptr;
    if (Card.Moved)
        Present(Card);
}

// The new place applies with the parent's commit.
void Present(TCard& Card) {
    static const wl_callback_listener Listener = {FrameShown};
    Card.Moved = false;
    wl_subsurface_set_position(Card.Subsurface, Card.X, Card.Y);
    Card.Frame = wl_surface_frame(Card.Parent);
    wl_callback_add_listener(Card.Frame, &Listener, &Card);
    wl_surface_commit(Card.Parent);
}

// While the output has not shown the last place, the card goes to the latest one with the next
// frame.
void Step(TCard& Card) {
    Card.X = Drifted(Card.X, Card.SpeedX, Card.Width, Card.AreaWidth);
    Card.Y = Drifted(Card.Y, Card.SpeedY, Card.Height, Card.AreaHeight);
    Card.Moved = true;
    if (!Card.Frame)
        Present(Card);
}

// The card's picture goes to the compositor with the parent's first commit, shown at its pixels
// over the output's. Input over it goes to the parent.
void ShowCard(const TGlobals& Globals, const TCover& Over, TCard& Card) {
    const double Scale = CardScale(Over, Globals.Scale);
    const int PictureWidth = static_cast<int>(std::lround(CardWidth * Scale));
    const int PictureHeight = static_cast<int>(std::lround(CardHeight * Scale));
    Card.Width = PictureWidth / Globals.Scale;
    Card.Height = PictureHeight / Globals.Scale;
    Card.SpeedX = ScaledStep(StepX, Scale / Globals.Scale);
    Card.SpeedY = ScaledStep(StepY, Scale / Globals.Scale);
    wl_surface* Surface = wl_compositor_create_surface(Globals.Compositor);
    Card.Parent = Over.Surface;
    Card.Subsurface = wl_subcompositor_get_subsurface(Globals.Subcompositor, Surface, Over.Surface);
    wl_region* Nowhere = wl_compositor_create_region(Globals.Compositor);
    wl_surface_set_input_region(Surface, Nowhere);
    wl_region_destroy(Nowhere);
    wp_viewport_set_destination(wp_viewporter_get_viewport(Globals.Viewporter, Surface), Card.Width,
                                Card.Height);
    wl_surface_attach(Surface, Picture(Globals.Shm, PictureWidth, PictureHeight, CardPixel), 0, 0);
    wl_surface_damage(Surface, 0, 0, Card.Width, Card.Height);
    wl_surface_commit(Surface);
    Card.AreaWidth = Over.Width;
    Card.AreaHeight = Over.Height;
    Card.X = Over.Width / 4;
    Card.Y = Over.Height / 8;
    Present(Card);
}

// The signals that end the program, SIGALRM for its time being up, read from a descriptor.
int EndingSignals() {
    sigset_t Signals;
    sigemptyset(&Signals);
    for (const int Signal : {SIGTERM, SIGINT, SIGALRM})
        sigaddset(&Signals, Signal);
    sigprocmask(SIG_BLOCK, &Signals, nullptr);
    const int Fd = signalfd(-1, &Signals, SFD_CLOEXEC);
    if (Fd < 0)
        Fail("cannot watch for signals");
    return Fd;
}

int MoveTimer() {
    const int Fd = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
    const timespec Interval = {0, MoveInterval * 1'000'000L};
    const itimerspec Every = {Interval, Interval};
    if (Fd < 0 || timerfd_settime(Fd, 0, &Every, nullptr) != 0)
        Fail("cannot make the move timer");
    return Fd;
}

// Waits for the compositor's events, the next tick or an ending signal, with every request sent.
void Wait(wl_display* Display, pollfd (&Watched)[3]) {
    while (wl_display_prepare_read(Display) != 0)
        wl_display_dispatch_pending(Display);
    if (wl_display_flush(Display) < 0 && errno != EAGAIN)
        Fail("the compositor is gone");
    while (poll(Watched, 3, -1) < 0)
        if (errno != EINTR)
            Fail("cannot wait for events");
    if (Watched[0].revents)
        wl_display_read_events(Display);
    else
        wl_display_cancel_read(Display);
    if (wl_display_dispatch_pending(Display) < 0)
        Fail("the compositor is gone");
}

// Missed ticks are not made up for, as a Qt timer makes none up.
void Run(wl_display* Display, TCard& Card, int Signals) {
    pollfd Watched[3] = {
        {wl_display_get_fd(Display), POLLIN, 0}, {MoveTimer(), POLLIN, 0}, {Signals, POLLIN, 0}};
    for (;;) {
        Wait(Display, Watched);
        if (Watched[2].revents)
            return;
        uint64_t Ticks = 0;
        if (Watched[1].revents && read(Watched[1].fd, &Ticks, sizeof Ticks) == sizeof Ticks)
            Step(Card);
    }
}

} // namespace

int main(int argc, char** argv) {
    const int Signals = EndingSignals();
    if (argc > 1)
        alarm(static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)));
    wl_display* Display = wl_display_connect(nullptr);
    if (!Display)
        Fail("cannot connect to the Wayland display");
    const TGlobals Globals = BindGlobals(Display);
    std::vector<TCover> Covers(Globals.Outputs.size());
    wl_buffer* const Black = Picture(Globals.Shm, 1, 1, BlackPixel);
    for (size_t Index = 0; Index < Covers.size(); ++Index)
        Cover(Globals, Globals.Outputs[Index], Black, Covers[Index]);
    // The covers' sizes.
    wl_display_roundtrip(Display);
    if (Covers.front().Width == 0)
        Fail("the compositor gave the first output's cover no size");
    TCard Card;
    ShowCard(Globals, Covers.front(), Card);
    Run(Display, Card, Signals);
    // The compositor drops whatever the connection made once it closes.
    wl_display_disconnect(Display);
}
