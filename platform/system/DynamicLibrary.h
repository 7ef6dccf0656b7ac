#pragma once

#include <string>

// Dynamic libraries in the shape of the system's calls, over dlopen. File names are
// Windows-1252 texts like every other text of the program.
using HMODULE = void*;

// The loaded library, or nullptr when it cannot be loaded.
HMODULE LoadLibraryA(const std::string& FileName);

// The address of the exported symbol Name, or nullptr when the library has none.
void* GetProcAddress(HMODULE Module, const char* Name);

void FreeLibrary(HMODULE Module);
