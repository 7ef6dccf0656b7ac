#pragma once

#include <chrono>
#include <functional>
#include <thread>

// Whether Holds holds now or within Bound, looking again every 100 ms: for the state of other
// processes and of the X server, which send the tests no notice of their changes.
inline bool Eventually(const std::function<bool()>& Holds,
                       std::chrono::milliseconds Bound = std::chrono::seconds(10)) {
    using namespace std::chrono_literals;
    for (auto Waited = 0ms; Waited < Bound; Waited += 100ms) {
        if (Holds())
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return Holds();
}
