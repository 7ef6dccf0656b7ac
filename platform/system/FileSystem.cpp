#include "platform/system/FileSystem.h"

#include "data/Exceptions.h"
#include "data/FileText.h"
#include "platform/system/AnsiString.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The installer copies the program itself, a few megabytes; a sanitizer build is ten times that.
constexpr std::uintmax_t MaxCopySize = std::uintmax_t{1} << 30;

QString Setting(const char* Name, const QString& Default) {
    const QString Value = qEnvironmentVariable(Name);
    return Value.isEmpty() ? Default : Value;
}

std::string WithoutFinalSeparator(const QString& Folder) {
    return ToAnsi(QDir::cleanPath(Folder));
}

// The bytes the data layer's file functions hand to the system.
std::string FileSystemName(const QString& Path) {
    return QFile::encodeName(Path).toStdString();
}

} // namespace

std::string GetSystemDirectoryA() {
    return WithoutFinalSeparator(Setting("TVR_SYSTEM_DIR", "/usr/lib"));
}

std::string GetWindowsDirectoryA() {
    const QString DataFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString Folder = Setting("TVR_WINDOWS_DIR", DataFolder + "/tvrsaver");
    QDir().mkpath(Folder);
    return WithoutFinalSeparator(Folder);
}

bool CopyFileA(const std::string& Source, const std::string& Destination, bool FailIfExists) {
    const QString From = FromAnsi(Source);
    const QString Target = FromAnsi(Destination);
    if (FailIfExists && QFileInfo::exists(Target))
        return false;
    // The copy replaces the target in one step, so one that fails under way (or a file copied
    // onto itself) never costs the file it would have replaced.
    try {
        SaveFileTextAtomically(FileSystemName(Target),
                               LoadFileText(FileSystemName(From), {MaxCopySize, "a copy takes"}));
    } catch (const Exception&) {
        return false;
    }
    return QFile::setPermissions(Target, QFile::permissions(From));
}
