#include "data/FileText.h"

#include "data/Exceptions.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// An open file descriptor, closed when it goes out of scope.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int Descriptor) : FDescriptor(Descriptor) {}
    ~TFileDescriptor() { Close(); }
    TFileDescriptor(TFileDescriptor&& Other) noexcept
        : FDescriptor(std::exchange(Other.FDescriptor, -1)) {}
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(TFileDescriptor&&) = delete;

    bool IsOpen() const { return FDescriptor >= 0; }
    int Get() const { return FDescriptor; }
    // False when the kernel reports a failed write-back on closing.
    bool Close() {
        if (!IsOpen())
            return true;
        const int Result = ::close(FDescriptor);
        FDescriptor = -1;
        return Result == 0;
    }

private:
    int FDescriptor;
};

bool WriteAll(int Descriptor, std::string_view Text) {
    while (!Text.empty()) {
        const ssize_t Written = ::write(Descriptor, Text.data(), Text.size());
        if (Written < 0 && errno == EINTR)
            continue;
        if (Written <= 0)
            return false;
        Text.remove_prefix(static_cast<size_t>(Written));
    }
    return true;
}

// Creates a new, empty file beside FileName that no one else uses; the name goes to TempName.
TFileDescriptor CreateTempFileBeside(const std::string& FileName, std::string& TempName) {
    constexpr int Attempts = 100;
    for (int Attempt = 0; Attempt < Attempts; ++Attempt) {
        TempName = FileName + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(Attempt);
        TFileDescriptor File(
            ::open(TempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (File.IsOpen() || errno != EEXIST)
            return File;
    }
    return TFileDescriptor(-1);
}

// A replaced file keeps its permissions, as it would when written in place.
bool TakeOverMode(int Descriptor, const std::string& FileName) {
    struct stat Old {};
    if (::stat(FileName.c_str(), &Old) != 0 || !S_ISREG(Old.st_mode))
        return true;
    return ::fchmod(Descriptor, Old.st_mode & 07777) == 0;
}

// Makes the rename itself durable; the file is in place already, so a failure here is no error.
void SyncFolderOf(const std::string& FileName) {
    const std::filesystem::path Parent = std::filesystem::path(FileName).parent_path();
    const std::filesystem::path Folder = Parent.empty() ? std::filesystem::path(".") : Parent;
    TFileDescriptor Directory(::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (Directory.IsOpen())
        ::fsync(Directory.Get());
}

} // namespace

std::string LoadFileText(const std::string& FileName) {
    TFileDescriptor File(::open(FileName.c_str(), O_RDONLY | O_CLOEXEC));
    if (!File.IsOpen())
        throw EFOpenError(FileName);
    std::string Text;
    std::array<char, 65536> Buffer;
    for (;;) {
        const ssize_t Read = ::read(File.Get(), Buffer.data(), Buffer.size());
        if (Read < 0 && errno == EINTR)
            continue;
        if (Read < 0)
            throw EFOpenError(FileName);
        if (Read == 0)
            return Text;
        Text.append(Buffer.data(), static_cast<size_t>(Read));
    }
}

void SaveFileTextAtomically(const std::string& FileName, std::string_view Text) {
    std::string TempName;
    TFileDescriptor File = CreateTempFileBeside(FileName, TempName);
    if (!File.IsOpen())
        throw EFCreateError(FileName);
    const bool Written = TakeOverMode(File.Get(), FileName) && WriteAll(File.Get(), Text) &&
                         ::fsync(File.Get()) == 0;
    if (!File.Close() || !Written || ::rename(TempName.c_str(), FileName.c_str()) != 0) {
        ::unlink(TempName.c_str());
        throw EFCreateError(FileName);
    }
    SyncFolderOf(FileName);
}
