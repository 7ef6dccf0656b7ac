#pragma once

#include <string>
#include <string_view>

// Whole-file reading and writing of the data layer's texts; the bytes pass unchanged.

// The whole content of the file; raises EFOpenError when it cannot be opened or read.
std::string LoadFileText(const std::string& FileName);

// Replaces the file with Text as one step: the text goes to a temporary file in the same folder,
// which is flushed to disk and then renamed over the target, so a crash or a full disk never
// leaves a half-written file. On failure the old file is untouched, the temporary file is gone
// and EFCreateError is raised. After a save, the temporary files that interrupted saves of the same
// file left behind are removed once no save has touched them for an hour.
void SaveFileTextAtomically(const std::string& FileName, std::string_view Text);
