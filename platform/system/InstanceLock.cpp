#include "platform/system/InstanceLock.h"

#include "data/Exceptions.h"
#include "platform/system/AnsiString.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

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

} // namespace

HANDLE CreateMutexA(const std::string& Name) {
    const QString Path = LockFilePath(Name);
    const int Fd = OpenLockFile(Path);
    if (Fd < 0)
        RaiseLockError(Path);
    if (flock(Fd, LOCK_EX | LOCK_NB) == 0)
        return Fd;
    const int Reason = errno;
    close(Fd);
    if (Reason == EWOULDBLOCK)
        return 0;
    errno = Reason;
    RaiseLockError(Path);
}

void CloseHandle(HANDLE Handle) {
    if (Handle > 0)
        close(Handle);
}
