#pragma once

#include <string>

// An ini file of sections and named values, like the system's ini-file class. Names and values
// are Windows-1252 texts; each write reaches the file at once.
class TIniFile {
public:
    explicit TIniFile(std::string FileName);

    void WriteString(const std::string& Section, const std::string& Ident,
                     const std::string& Value);

private:
    std::string FFileName;
};
