#pragma once

#include <future>

// Reads what the saver's first card waits for longest, the master list and the system's font
// configuration, each on a thread of its own, while the windowing framework starts and the black
// screen shows. The framework's first window may start its D-Bus thread, which forks a bus
// launcher where no session bus is given: glibc's fork leaves the allocator usable in the child,
// which only execs the launcher, so the readings may go on across it.
class TReadAhead {
public:
    TReadAhead();

    // Waits for both readings to end; at once once they have. A reading that fails is dropped:
    // the deck meets the same error at its first use, where the saver reports it.
    void Wait() const;

private:
    std::future<void> FFontConfiguration;
    std::future<void> FMasterList;
};
