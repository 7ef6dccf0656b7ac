#pragma once

#include <chrono>
#include <functional>
#include <thread>

// Whether Holds holds now or within Bound of time passed, looking again every 100 ms: for the
// state of other processes and of the X server, which send the tests no notice of their changes.
// A slow Holds takes its time out of the bound.
inline bool Eventually(const std::function<bool()>& Holds,
                       std::chrono::milliseconds Bound = std::chrono::seconds(10)) {
    using namespace std::chrono_literals;
    const auto Deadline = std::chrono::steady_clock::now() + Bound;
    while (std::chrono::steady_clock::now() < Deadline) {
        if (Holds())
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return Holds();
}
