#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

// What /proc tells of other processes, for tests of programs that others start.

// The line of /proc/PID/status that begins with Name, such as "State:"; empty once it has gone.
std::string StatusLine(pid_t Pid, const std::string& Name);
// The running processes whose program file is Program.
std::vector<pid_t> EveryProcessOf(const std::filesystem::path& Program);
// The running processes whose program file is Program, without their children: where no session
// bus runs, Qt forks a bus launcher from the saver, which runs the saver's program file for a
// moment before it starts the launcher.
std::vector<pid_t> ProcessesOf(const std::filesystem::path& Program);
// The user the process runs as; -1 once it has gone.
uid_t OwnerOf(pid_t Pid);
// The running processes that Parent started.
std::vector<pid_t> ChildrenOf(pid_t Parent);
// The arguments the process runs with, after its program; empty once it has gone.
std::vector<std::string> ArgumentsOf(pid_t Pid);
