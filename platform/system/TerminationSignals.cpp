#include "platform/system/TerminationSignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A session that ends hangs its programs up; they end as on a termination request.
constexpr std::array HandledSignals = {SIGTERM, SIGINT, SIGHUP};

// The write end of the pipe: a signal handler may do no more than write to it.
volatile sig_atomic_t WriteEnd = -1;

std::array<struct sigaction, HandledSignals.size()> PreviousActions;

void OnSignal(int) {
    // The write may change errno just before the interrupted code reads it.
    const int SavedErrno = errno;
    const char Byte = 1;
    [[maybe_unused]] const auto Written = write(WriteEnd, &Byte, 1);
    errno = SavedErrno;
}

} // namespace

TTerminationSignals::TTerminationSignals(QObject* Parent) : QObject(Parent) {
    if (pipe2(FPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    WriteEnd = FPipe[1];
    FNotifier = new QSocketNotifier(FPipe[0], QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &TTerminationSignals::Drain);

    struct sigaction Action = {};
    Action.sa_handler = OnSignal;
    sigemptyset(&Action.sa_mask);
    Action.sa_flags = SA_RESTART;
    for (size_t I = 0; I < HandledSignals.size(); ++I)
        sigaction(HandledSignals[I], &Action, &PreviousActions[I]);
}

TTerminationSignals::~TTerminationSignals() {
    if (FPipe[0] < 0)
        return;
    for (size_t I = 0; I < HandledSignals.size(); ++I)
        sigaction(HandledSignals[I], &PreviousActions[I], nullptr);
    WriteEnd = -1;
    delete FNotifier;
    close(FPipe[0]);
    close(FPipe[1]);
}

void TTerminationSignals::Drain() {
    char Bytes[16];
    // The read end does not block, so an empty pipe ends the loop; signals that piled up give one
    // Received.
    while (read(FPipe[0], Bytes, sizeof Bytes) > 0) {
    }
    emit Received();
}
