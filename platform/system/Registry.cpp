/*
 * Stores registry keys as nested folders under one root, with a key's values in its values.ini.
 * OpenKey turns a key into that file's path and WriteString writes there; an empty path means that
 * no key is open, and writes are then dropped.
 */
#include "platform/system/Registry.h"

#include "platform/system/AnsiString.h"
#include "platform/system/IniFile.h"

#include <QDir>
#include <QStandardPaths>

namespace {

const char* const ValuesSection = "Values";

QString RegistryFolder() {
    const QString Setting = qEnvironmentVariable("TVR_REGISTRY_DIR");
    if (!Setting.isEmpty())
        return Setting;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/tvrsaver/registry";
}

// Key names use the system's backslashes.
QString KeyFolder(const std::string& Key) {
    // A key "Software\Demo" becomes the folder Software/Demo under the root.
    QString Path = FromAnsi(Key);
    Path.replace('\\', '/');
    return QDir::cleanPath(RegistryFolder() + "/" + Path);
}

} // namespace

bool TRegistry::OpenKey(const std::string& Key, bool CanCreate) {
    // Closing first means a failed open leaves no key open, rather than the previous one.
    CloseKey();
    const QString Folder = KeyFolder(Key);
    if (!QDir(Folder).exists() && !(CanCreate && QDir().mkpath(Folder)))
        return false;
    // Kept as Windows-1252 because TIniFile converts its file name back from that.
    FCurrentValues = ToAnsi(Folder + "/values.ini");
    return true;
}

void TRegistry::CloseKey() {
    FCurrentValues.clear();
}

void TRegistry::WriteString(const std::string& Name, const std::string& Value) {
    if (!FCurrentValues.empty())
        TIniFile(FCurrentValues).WriteString(ValuesSection, Name, Value);
}
