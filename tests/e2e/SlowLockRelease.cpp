// Put in front of the C library for the programs a test starts (LD_PRELOAD): closing a lock file
// ("*.lock") takes a second longer, so that whatever a program does between letting its lock go
// and taking it again lies open to a second program started at the same time.

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <string>
#include <string_view>

namespace {

bool IsLockFile(int Fd) {
    std::array<char, 4096> Path{};
    const std::string Link = "/proc/self/fd/" + std::to_string(Fd);
    const ssize_t Length = readlink(Link.c_str(), Path.data(), Path.size());
    return Length > 0 && std::string_view(Path.data(), Length).ends_with(".lock");
}

} // namespace

extern "C" int close(int Fd) {
    static const auto Close = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "close"));
    const bool Lock = IsLockFile(Fd);
    const int Result = Close(Fd);
    if (Lock)
        sleep(1);
    return Result;
}
