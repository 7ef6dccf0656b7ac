#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Whole-file reading and writing of the data layer's texts; the bytes pass unchanged.

// How much of one kind of file the program reads at most, and how its message says so:
// {1048576, "preferences take"} gives "config.xml: the file is N bytes long; preferences take at
// most 1048576 bytes".
struct TReadLimit {
    std::uintmax_t MaxSize;
    const char* Takes;
};

// The whole content of the plain file FileName. The file is opened once, without blocking, and the
// open file is what is looked at, so that a folder, a pipe or a device of that name can neither
// keep the reader waiting nor flood it: those, and a file that cannot be opened or read, raise
// EFOpenError. A file longer than the limit raises an error that says so; no more than one byte
// past the limit is read.
std::string LoadFileText(const std::string& FileName, const TReadLimit& Limit);

// Replaces the file with Text as one step: the text goes to a temporary file in the same folder,
// which is flushed to disk and then renamed over the target, so a crash or a full disk never
// leaves a half-written file. On failure the old file is untouched, the temporary file is gone
// and EFCreateError is raised. After a save, the temporary files that interrupted saves of the same
// file left behind are removed once no save has touched them for an hour.
void SaveFileTextAtomically(const std::string& FileName, std::string_view Text);
