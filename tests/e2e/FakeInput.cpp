// Gives KWin's seat input through KWin's own protocol for fake input, one command a run:
//   key        a press and release of A
//   move DX DY relative pointer motion
// KWin has neither the virtual keyboard nor the virtual pointer of the wlroots compositors.
#include "fake-input-client-protocol.h"

#include <wayland-client.h>

#include <linux/input-event-codes.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// Destroyed before the connection closes, so that nothing of the client's is left to leak.
struct TGlobals {
    ~TGlobals() {
        if (FakeInput)
            org_kde_kwin_fake_input_destroy(FakeInput);
        if (Registry)
            wl_registry_destroy(Registry);
    }

    wl_registry* Registry = nullptr;
    org_kde_kwin_fake_input* FakeInput = nullptr;
};

void Announced(void* Data, wl_registry* Registry, uint32_t Name, const char* Interface,
               uint32_t Version) {
    auto* Globals = static_cast<TGlobals*>(Data);
    // Keys came with version 4.
    if (std::strcmp(Interface, org_kde_kwin_fake_input_interface.name) == 0 && Version >= 4)
        Globals->FakeInput = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(Registry, Name, &org_kde_kwin_fake_input_interface, 4));
}

void Removed(void*, wl_registry*, uint32_t) {}

const wl_registry_listener RegistryListener{Announced, Removed};

// A key press and release, or else a pointer motion by DeltaX, DeltaY.
struct TCommand {
    bool Key = false;
    int DeltaX = 0;
    int DeltaY = 0;
};

bool ParseNumber(const char* Word, int& Number) {
    const char* const End = Word + std::strlen(Word);
    const auto [Stop, Error] = std::from_chars(Word, End, Number);
    return Error == std::errc() && Stop == End;
}

std::optional<TCommand> Parse(const std::vector<const char*>& Words) {
    TCommand Command;
    if (Words.size() == 1 && std::strcmp(Words[0], "key") == 0) {
        Command.Key = true;
        return Command;
    }
    if (Words.size() == 3 && std::strcmp(Words[0], "move") == 0 &&
        ParseNumber(Words[1], Command.DeltaX) && ParseNumber(Words[2], Command.DeltaY))
        return Command;
    return std::nullopt;
}

void Send(org_kde_kwin_fake_input* FakeInput, const TCommand& Command) {
    if (Command.Key) {
        org_kde_kwin_fake_input_keyboard_key(FakeInput, KEY_A, WL_KEYBOARD_KEY_STATE_PRESSED);
        org_kde_kwin_fake_input_keyboard_key(FakeInput, KEY_A, WL_KEYBOARD_KEY_STATE_RELEASED);
        return;
    }
    org_kde_kwin_fake_input_pointer_motion(FakeInput, wl_fixed_from_int(Command.DeltaX),
                                           wl_fixed_from_int(Command.DeltaY));
}

int Fail(const char* Message) {
    std::fprintf(stderr, "fake_input: %s\n", Message);
    return 1;
}

int Run(wl_display* Display, const TCommand& Command) {
    TGlobals Globals;
    Globals.Registry = wl_display_get_registry(Display);
    wl_registry_add_listener(Globals.Registry, &RegistryListener, &Globals);
    if (wl_display_roundtrip(Display) < 0)
        return Fail("the compositor closed the connection");
    if (!Globals.FakeInput)
        return Fail("the compositor offers no org_kde_kwin_fake_input of version 4");
    // KWin takes fake input only from a client that has said who it is.
    org_kde_kwin_fake_input_authenticate(Globals.FakeInput, "fake_input", "end-to-end tests");
    Send(Globals.FakeInput, Command);
    // Once the compositor has answered, it has taken everything sent before.
    return wl_display_roundtrip(Display) >= 0 ? 0 : Fail("the compositor refused the input");
}

} // namespace

int main(int argc, char* argv[]) {
    const std::optional<TCommand> Command = Parse(std::vector<const char*>(argv + 1, argv + argc));
    if (!Command) {
        std::fprintf(stderr, "usage: fake_input key | move DX DY\n");
        return 2;
    }
    wl_display* Display = wl_display_connect(nullptr);
    if (!Display)
        return Fail("cannot connect to the compositor");
    const int ExitCode = Run(Display, *Command);
    wl_display_disconnect(Display);
    return ExitCode;
}
