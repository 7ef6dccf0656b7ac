#pragma once

#include <string>

#include <sys/types.h>

// Named instance marks in the shape of the system's mutex calls. On Linux a mark is an flock on a
// per-user lock file named after the mutex; the kernel drops it when the process ends, so a crash
// leaves no stale mark. A handle is a file descriptor; 0 means none.
using HANDLE = int;

// Takes the mark Name for this process in one step, so that of two processes asking at once one
// alone gets it: its handle, or 0 when another process holds it. Raises an error naming the lock
// file, when the mark can be neither taken nor found held. The lock file names its holder's
// process.
HANDLE CreateMutexA(const std::string& Name);

// The process that holds the mark Name, as the lock file names it; 0 when none holds it.
pid_t MutexHolder(const std::string& Name);

// Gives the handle back, and with it the mark it holds.
void CloseHandle(HANDLE Handle);
