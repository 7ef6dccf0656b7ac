#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A program the tests start, with its own environment and its output collected. Destroying a
// process that still runs kills it.
class TChildProcess {
public:
    TChildProcess(const std::string& Program, const std::vector<std::string>& Arguments,
                  const std::vector<std::string>& Environment);
    ~TChildProcess();
    TChildProcess(const TChildProcess&) = delete;
    TChildProcess& operator=(const TChildProcess&) = delete;

    pid_t Pid() const { return FPid; }

    // The exit code once the process has ended within Bound; nothing while it still runs (or
    // when it was ended by a signal).
    std::optional<int> WaitForExit(std::chrono::milliseconds Bound);
    bool Running();
    void Signal(int Number);

    // What it wrote to its standard output so far.
    const std::string& Output();

private:
    void Reap(int Options);
    void ReadOutput();

    pid_t FPid = -1;
    int FOutput = -1;
    std::optional<int> FStatus;
    std::string FText;
};
