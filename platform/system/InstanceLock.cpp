#include "platform/system/InstanceLock.h"

#include <QDir>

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
int OpenLockFile(const std::string& Name) {
    const int Fd =
        open(QFile::encodeName(LockFilePath(Name)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (Fd < 0 || Fd > STDERR_FILENO)
        return Fd;
    const int Moved = fcntl(Fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(Fd);
    return Moved;
}

bool TryLock(int Fd) {
    return flock(Fd, LOCK_EX | LOCK_NB) == 0;
}

} // namespace

HANDLE OpenMutexA(const std::string& Name) {
    const int Fd = OpenLockFile(Name);
    if (Fd < 0)
        return 0;
    if (!TryLock(Fd))
        return Fd;
    // Nobody held it: give the probe's lock back at once.
    close(Fd);
    return 0;
}

HANDLE CreateMutexA(const std::string& Name) {
    const int Fd = OpenLockFile(Name);
    if (Fd < 0)
        return 0;
    if (TryLock(Fd))
        return Fd;
    close(Fd);
    return 0;
}

void CloseHandle(HANDLE Handle) {
    if (Handle > 0)
        close(Handle);
}
