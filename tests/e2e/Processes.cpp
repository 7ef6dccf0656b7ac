/*
 * Answers questions about running processes by reading /proc afresh on each call, with no state
 * kept. Parent lookups go through the text of a process's status file, program lookups through its
 * exe link. A process may end between two reads, so a failed read gives an empty or marker value.
 */
#include "Processes.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

namespace {

pid_t ParentOf(pid_t Pid) {
    // Skips the five characters of "PPid:"; stoi passes over the tab, so "PPid:\t12" gives 12.
    const std::string Line = StatusLine(Pid, "PPid:");
    return Line.empty() ? 0 : std::stoi(Line.substr(5));
}

} // namespace

std::string StatusLine(pid_t Pid, const std::string& Name) {
    std::ifstream Status("/proc/" + std::to_string(Pid) + "/status");
    // Matches by prefix, so Name needs its colon to exclude longer field names.
    for (std::string Line; std::getline(Status, Line);)
        if (Line.starts_with(Name))
            return Line;
    return {};
}

std::vector<pid_t> EveryProcessOf(const std::filesystem::path& Program) {
    std::vector<pid_t> Pids;
    for (const auto& Entry : std::filesystem::directory_iterator("/proc")) {
        std::error_code Error;
        // With Error passed, an entry without a readable link gives an empty path instead of
        // throwing.
        if (std::filesystem::read_symlink(Entry.path() / "exe", Error) == Program)
            Pids.push_back(std::stoi(Entry.path().filename()));
    }
    return Pids;
}

std::vector<pid_t> ProcessesOf(const std::filesystem::path& Program) {
    std::vector<pid_t> Pids = EveryProcessOf(Program);
    std::erase_if(Pids, [&](pid_t Pid) { return std::ranges::count(Pids, ParentOf(Pid)) > 0; });
    return Pids;
}

uid_t OwnerOf(pid_t Pid) {
    struct stat Status {};
    return stat(("/proc/" + std::to_string(Pid)).c_str(), &Status) == 0 ? Status.st_uid : uid_t(-1);
}

std::vector<pid_t> ChildrenOf(pid_t Parent) {
    std::vector<pid_t> Pids;
    for (const auto& Entry : std::filesystem::directory_iterator("/proc")) {
        const std::string Name = Entry.path().filename();
        // Digits are checked first because stoi throws on names such as "self".
        if (std::ranges::all_of(Name, [](char Digit) { return Digit >= '0' && Digit <= '9'; }) &&
            ParentOf(std::stoi(Name)) == Parent)
            Pids.push_back(std::stoi(Name));
    }
    return Pids;
}

std::vector<std::string> ArgumentsOf(pid_t Pid) {
    std::ifstream CommandLine("/proc/" + std::to_string(Pid) + "/cmdline");
    std::vector<std::string> Arguments;
    for (std::string Argument; std::getline(CommandLine, Argument, '\0');)
        Arguments.push_back(Argument);
    // An ended process leaves the list empty, and erasing begin() would then be undefined.
    if (!Arguments.empty())
        Arguments.erase(Arguments.begin());
    return Arguments;
}
