#include "platform/system/InstanceLock.h"

#include "data/Exceptions.h"
#include "platform/system/AnsiString.h"

#include <QDir>
#include <QFile>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// $XDG_RUNTIME_DIR is private to the user; the shared temp folder needs the user id in the name.
QString LockFilePath(const std::string& Name) {
    const QString RuntimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!RuntimeDir.isEmpty() && QDir(RuntimeDir).exists())
        return RuntimeDir + "/" + QString::fromStdString(Name) + ".lock";
    return QDir::tempPath() + "/" + QString::fromStdString(Name) + "-" + QString::number(getuid()) +
           ".lock";
}

// Descriptors 0 to 2 belong to the standard streams even when they happen to be closed.
int OpenLockFile(const QString& Path) {
    const int Fd = open(QFile::encodeName(Path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (Fd < 0 || Fd > STDERR_FILENO)
        return Fd;
    const int Moved = fcntl(Fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(Fd);
    return Moved;
}

[[noreturn]] void RaiseLockError(const QString& Path) {
    throw Exception("Cannot lock " + ToAnsi(Path) + ": " + std::strerror(errno));
}

// What the holder writes is only ever read while it holds the lock.
void NameHolder(int Fd) {
    const std::string Pid = std::to_string(getpid());
    if (ftruncate(Fd, 0) == 0) [[maybe_unused]]
        const auto Written = pwrite(Fd, Pid.data(), Pid.size(), 0);
}

pid_t HolderNamed(int Fd) {
    std::array<char, 16> Text{};
    const ssize_t Read = pread(Fd, Text.data(), Text.size(), 0);
    pid_t Pid = 0;
    if (Read > 0)
        std::from_chars(Text.data(), Text.data() + Read, Pid);
    return Pid;
}

} // namespace

HANDLE CreateMutexA(const std::string& Name) {
    const QString Path = LockFilePath(Name);
    const int Fd = OpenLockFile(Path);
    if (Fd < 0)
        RaiseLockError(Path);
    if (flock(Fd, LOCK_EX | LOCK_NB) == 0) {
        NameHolder(Fd);
        return Fd;
    }
    const int Reason = errno;
    close(Fd);
    if (Reason == EWOULDBLOCK)
        return 0;
    errno = Reason;
    RaiseLockError(Path);
}

// A shared lock is had only while nobody holds the mark; it is given back at once.
pid_t MutexHolder(const std::string& Name) {
    const int Fd = open(QFile::encodeName(LockFilePath(Name)).constData(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0)
        return 0;
    const pid_t Holder = flock(Fd, LOCK_SH | LOCK_NB) == 0 ? 0 : HolderNamed(Fd);
    close(Fd);
    return Holder;
}

void CloseHandle(HANDLE Handle) {
    if (Handle > 0)
        close(Handle);
}
