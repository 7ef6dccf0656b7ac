// A Wayland compositor of the tests' own, for what sway and weston cannot be made to do at a
// moment the tests choose: an output that goes, covers that the compositor closes, a connection
// that ends as its client starts. It draws nothing. It offers what the saver binds, tells on its
// standard output what its clients do, a line an event, and takes commands on its standard
// input, one a line:
//   remove-output N            output N goes, as one unplugged
//   close-layer-surfaces-of N  the layer surfaces on output N are closed
//   drop-client N              the connection of the Nth client to connect ends
// It ends on SIGTERM and at the end of its input.
//
// test_compositor --socket=NAME [--drop-after-first-roundtrip=N] WIDTHxHEIGHT...
//   NAME: the socket's, in XDG_RUNTIME_DIR; the outputs, side by side, numbered from 1.

#include "compositor/CompositorClients.h"
#include "compositor/CompositorOutput.h"
#include "compositor/CompositorSurface.h"
#include "compositor/LayerShell.h"
#include "compositor/Seat.h"
#include "compositor/Shm.h"
#include "compositor/Subsurface.h"
#include "compositor/Viewporter.h"

#include <wayland-server-core.h>

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct TOptions {
    std::string Socket;
    std::vector<TSize> Outputs;
    int DropAfterFirstRoundtrip = 0;
};

std::optional<TSize> SizeOf(const std::string& Text) {
    TSize Size;
    char Rest;
    if (std::sscanf(Text.c_str(), "%dx%d%c", &Size.Width, &Size.Height, &Rest) != 2 ||
        Size.Width <= 0 || Size.Height <= 0)
        return std::nullopt;
    return Size;
}

// The value of Argument when it is Option=VALUE.
std::optional<std::string> ValueOf(std::string_view Argument, std::string_view Option) {
    if (!Argument.starts_with(Option) || Argument.size() == Option.size() ||
        Argument[Option.size()] != '=')
        return std::nullopt;
    return std::string(Argument.substr(Option.size() + 1));
}

TOptions ReadOptions(const std::vector<std::string>& Arguments) {
    TOptions Options;
    for (const std::string& Argument : Arguments) {
        if (const auto Socket = ValueOf(Argument, "--socket"))
            Options.Socket = *Socket;
        else if (const auto Client = ValueOf(Argument, "--drop-after-first-roundtrip"))
            Options.DropAfterFirstRoundtrip = std::stoi(*Client);
        else if (const auto Size = SizeOf(Argument))
            Options.Outputs.push_back(*Size);
        else
            throw std::invalid_argument("unknown argument " + Argument);
    }
    if (Options.Socket.empty() || Options.Outputs.empty())
        throw std::invalid_argument("usage: test_compositor --socket=NAME "
                                    "[--drop-after-first-roundtrip=N] WIDTHxHEIGHT...");
    return Options;
}

struct TDisplayDestroy {
    void operator()(wl_display* Display) const { wl_display_destroy(Display); }
};

} // namespace

// The globals, the clients and the commands, on one event loop.
class TTestCompositor {
public:
    explicit TTestCompositor(const TOptions& Options);
    ~TTestCompositor();
    TTestCompositor(const TTestCompositor&) = delete;
    TTestCompositor& operator=(const TTestCompositor&) = delete;

    void Run();

private:
    static int ReadCommands(int Fd, uint32_t Mask, void* Data);
    static int Stop(int Signal, void* Data);
    void RunCommands(std::string_view Text);
    void RunCommand(const std::string& Line);
    // The commands, each with the number it is given; false when that number names nothing.
    bool RemoveOutput(int Number);
    bool CloseLayerSurfacesOf(int Number);
    bool DropClient(int Number);

    // First, so that it goes last, after everything that lives on it.
    std::unique_ptr<wl_display, TDisplayDestroy> FDisplay;
    std::vector<std::unique_ptr<TCompositorOutput>> FOutputs;
    TLayerShell FLayerShell;
    TCompositorClients FClients;
    wl_event_source* FCommands = nullptr;
    wl_event_source* FTermination = nullptr;
    // What came of a command line not yet ended.
    std::string FLine;
    bool FRunning = true;
};

TTestCompositor::TTestCompositor(const TOptions& Options)
    : FDisplay(wl_display_create()), FLayerShell(FDisplay.get()),
      FClients(FDisplay.get(), Options.DropAfterFirstRoundtrip) {
    wl_display* Display = FDisplay.get();
    if (wl_display_add_socket(Display, Options.Socket.c_str()) != 0)
        throw std::runtime_error("cannot make the socket " + Options.Socket);
    int32_t X = 0;
    for (const TSize Size : Options.Outputs) {
        FOutputs.push_back(std::make_unique<TCompositorOutput>(
            Display, static_cast<int>(FOutputs.size()) + 1, Size, X));
        X += Size.Width;
    }
    TCompositorSurface::Offer(Display);
    TSubsurface::Offer(Display);
    OfferShm(Display);
    OfferViewporter(Display);
    OfferSeat(Display);
    wl_event_loop* Loop = wl_display_get_event_loop(Display);
    FCommands = wl_event_loop_add_fd(Loop, STDIN_FILENO, WL_EVENT_READABLE, ReadCommands, this);
    FTermination = wl_event_loop_add_signal(Loop, SIGTERM, Stop, this);
}

// The clients go while what their objects name is still there.
TTestCompositor::~TTestCompositor() {
    wl_event_source_remove(FTermination);
    wl_event_source_remove(FCommands);
    wl_display_destroy_clients(FDisplay.get());
}

// Requests and commands are done in turns: what the clients are sent goes out after each, and a
// client due to be dropped goes once it has all of it.
void TTestCompositor::Run() {
    wl_event_loop* Loop = wl_display_get_event_loop(FDisplay.get());
    while (FRunning) {
        wl_display_flush_clients(FDisplay.get());
        FClients.DropDue();
        if (wl_event_loop_dispatch(Loop, -1) < 0 && errno != EINTR)
            throw std::runtime_error("the event loop failed");
    }
}

int TTestCompositor::ReadCommands(int Fd, uint32_t, void* Data) {
    auto* Self = static_cast<TTestCompositor*>(Data);
    char Buffer[4096];
    const ssize_t Count = read(Fd, Buffer, sizeof Buffer);
    if (Count <= 0)
        Self->FRunning = false;
    else
        Self->RunCommands(std::string_view(Buffer, Count));
    return 0;
}

int TTestCompositor::Stop(int, void* Data) {
    static_cast<TTestCompositor*>(Data)->FRunning = false;
    return 0;
}

// The commands that come in one read are all done before the clients hear of any.
void TTestCompositor::RunCommands(std::string_view Text) {
    for (const char Character : Text) {
        if (Character != '\n') {
            FLine += Character;
            continue;
        }
        RunCommand(FLine);
        FLine.clear();
    }
}

void TTestCompositor::RunCommand(const std::string& Line) {
    using TCommand = bool (TTestCompositor::*)(int);
    static const std::map<std::string, TCommand> Commands = {
        {"remove-output", &TTestCompositor::RemoveOutput},
        {"close-layer-surfaces-of", &TTestCompositor::CloseLayerSurfacesOf},
        {"drop-client", &TTestCompositor::DropClient},
    };
    std::istringstream Words(Line);
    std::string Name;
    int Number = 0;
    Words >> Name >> Number;
    const auto Found = Commands.find(Name);
    if (!Words || Found == Commands.end() || !(this->*Found->second)(Number))
        std::cerr << "test_compositor: cannot do \"" << Line << "\"\n";
}

bool TTestCompositor::RemoveOutput(int Number) {
    if (Number < 1 || Number > static_cast<int>(FOutputs.size()) || FOutputs[Number - 1]->Removed())
        return false;
    FOutputs[Number - 1]->Remove();
    return true;
}

bool TTestCompositor::CloseLayerSurfacesOf(int Number) {
    FLayerShell.CloseSurfacesOf(Number);
    return true;
}

bool TTestCompositor::DropClient(int Number) {
    return FClients.Drop(Number);
}

int main(int argc, char* argv[]) {
    // The tests may be gone before it: their end of the output is no reason to die early.
    signal(SIGPIPE, SIG_IGN);
    try {
        TTestCompositor(ReadOptions({argv + 1, argv + argc})).Run();
    } catch (const std::exception& Error) {
        std::cerr << "test_compositor: " << Error.what() << '\n';
        return 1;
    }
    return 0;
}
