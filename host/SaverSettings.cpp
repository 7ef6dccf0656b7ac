#include "host/SaverSettings.h"

#include "data/AnsiText.h"
#include "data/Exceptions.h"
#include "data/FileText.h"
#include "data/PlayerFolders.h"
#include "host/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <exception>
#include <iterator>

namespace {

// The option that leaves the file unread.
const char* const WithoutFileOption = "no-settings-file";

// A few dozen lines of settings; a file far larger is something else.
constexpr TReadLimit SettingsLimit{64 << 10, "settings take"};

std::string FileSystemName(const QString& Path) {
    return QFile::encodeName(Path).toStdString();
}

// QSettings reads a value with an unquoted comma as a list of texts: a file name written so by
// hand means the whole value still.
std::string ValueText(const QVariant& Value) {
    if (Value.typeId() == QMetaType::QStringList)
        return Value.toStringList().join(',').toStdString();
    return Value.toString().toStdString();
}

// The file's settings over the defaults, as far as they can be read; the errors go to Errors,
// each beginning with the file's name.
TSaverOptions FileSettings(const QString& Path, std::vector<std::string>& Errors) {
    const std::string Name = Utf8ToAnsi(FileSystemName(Path));
    TSaverOptions Options;
    // The file is looked at as every file of the player's is before QSettings opens it, which
    // would wait for a writer of a pipe or read a device without end.
    try {
        LoadFileText(FileSystemName(Path), SettingsLimit);
    } catch (const std::exception& Error) {
        Errors.push_back(Error.what());
        return Options;
    }
    const QSettings File(Path, QSettings::IniFormat);
    if (File.status() != QSettings::NoError) {
        Errors.push_back(Name + ": the file is no settings file of the INI format");
        return Options;
    }
    for (const QString& Key : File.allKeys()) {
        const std::string KeyText = Key.toStdString();
        if (!IsSetting(KeyText)) {
            Errors.push_back(Name + ": \"" + Utf8ToAnsi(KeyText) + "\" is no setting");
            continue;
        }
        const std::string Value = ValueText(File.value(Key));
        if (const std::optional<std::string> Takes = TakeSetting(Options, KeyText, Value))
            Errors.push_back(Name + ": " + KeyText + " takes " + *Takes + ", not \"" +
                             Utf8ToAnsi(Value) + "\"");
    }
    return Options;
}

} // namespace

QString TSaverSettings::Folder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tvrsaver";
}

QString TSaverSettings::FilePath() {
    return Folder() + "/tvrsaver.conf";
}

QString TSaverSettings::ListsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tvrsaver";
}

void TSaverSettings::UseProgramFolders() {
    SetPlayerFolders({{FileSystemName(Folder()), ""}, FileSystemName(ListsFolder()) + "/"});
}

// No file is no error: the defaults are the player's settings until the settings window writes.
TSaverOptions TSaverSettings::Read(std::vector<std::string>& Errors) {
    const QString Path = FilePath();
    if (!QFile::exists(Path) && !QFileInfo(Path).isSymLink())
        return {};
    return FileSettings(Path, Errors);
}

TSaverOptions TSaverSettings::ReadWithOptions(const std::vector<std::string>& Arguments,
                                              std::vector<std::string>& Errors) {
    const bool FileUnread = std::ranges::any_of(Arguments, [](const std::string& Argument) {
        return IsHackOption(Argument, WithoutFileOption);
    });
    return WithCommandLineOptions(FileUnread ? TSaverOptions{} : Read(Errors), Arguments, Errors);
}

// Options cannot turn a switch of the file off or take its faction away: the file is left unread.
std::vector<std::string> TSaverSettings::OptionsInPlaceOfFile(const TSaverOptions& Options) {
    std::vector<std::string> Arguments{std::string("-") + WithoutFileOption};
    std::ranges::copy(CommandLineOptions(Options), std::back_inserter(Arguments));
    return Arguments;
}

void TSaverSettings::Write(const TSaverOptions& Options) {
    const QString Path = FilePath();
    QDir().mkpath(Folder());
    QSettings File(Path, QSettings::IniFormat);
    File.clear();
    for (const auto& [Key, Value] : SettingTexts(Options))
        File.setValue(QString::fromStdString(Key), QString::fromStdString(Value));
    File.sync();
    if (File.status() != QSettings::NoError)
        throw EFCreateError(FileSystemName(Path));
}
