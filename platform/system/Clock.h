#pragma once

#include <cstdint>

// Milliseconds on a monotonic clock; wraps around like the system's 32-bit tick count.
uint32_t GetTickCount();

// Blocks the calling thread for Milliseconds.
void Sleep(uint32_t Milliseconds);
