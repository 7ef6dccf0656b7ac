#pragma once

#include "tests/data/TempFolder.h"

#include <filesystem>
#include <string>
#include <string_view>

// The process's private folder for the files that a target hands to the code under test.
inline const TTempFolder& FuzzFolder() {
    static const TTempFolder Folder;
    return Folder;
}

// Writes Bytes as a new file Name of that folder. The old file goes first: ext4 flushes a file
// that is truncated and written again to disk, and the fuzzer would wait on it for every input.
inline void WriteFuzzFile(const std::string& Name, std::string_view Bytes) {
    std::filesystem::remove(FuzzFolder().PathOf(Name));
    FuzzFolder().Write(Name, std::string(Bytes));
}
