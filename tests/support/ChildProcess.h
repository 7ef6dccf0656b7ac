#pragma once

#include <spawn.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// Where a child process runs and what becomes of its standard error.
struct TChildOptions {
    std::string WorkingFolder;  // empty: the tests' own
    bool CollectErrors = false; // otherwise it writes to the tests' standard error
};

// A program the tests start, with its own environment (and the sanitizer settings the tests run
// under) and its output collected. Every wait for it is bounded, and destroying a process that
// still runs kills it.
class TChildProcess {
public:
    TChildProcess(const std::string& Program, const std::vector<std::string>& Arguments,
                  const std::vector<std::string>& Environment, const TChildOptions& Options = {});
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
    // What it wrote to its standard error so far, when that is collected.
    const std::string& Errors();

private:
    // One of the child's output streams: the child writes into the pipe, the tests read from it
    // without blocking.
    struct TPipe {
        TPipe() = default;
        ~TPipe();
        TPipe(const TPipe&) = delete;
        TPipe& operator=(const TPipe&) = delete;

        // Makes the pipe the child's descriptor Target; false when no pipe could be made.
        bool Connect(posix_spawn_file_actions_t& Actions, int Target);
        // Once the child has started, only it holds the write end, so the pipe ends with it.
        void Started();
        // Reads what the pipe holds now.
        void Drain();

        int Read = -1;
        int Write = -1;
        std::string Text;
    };

    void Reap(int Options);
    // Reads what the child writes during at most Bound.
    void AwaitOutput(std::chrono::milliseconds Bound);

    pid_t FPid = -1;
    TPipe FOutput;
    TPipe FErrors;
    std::optional<int> FStatus;
};
