/*
 * Starts a program with its standard output sent into a pipe and polls it from the calling thread.
 * Every check for its end goes through Reap, which keeps the exit status. ReadOutput moves what
 * the pipe holds into the text that Output returns.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace {

std::vector<char*> CStrings(const std::vector<std::string>& Texts) {
    std::vector<char*> Pointers;
    for (const std::string& Text : Texts)
        Pointers.push_back(const_cast<char*>(Text.c_str()));
    // The null ends the list for posix_spawnp; the pointers borrow from Texts, which must outlive
    // them.
    Pointers.push_back(nullptr);
    return Pointers;
}

} // namespace

TChildProcess::TChildProcess(const std::string& Program, const std::vector<std::string>& Arguments,
                             const std::vector<std::string>& Environment) {
    int Pipe[2];
    // The child inherits neither pipe end, only the copy dup2 makes, which lacks the close-on-exec
    // flag.
    if (pipe2(Pipe, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], STDOUT_FILENO);
    std::vector<std::string> Argv{Program};
    Argv.insert(Argv.end(), Arguments.begin(), Arguments.end());
    const int Error = posix_spawnp(&FPid, Program.c_str(), &Actions, nullptr, CStrings(Argv).data(),
                                   CStrings(Environment).data());
    posix_spawn_file_actions_destroy(&Actions);
    close(Pipe[1]);
    FOutput = Pipe[0];
    // Without this, ReadOutput would block on an empty pipe while the child runs.
    fcntl(FOutput, F_SETFL, O_NONBLOCK);
    if (Error != 0)
        throw std::runtime_error("cannot start " + Program);
}

TChildProcess::~TChildProcess() {
    if (Running()) {
        kill(FPid, SIGKILL);
        Reap(0);
    }
    close(FOutput);
}

void TChildProcess::Reap(int Options) {
    int Status = 0;
    // With WNOHANG, waitpid gives 0 for a running child, so FStatus stays empty; once set, the
    // reaped process is not waited for again.
    if (!FStatus && waitpid(FPid, &Status, Options) == FPid)
        FStatus = Status;
}

std::optional<int> TChildProcess::WaitForExit(std::chrono::milliseconds Bound) {
    const auto Deadline = std::chrono::steady_clock::now() + Bound;
    while (Running() && std::chrono::steady_clock::now() < Deadline) {
        // A child blocked on a full pipe would never exit, so the pipe is drained while waiting.
        ReadOutput();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!FStatus || !WIFEXITED(*FStatus))
        return std::nullopt;
    return WEXITSTATUS(*FStatus);
}

bool TChildProcess::Running() {
    Reap(WNOHANG);
    return !FStatus;
}

void TChildProcess::Signal(int Number) {
    kill(FPid, Number);
}

void TChildProcess::ReadOutput() {
    char Buffer[4096];
    ssize_t Count;
    while ((Count = read(FOutput, Buffer, sizeof Buffer)) > 0)
        FText.append(Buffer, Count);
}

const std::string& TChildProcess::Output() {
    ReadOutput();
    return FText;
}
