/*
 * Writes each value through a short-lived QSettings, whose key "Section/Ident" becomes the name
 * Ident under the heading Section; sync() then writes the file out.
 */
#include "platform/system/IniFile.h"

#include "platform/system/AnsiString.h"

#include <QSettings>

#include <utility>

TIniFile::TIniFile(std::string FileName) : FFileName(std::move(FileName)) {}

void TIniFile::WriteString(const std::string& Section, const std::string& Ident,
                           const std::string& Value) {
    QSettings File(FromAnsi(FFileName), QSettings::IniFormat);
    File.setValue(FromAnsi(Section) + "/" + FromAnsi(Ident), FromAnsi(Value));
    File.sync();
}
