#pragma once

#include "SessionBus.h"
#include "WaylandServer.h"

#include <memory>
#include <string>
#include <vector>

// A headless mutter of the test's own (the compositor of GNOME) on one virtual monitor, without
// Xwayland, with a session bus of its own for its services: the idle monitor, and the remote
// desktop that gives it input. Without GNOME's shell it shows no screenshot: its screen cast
// goes through PipeWire.
class TMutterServer : public TWaylandServer {
public:
    explicit TMutterServer(int Width = 1280, int Height = 800);

    // Adds the session bus.
    std::vector<std::string> ClientEnvironment() const override;
    // Presses and releases a key, as a remote desktop's user does.
    void PressKey() const;

private:
    std::unique_ptr<TSessionBus> FBus;
};
