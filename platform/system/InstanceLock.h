#pragma once

#include <string>

// Named instance marks in the shape of the system's mutex calls. On Linux a mark is an flock on a
// per-user lock file named after the mutex; the kernel drops it when the process ends, so a crash
// leaves no stale mark. A handle is a file descriptor; 0 means none.
using HANDLE = int;

// A handle when another process holds the mark Name, otherwise 0.
HANDLE OpenMutexA(const std::string& Name);

// Takes the mark Name for this process; 0 when another process holds it.
HANDLE CreateMutexA(const std::string& Name);

// Gives the handle back, and with it the mark it holds.
void CloseHandle(HANDLE Handle);
