#pragma once

#include <QString>

#include <string>

// The one crossing between the data layer's Windows-1252 texts and Qt's strings.
QString FromAnsi(const std::string& Ansi);
std::string ToAnsi(const QString& Text);
