#pragma once

#include <string>

// The folders and file copy of the system, in the shape its callers know. Folder names are
// Windows-1252 texts without a final separator.

// The system library folder: $TVR_SYSTEM_DIR, by default /usr/lib.
std::string GetSystemDirectoryA();

// The per-user install folder that stands in for the Windows directory: $TVR_WINDOWS_DIR, by
// default tvrsaver in the user's data folder (~/.local/share/tvrsaver). Like the Windows
// directory it always exists: it is made when missing.
std::string GetWindowsDirectoryA();

// Copies the file Source to Destination, with Source's permissions; false when that fails, or
// when FailIfExists is set and Destination exists. Destination is replaced in one step: after a
// failure it is as it was.
bool CopyFileA(const std::string& Source, const std::string& Destination, bool FailIfExists);
