/*
 * Provides a few Windows file calls on top of Qt: two folders that environment variables can
 * replace, and a file copy that reports failure by returning false.
 */
#include "platform/FileSystem.h"

#include "platform/AnsiString.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// A variable that is set but empty counts as not set.
QString Setting(const char* Name, const QString& Default) {
    const QString Value = qEnvironmentVariable(Name);
    return Value.isEmpty() ? Default : Value;
}

// "/opt/tvr/" becomes "/opt/tvr", while the root folder stays "/".
std::string WithoutFinalSeparator(const QString& Folder) {
    return ToAnsi(QDir::cleanPath(Folder));
}

} // namespace

std::string GetSystemDirectoryA() {
    return WithoutFinalSeparator(Setting("TVR_SYSTEM_DIR", "/usr/lib"));
}

std::string GetWindowsDirectoryA() {
    const QString DataFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString Folder = Setting("TVR_WINDOWS_DIR", DataFolder + "/tvrsaver");
    // Creates missing parent folders too, and does nothing when the folder exists.
    QDir().mkpath(Folder);
    return WithoutFinalSeparator(Folder);
}

bool CopyFileA(const std::string& Source, const std::string& Destination, bool FailIfExists) {
    const QString From = FromAnsi(Source);
    const QString Target = FromAnsi(Destination);
    // A copy that cannot start must not cost the file it would have replaced.
    if (!QFileInfo(From).isFile())
        return false;
    // QFile::copy never overwrites, so an existing target is removed first; with FailIfExists it
    // is left untouched.
    if (QFile::exists(Target) && (FailIfExists || !QFile::remove(Target)))
        return false;
    return QFile::copy(From, Target);
}
