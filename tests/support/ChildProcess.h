#pragma once

#include <spawn.h>
#include <sys/types.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Where a child process runs and what becomes of its standard error and input.
struct TChildOptions {
    std::string WorkingFolder;  // empty: the tests' own
    bool CollectErrors = false; // otherwise it writes to the tests' standard error
    bool TakesInput = false;    // otherwise it reads the tests' standard input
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
    std::string Output();
    // What it wrote to its standard error so far, when that is collected.
    std::string Errors();
    // Writes Text to its standard input, when it takes input; false when the child no longer
    // reads it.
    bool Write(const std::string& Text);

private:
    // One of the child's output streams: the child writes into the pipe, the reader takes it out.
    struct TPipe {
        TPipe() = default;
        ~TPipe();
        TPipe(const TPipe&) = delete;
        TPipe& operator=(const TPipe&) = delete;

        // Makes the pipe the child's descriptor Target; false when no pipe could be made.
        bool Connect(posix_spawn_file_actions_t& Actions, int Target);
        // Once the child has started, only it holds the write end, so the pipe ends with it.
        void Started();
        // Appends what the pipe holds now to Text; closes the pipe at its end.
        void Drain(std::string& Text);

        int Read = -1;
        int Write = -1;
    };

    void Reap(int Options);
    // Runs on a thread of its own from the start to the end, so that a chatty child never blocks
    // on a full pipe: takes out what the child writes until both pipes end or the object goes.
    void ReadOutput();
    bool OutputEnded();
    std::string TextOf(const std::string& Text);

    pid_t FPid = -1;
    TPipe FOutput;
    TPipe FErrors;
    // Written to wake the reader when the object goes (a grandchild may hold the pipes open).
    TPipe FStop;
    // Its Write end is the tests' end of a socket that is the child's standard input, when it
    // takes input: a socket, unlike a pipe, says that the child is gone without a signal that
    // would end the tests.
    TPipe FInput;
    std::mutex FTextLock;
    std::string FOutputText;
    std::string FErrorText;
    std::thread FReader;
    std::optional<int> FStatus;
};
