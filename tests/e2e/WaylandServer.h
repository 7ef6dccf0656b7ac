#pragma once

#include "tests/support/ChildProcess.h"
#include "tests/support/ToolRun.h"

#include <QImage>

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

// Under the address sanitizer, the leak reports of a program on Qt's Wayland platform unwind their
// stacks in full, past libwayland, which has no frame pointers, into Qt's frames that the leak
// suppressions name: the variable for its environment, none without the sanitizer.
std::vector<std::string> FullLeakStacks();

// A Wayland compositor of a test's own, in a runtime folder of its own that goes with it. A
// compositor that refuses to run as root runs as nobody when the tests run as root; root can
// still connect to its socket.
class TWaylandServer {
public:
    virtual ~TWaylandServer();
    TWaylandServer(const TWaylandServer&) = delete;
    TWaylandServer& operator=(const TWaylandServer&) = delete;

    // What a client needs to reach the compositor. WAYLAND_DISPLAY is the socket's full path, so
    // the client's XDG_RUNTIME_DIR is a folder of the client's own (this one, or another).
    virtual std::vector<std::string> ClientEnvironment() const;
    // Runs Program with the client environment in WorkingFolder (empty: the tests' own) and waits
    // up to Bound for its end; exit code -1 when it did not end.
    TToolRun RunClient(const std::string& Program, const std::vector<std::string>& Arguments,
                       const std::string& WorkingFolder = {},
                       std::chrono::seconds Bound = std::chrono::seconds(10)) const;

    pid_t Pid() const { return FServer->Pid(); }
    // The user the compositor runs as, and with it the programs it starts.
    uid_t User() const;
    // What the compositor and the programs it started wrote to standard error so far.
    std::string Log() const { return FServer->Errors(); }
    // Stops the compositor under its clients: SIGTERM, and SIGKILL when that does not end it.
    void Kill();

protected:
    // The socket's name in the runtime folder: sway takes the first free one after wayland-0,
    // weston is told it.
    static constexpr const char* SocketName = "wayland-1";

    explicit TWaylandServer(bool RefusesRoot);

    const std::string& Folder() const { return FFolder; }
    // Starts the compositor with Environment added to its own and waits for its socket. A PATH
    // in Environment stands for the tests' own. Enter, when given, starts it in a process
    // namespace (TProcessNamespace::Enter), whose end stops it: Kill reaches only nsenter then.
    // One that TakesInput reads what Process().Write sends.
    void Start(const std::string& Program, std::vector<std::string> Arguments,
               std::vector<std::string> Environment, std::vector<std::string> Enter = {},
               bool TakesInput = false);
    TChildProcess& Process() const { return *FServer; }
    // Waits up to 10 s for the compositor to make Path; throws with its errors when it does not.
    void WaitFor(const std::string& Path);
    // The PNG picture that Program writes into an empty working folder; null when it fails.
    QImage ShotBy(const std::string& Program, const std::vector<std::string>& Arguments) const;

private:
    bool FAsNobody;
    std::string FFolder;
    std::unique_ptr<TChildProcess> FServer;
};
