#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// A test text spelled with printable ASCII only, for the parameter a failure message shows:
// blanks, quotes, line breaks and high bytes are written out.
inline std::string VisibleText(std::string_view Text) {
    if (Text.empty())
        return "<empty>";
    std::string Result;
    for (char C : Text) {
        const auto Byte = static_cast<unsigned char>(C);
        if (C == ' ')
            Result += '_';
        else if (C == '"')
            Result += '\'';
        else if (C == '\r')
            Result += "<CR>";
        else if (C == '\n')
            Result += "<LF>";
        else if (Byte > ' ' && Byte < 0x7F && C != '\\' && C != ';')
            Result += C;
        else {
            char Code[8];
            std::snprintf(Code, sizeof Code, "<x%02X>", Byte);
            Result += Code;
        }
    }
    return Result;
}
