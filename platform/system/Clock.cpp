/*
 * Builds both functions on std::chrono; the cast to 32 bits makes the tick count start again at 0
 * after about 49.7 days.
 */
#include "platform/system/Clock.h"

#include <chrono>
#include <thread>

uint32_t GetTickCount() {
    const auto SinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(SinceStart).count());
}

void Sleep(uint32_t Milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(Milliseconds));
}
