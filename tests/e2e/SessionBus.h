#pragma once

#include "tests/support/ChildProcess.h"

#include <memory>
#include <string>

// A session bus of a test's own, its socket in a folder of the test's, for a compositor that
// offers its services there.
class TSessionBus {
public:
    explicit TSessionBus(const std::string& Folder);

    // DBUS_SESSION_BUS_ADDRESS for the bus's clients.
    std::string Variable() const { return "DBUS_SESSION_BUS_ADDRESS=" + FAddress; }

private:
    std::string FAddress;
    std::unique_ptr<TChildProcess> FDaemon;
};
