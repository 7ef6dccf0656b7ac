// Works the compositor's pointer through a pointer device of its own, one command a run:
//   move DX DY               relative motion
//   moveto X Y WIDTH HEIGHT  to X, Y of an area of that size laid over all outputs
//   button                   a left click
//   hold                     keeps the device until the compositor goes; says "ready" once the
//                            seat has it
// A compositor drops a device's capability from the seat when the device goes, so a client that
// binds its pointer only once a run's device has come misses what that run sends: a test holds a
// device while its client starts.
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <linux/input-event-codes.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class TAction { Move, MoveTo, Button, Hold };

struct TCommand {
    TAction Action;
    std::vector<int> Numbers;
};

// Destroyed before the connection closes, so that nothing of the client's is left to leak.
struct TGlobals {
    ~TGlobals() {
        if (Manager)
            zwlr_virtual_pointer_manager_v1_destroy(Manager);
        if (Seat)
            wl_seat_destroy(Seat);
        if (Registry)
            wl_registry_destroy(Registry);
    }

    wl_registry* Registry = nullptr;
    wl_seat* Seat = nullptr;
    zwlr_virtual_pointer_manager_v1* Manager = nullptr;
};

bool ParseNumber(const std::string& Word, int& Number) {
    const char* const End = Word.data() + Word.size();
    const auto [Stop, Error] = std::from_chars(Word.data(), End, Number);
    return Error == std::errc() && Stop == End;
}

std::optional<TCommand> Parse(const std::vector<std::string>& Words) {
    struct TSyntax {
        const char* Name;
        TAction Action;
        size_t Numbers;
    };
    static const TSyntax Syntaxes[] = {{"move", TAction::Move, 2},
                                       {"moveto", TAction::MoveTo, 4},
                                       {"button", TAction::Button, 0},
                                       {"hold", TAction::Hold, 0}};
    for (const TSyntax& Syntax : Syntaxes) {
        if (Words.size() != Syntax.Numbers + 1 || Words[0] != Syntax.Name)
            continue;
        TCommand Command{Syntax.Action, std::vector<int>(Syntax.Numbers)};
        for (size_t Index = 0; Index < Syntax.Numbers; ++Index)
            if (!ParseNumber(Words[Index + 1], Command.Numbers[Index]))
                return std::nullopt;
        return Command;
    }
    return std::nullopt;
}

void Announced(void* Data, wl_registry* Registry, uint32_t Name, const char* Interface, uint32_t) {
    auto* Globals = static_cast<TGlobals*>(Data);
    if (std::strcmp(Interface, wl_seat_interface.name) == 0 && !Globals->Seat)
        Globals->Seat =
            static_cast<wl_seat*>(wl_registry_bind(Registry, Name, &wl_seat_interface, 1));
    else if (std::strcmp(Interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        Globals->Manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(Registry, Name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}

void Removed(void*, wl_registry*, uint32_t) {}

const wl_registry_listener RegistryListener{Announced, Removed};

// Milliseconds of the monotonic clock, as input events carry them.
uint32_t Now() {
    timespec Time;
    clock_gettime(CLOCK_MONOTONIC, &Time);
    return static_cast<uint32_t>(Time.tv_sec * 1000 + Time.tv_nsec / 1000000);
}

void Send(zwlr_virtual_pointer_v1* Pointer, const TCommand& Command) {
    const std::vector<int>& Numbers = Command.Numbers;
    switch (Command.Action) {
    case TAction::Move:
        zwlr_virtual_pointer_v1_motion(Pointer, Now(), wl_fixed_from_int(Numbers[0]),
                                       wl_fixed_from_int(Numbers[1]));
        break;
    case TAction::MoveTo:
        zwlr_virtual_pointer_v1_motion_absolute(Pointer, Now(), Numbers[0], Numbers[1], Numbers[2],
                                                Numbers[3]);
        break;
    case TAction::Button:
        zwlr_virtual_pointer_v1_button(Pointer, Now(), BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
        zwlr_virtual_pointer_v1_frame(Pointer);
        zwlr_virtual_pointer_v1_button(Pointer, Now(), BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
        break;
    case TAction::Hold:
        return;
    }
    zwlr_virtual_pointer_v1_frame(Pointer);
}

int Fail(const char* Message) {
    std::fprintf(stderr, "virtual_pointer: %s\n", Message);
    return 1;
}

int Run(wl_display* Display, const TCommand& Command) {
    TGlobals Globals;
    Globals.Registry = wl_display_get_registry(Display);
    wl_registry_add_listener(Globals.Registry, &RegistryListener, &Globals);
    if (wl_display_roundtrip(Display) < 0)
        return Fail("the compositor closed the connection");
    if (!Globals.Manager)
        return Fail("the compositor offers no zwlr_virtual_pointer_manager_v1");
    zwlr_virtual_pointer_v1* Pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(Globals.Manager, Globals.Seat);
    Send(Pointer, Command);
    // Once the compositor has answered, it has taken everything sent before.
    const bool Taken = wl_display_roundtrip(Display) >= 0;
    if (Taken && Command.Action == TAction::Hold) {
        std::puts("ready");
        std::fflush(stdout);
        while (wl_display_dispatch(Display) >= 0) {
        }
    }
    zwlr_virtual_pointer_v1_destroy(Pointer);
    return Taken ? 0 : Fail("the compositor refused the pointer");
}

} // namespace

int main(int argc, char* argv[]) {
    const std::optional<TCommand> Command = Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!Command) {
        std::fprintf(stderr, "usage: virtual_pointer move DX DY | moveto X Y WIDTH HEIGHT | "
                             "button | hold\n");
        return 2;
    }
    wl_display* Display = wl_display_connect(nullptr);
    if (!Display)
        return Fail("cannot connect to the compositor");
    const int ExitCode = Run(Display, *Command);
    wl_display_disconnect(Display);
    return ExitCode;
}
