#include "ProcessNamespace.h"

#include "tests/support/Eventually.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace {

// The first child of the process Pid once it runs Program; 0 before.
pid_t ChildRunning(pid_t Pid, const std::string& Program) {
    const std::string Id = std::to_string(Pid);
    std::ifstream Children("/proc/" + Id + "/task/" + Id + "/children");
    pid_t Child = 0;
    Children >> Child;
    std::ifstream Command("/proc/" + std::to_string(Child) + "/comm");
    std::string Name;
    return Child != 0 && std::getline(Command, Name) && Name == Program ? Child : 0;
}

} // namespace

TProcessNamespace::TProcessNamespace()
    : FUnshare(std::make_unique<TChildProcess>(
          "unshare",
          std::vector<std::string>{"--pid", "--fork", "--mount-proc", "--kill-child", "sleep",
                                   "infinity"},
          std::vector<std::string>{std::string("PATH=") + std::getenv("PATH")},
          TChildOptions{.WorkingFolder = {}, .CollectErrors = true})) {
    // The child mounts its own /proc before it becomes sleep; a program that entered earlier
    // would see the machine's.
    if (!Eventually([this] { return (FFirst = ChildRunning(FUnshare->Pid(), "sleep")) != 0; }))
        throw std::runtime_error("unshare made no process namespace: " + FUnshare->Errors());
}

std::vector<std::string> TProcessNamespace::Enter() const {
    return {"nsenter", "--target", std::to_string(FFirst), "--pid", "--mount", "--"};
}
