/*
 * Converts by way of UTF-8, which both the data layer and Qt understand.
 */
#include "platform/system/AnsiString.h"

#include "data/AnsiText.h"

QString FromAnsi(const std::string& Ansi) {
    return QString::fromStdString(AnsiToUtf8(Ansi));
}

std::string ToAnsi(const QString& Text) {
    return Utf8ToAnsi(Text.toStdString());
}
