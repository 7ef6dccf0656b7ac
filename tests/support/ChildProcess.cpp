/*
 * Starts a program with posix_spawnp and gathers what it writes while the tests carry on. The
 * constructor wires pipes, and on request a socket, to the child's standard streams, spawns it,
 * and then starts a reader thread that moves text from the pipes into two strings. FTextLock
 * guards those strings and the closing of the read ends, as both the reader and the test's thread
 * look at them. The exit status is fetched by polling waitpid, and the destructor ends the child
 * before it stops and joins the reader.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

// The pointers borrow from Texts, which has to outlive their use; the closing null marks the end
// of the list for posix_spawnp.
std::vector<char*> CStrings(const std::vector<std::string>& Texts) {
    std::vector<char*> Pointers;
    for (const std::string& Text : Texts)
        Pointers.push_back(const_cast<char*>(Text.c_str()));
    Pointers.push_back(nullptr);
    return Pointers;
}

// A child built with the sanitizers reports by the same settings (and suppressions) as the tests
// that start it.
std::vector<std::string> WithSanitizerSettings(std::vector<std::string> Environment) {
    for (const char* Name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (const char* Value = std::getenv(Name))
            Environment.push_back(std::string(Name) + "=" + Value);
    return Environment;
}

void Close(int& Fd) {
    if (Fd >= 0)
        close(Fd);
    Fd = -1;
}

// The child's end of a socket made its standard input; -1 when none could be made.
int ConnectInput(posix_spawn_file_actions_t& Actions, int& TestsEnd) {
    int Ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, Ends) != 0)
        return -1;
    // TestsEnd now belongs to the caller's pipe object, while the returned end is the caller's to
    // close after the spawn. Both close on exec, but the copy made at standard input stays open in
    // the child.
    TestsEnd = Ends[0];
    posix_spawn_file_actions_adddup2(&Actions, Ends[1], STDIN_FILENO);
    return Ends[1];
}

} // namespace

TChildProcess::TPipe::~TPipe() {
    Close(Read);
    Close(Write);
}

bool TChildProcess::TPipe::Connect(posix_spawn_file_actions_t& Actions, int Target) {
    int Ends[2];
    if (pipe2(Ends, O_CLOEXEC) != 0)
        return false;
    Read = Ends[0];
    Write = Ends[1];
    // Only the tests' end is non-blocking, so that Drain can read until nothing is left and return
    // instead of waiting with the lock held.
    fcntl(Read, F_SETFL, O_NONBLOCK);
    posix_spawn_file_actions_adddup2(&Actions, Write, Target);
    return true;
}

void TChildProcess::TPipe::Started() {
    Close(Write);
}

void TChildProcess::TPipe::Drain(std::string& Text) {
    char Buffer[4096];
    while (Read >= 0) {
        const ssize_t Count = read(Read, Buffer, sizeof Buffer);
        if (Count < 0)
            return; // nothing more for now
        if (Count == 0)
            Close(Read); // the child closed its end
        else
            Text.append(Buffer, Count);
    }
}

TChildProcess::TChildProcess(const std::string& Program, const std::vector<std::string>& Arguments,
                             const std::vector<std::string>& Environment,
                             const TChildOptions& Options) {
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    bool Connected = FOutput.Connect(Actions, STDOUT_FILENO);
    if (Options.CollectErrors)
        Connected = Connected && FErrors.Connect(Actions, STDERR_FILENO);
    int ChildsInput = Options.TakesInput ? ConnectInput(Actions, FInput.Write) : -1;
    Connected = Connected && (!Options.TakesInput || ChildsInput >= 0);
    if (!Options.WorkingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&Actions, Options.WorkingFolder.c_str());
    std::vector<std::string> Argv{Program};
    Argv.insert(Argv.end(), Arguments.begin(), Arguments.end());
    const std::vector<std::string> ChildEnvironment = WithSanitizerSettings(Environment);
    const int Error = Connected
                          ? posix_spawnp(&FPid, Program.c_str(), &Actions, nullptr,
                                         CStrings(Argv).data(), CStrings(ChildEnvironment).data())
                          : -1;
    posix_spawn_file_actions_destroy(&Actions);
    // If the tests kept this end open, the socket would still have a reader after the child's
    // death and Write could not notice it.
    Close(ChildsInput);
    if (Error != 0)
        throw std::runtime_error("cannot start " + Program);
    FOutput.Started();
    FErrors.Started();
    int Stop[2];
    if (pipe2(Stop, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    FStop.Read = Stop[0];
    FStop.Write = Stop[1];
    FReader = std::thread(&TChildProcess::ReadOutput, this);
}

TChildProcess::~TChildProcess() {
    if (Running()) {
        kill(FPid, SIGKILL);
        Reap(0);
    }
    // Closing the write end raises a hang-up on FStop.Read, which wakes the reader from its
    // endless poll; without it the join could wait forever.
    Close(FStop.Write);
    FReader.join();
}

void TChildProcess::ReadOutput() {
    while (FOutput.Read >= 0 || FErrors.Read >= 0) {
        // Closed pipes have a negative descriptor, which poll skips.
        pollfd Pipes[] = {
            {FOutput.Read, POLLIN, 0}, {FErrors.Read, POLLIN, 0}, {FStop.Read, POLLIN, 0}};
        if (poll(Pipes, 3, -1) < 0 || Pipes[2].revents)
            return;
        const std::lock_guard<std::mutex> Lock(FTextLock);
        FOutput.Drain(FOutputText);
        FErrors.Drain(FErrorText);
    }
}

void TChildProcess::Reap(int Options) {
    int Status = 0;
    // Once the status is stored, waitpid is not called again, since a reaped process's number may
    // be given to another.
    if (!FStatus && waitpid(FPid, &Status, Options) == FPid)
        FStatus = Status;
}

std::optional<int> TChildProcess::WaitForExit(std::chrono::milliseconds Bound) {
    const auto Deadline = std::chrono::steady_clock::now() + Bound;
    while (Running() && std::chrono::steady_clock::now() < Deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!FStatus || !WIFEXITED(*FStatus))
        return std::nullopt;
    // What it wrote just before its end is read too, unless others hold the pipes open still.
    for (int Turn = 0; Turn < 50 && !OutputEnded(); ++Turn)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return WEXITSTATUS(*FStatus);
}

bool TChildProcess::Running() {
    Reap(WNOHANG);
    return !FStatus;
}

void TChildProcess::Signal(int Number) {
    kill(FPid, Number);
}

bool TChildProcess::OutputEnded() {
    const std::lock_guard<std::mutex> Lock(FTextLock);
    return FOutput.Read < 0 && FErrors.Read < 0;
}

std::string TChildProcess::TextOf(const std::string& Text) {
    const std::lock_guard<std::mutex> Lock(FTextLock);
    // The copy is made before the lock is released, so the reader cannot append halfway through
    // it.
    return Text;
}

std::string TChildProcess::Output() {
    return TextOf(FOutputText);
}

std::string TChildProcess::Errors() {
    return TextOf(FErrorText);
}

bool TChildProcess::Write(const std::string& Text) {
    for (size_t Sent = 0; Sent < Text.size();) {
        const ssize_t Count =
            send(FInput.Write, Text.data() + Sent, Text.size() - Sent, MSG_NOSIGNAL);
        if (Count < 0)
            return false;
        // The socket may take only part: if 4 of 10 bytes go, the next turn sends 6 from offset 4.
        Sent += Count;
    }
    return true;
}
