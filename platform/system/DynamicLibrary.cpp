#include "platform/system/DynamicLibrary.h"

#include "platform/system/AnsiString.h"

#include <QFile>

#include <dlfcn.h>

HMODULE LoadLibraryA(const std::string& FileName) {
    // RTLD_NOW makes a library with unresolved functions fail here, not at a later call;
    // RTLD_LOCAL keeps its symbols from libraries loaded afterwards.
    return dlopen(QFile::encodeName(FromAnsi(FileName)).constData(), RTLD_NOW | RTLD_LOCAL);
}

void* GetProcAddress(HMODULE Module, const char* Name) {
    return dlsym(Module, Name);
}

void FreeLibrary(HMODULE Module) {
    if (Module)
        dlclose(Module);
}
