#include "data/FileText.h"

#include "data/AnsiText.h"
#include "data/Exceptions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// What a save puts after the target's name for its temporary file; the process id and an attempt
// number follow.
constexpr std::string_view TempMark = ".tmp";

// A temporary file that no save has locked for this long belongs to a save that was interrupted:
// a save takes seconds at most, and it locks its file at once.
constexpr std::chrono::hours StaleAge{1};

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

// The folder that holds FileName.
std::filesystem::path FolderOf(const std::string& FileName) {
    const std::filesystem::path Parent = std::filesystem::path(FileName).parent_path();
    return Parent.empty() ? std::filesystem::path(".") : Parent;
}

// Creates a new, empty file beside FileName that no one else uses; the name goes to TempName. The
// file is locked while the save runs, so that no other save takes it for a leftover; the kernel
// drops the lock when the process ends, however it ends.
TFileDescriptor CreateTempFileBeside(const std::string& FileName, std::string& TempName) {
    constexpr int Attempts = 100;
    for (int Attempt = 0; Attempt < Attempts; ++Attempt) {
        TempName = FileName + std::string(TempMark) + std::to_string(::getpid()) + "-" +
                   std::to_string(Attempt);
        TFileDescriptor File(
            ::open(TempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (File.IsOpen()) {
            ::flock(File.Get(), LOCK_EX | LOCK_NB);
            return File;
        }
        if (errno != EEXIST)
            return File;
    }
    return TFileDescriptor(-1);
}

bool IsDigits(std::string_view Text) {
    return !Text.empty() && std::all_of(Text.begin(), Text.end(), [](char C) {
        return std::isdigit(static_cast<unsigned char>(C));
    });
}

// Whether Name is the name of a temporary file of a save of Target: Target, TempMark, digits, "-"
// and digits.
bool IsTempFileNameOf(std::string_view Name, std::string_view Target) {
    if (!Name.starts_with(Target) || !Name.substr(Target.size()).starts_with(TempMark))
        return false;
    const std::string_view Numbers = Name.substr(Target.size() + TempMark.size());
    const size_t Dash = Numbers.find('-');
    return Dash != std::string_view::npos && IsDigits(Numbers.substr(0, Dash)) &&
           IsDigits(Numbers.substr(Dash + 1));
}

bool IsOlderThan(const struct stat& Status, std::chrono::seconds Age) {
    const auto Now = std::chrono::system_clock::now();
    const auto Modified = std::chrono::system_clock::from_time_t(Status.st_mtime);
    return Now - Modified > Age;
}

// Removes TempName when it is a leftover: a plain file, unchanged for StaleAge and locked by no
// save. Held under our own lock until it is gone, and only if the name still leads to it.
void RemoveIfStale(const std::string& TempName) {
    TFileDescriptor File(::open(TempName.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat Opened {};
    if (!File.IsOpen() || ::fstat(File.Get(), &Opened) != 0 || !S_ISREG(Opened.st_mode) ||
        !IsOlderThan(Opened, StaleAge) || ::flock(File.Get(), LOCK_EX | LOCK_NB) != 0)
        return;
    struct stat Named {};
    if (::lstat(TempName.c_str(), &Named) == 0 && Named.st_dev == Opened.st_dev &&
        Named.st_ino == Opened.st_ino)
        ::unlink(TempName.c_str());
}

// A save that was killed leaves its temporary file behind; the next save of the same file clears
// them away. Nothing here may fail the save, which is complete already.
void RemoveStaleTempFiles(const std::string& FileName) {
    const std::string TargetName = std::filesystem::path(FileName).filename().string();
    std::error_code Error;
    std::filesystem::directory_iterator Entry(FolderOf(FileName), Error);
    for (; !Error && Entry != std::filesystem::directory_iterator(); Entry.increment(Error)) {
        if (IsTempFileNameOf(Entry->path().filename().string(), TargetName))
            RemoveIfStale(Entry->path().string());
    }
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
    TFileDescriptor Directory(
        ::open(FolderOf(FileName).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (Directory.IsOpen())
        ::fsync(Directory.Get());
}

Exception TooLong(const std::string& FileName, std::uintmax_t Size, const TReadLimit& Limit) {
    return Exception(Utf8ToAnsi(FileName) + ": the file is " + std::to_string(Size) +
                     " bytes long; " + Limit.Takes + " at most " + std::to_string(Limit.MaxSize) +
                     " bytes");
}

} // namespace

std::string LoadFileText(const std::string& FileName, const TReadLimit& Limit) {
    TFileDescriptor File(::open(FileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat Status {};
    if (!File.IsOpen() || ::fstat(File.Get(), &Status) != 0 || !S_ISREG(Status.st_mode))
        throw EFOpenError(FileName);
    if (static_cast<std::uintmax_t>(Status.st_size) > Limit.MaxSize)
        throw TooLong(FileName, static_cast<std::uintmax_t>(Status.st_size), Limit);
    std::string Text;
    std::array<char, 65536> Buffer;
    // A file that grows while it is read is cut one byte past the limit.
    while (Text.size() <= Limit.MaxSize) {
        const size_t Wanted =
            std::min<std::uintmax_t>(Buffer.size(), Limit.MaxSize + 1 - Text.size());
        const ssize_t Read = ::read(File.Get(), Buffer.data(), Wanted);
        if (Read < 0 && errno == EINTR)
            continue;
        if (Read < 0)
            throw EFOpenError(FileName);
        if (Read == 0)
            return Text;
        Text.append(Buffer.data(), static_cast<size_t>(Read));
    }
    throw TooLong(FileName, Text.size(), Limit);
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
    RemoveStaleTempFiles(FileName);
}
