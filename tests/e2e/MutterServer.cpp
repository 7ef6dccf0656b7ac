/*
 * Runs a headless mutter on its own session bus and types into it with mutter_input over that bus.
 * The constructor returns only once a key went through, so the session has had input by then.
 */
#include "MutterServer.h"

#include "tests/support/Eventually.h"

#include <stdexcept>

TMutterServer::TMutterServer(int Width, int Height) : TWaylandServer(false) {
    // Comes before Start, because mutter's environment takes the bus's variable.
    FBus = std::make_unique<TSessionBus>(Folder());
    Start("mutter",
          {"--headless", "--virtual-monitor", std::to_string(Width) + "x" + std::to_string(Height),
           "--wayland", "--no-x11", "--wayland-display", SocketName},
          {"HOME=" + Folder(), FBus->Variable()});
    // The remote desktop comes a while after the socket.
    if (!Eventually([this] { return RunClient(MUTTER_INPUT, {"key"}).ExitCode == 0; }))
        throw std::runtime_error("mutter took no input:\n" + Log());
}

std::vector<std::string> TMutterServer::ClientEnvironment() const {
    std::vector<std::string> Environment = TWaylandServer::ClientEnvironment();
    Environment.push_back(FBus->Variable());
    return Environment;
}

void TMutterServer::PressKey() const {
    // Exit code 0 means mutter accepted both press and release.
    const TToolRun Run = RunClient(MUTTER_INPUT, {"key"});
    if (Run.ExitCode != 0)
        throw std::runtime_error("mutter_input failed: " + Run.Err);
}
