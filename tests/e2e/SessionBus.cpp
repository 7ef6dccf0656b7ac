/*
 * Starts a dbus-daemon in the foreground as a child process and returns only once its socket
 * exists in the folder, so that clients can be started next; otherwise it throws with the daemon's
 * error output.
 */
#include "SessionBus.h"

#include "tests/support/Eventually.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

TSessionBus::TSessionBus(const std::string& Folder) : FAddress("unix:path=" + Folder + "/bus") {
    FDaemon = std::make_unique<TChildProcess>(
        "dbus-daemon", std::vector<std::string>{"--session", "--nofork", "--address=" + FAddress},
        std::vector<std::string>{std::string("PATH=") + std::getenv("PATH")},
        TChildOptions{.WorkingFolder = {}, .CollectErrors = true});
    if (!Eventually([&] { return std::filesystem::exists(Folder + "/bus"); }))
        throw std::runtime_error("the session bus did not come:\n" + FDaemon->Errors());
}
