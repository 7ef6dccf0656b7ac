#pragma once

#include <future>

// Reads what the saver's first card waits for longest, the master list and the system's font
// configuration, each on a thread of its own, while the windowing framework starts. Wait before
// the framework shows a window: the first window starts the framework's D-Bus thread, which may
// fork a bus launcher, and no other thread may be allocating across a fork.
class TReadAhead {
public:
    TReadAhead();

    // Waits for both readings to end. A reading that fails is dropped: the deck meets the same
    // error at its first use, where the saver reports it.
    void Wait() const;

private:
    std::future<void> FFontConfiguration;
    std::future<void> FMasterList;
};
