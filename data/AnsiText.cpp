/*
 * Converts text between Windows-1252 bytes and UTF-8 one character at a time, with a char32_t code
 * point as the step between. Both directions share HighControlRange: CodePointOf indexes it by
 * byte, while AnsiOf searches it to get the byte back. Malformed UTF-8 raises no error; its U+FFFD
 * is not in the table, so it ends as a question mark.
 */
#include "data/AnsiText.h"

#include <array>
#include <cstdint>

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CodePointOf(unsigned char Byte) {
    if (Byte >= 0x80 && Byte <= 0x9F)
        return HighControlRange[Byte - 0x80];
    return Byte;
}

void AppendUtf8(std::string& Out, char32_t C) {
    if (C < 0x80) {
        Out += static_cast<char>(C);
    } else if (C < 0x800) {
        Out += static_cast<char>(0xC0 | (C >> 6));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    } else {
        // Three bytes are enough, as the highest code point in the table is 0x2122; 0x20AC becomes
        // E2 82 AC.
        Out += static_cast<char>(0xE0 | (C >> 12));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    }
}

char AnsiOf(char32_t C) {
    if (C < 0x80 || (C >= 0xA0 && C <= 0xFF))
        return static_cast<char>(C);
    for (size_t I = 0; I < HighControlRange.size(); ++I) {
        if (HighControlRange[I] == C)
            return static_cast<char>(0x80 + I);
    }
    return '?';
}

// Decodes one UTF-8 sequence at Pos and advances Pos; a malformed byte decodes as U+FFFD.
char32_t NextCodePoint(std::string_view Utf8, size_t& Pos) {
    const auto Lead = static_cast<unsigned char>(Utf8[Pos++]);
    if (Lead < 0x80)
        return Lead;
    const int Extra = Lead >= 0xF0 ? 3 : Lead >= 0xE0 ? 2 : Lead >= 0xC0 ? 1 : -1;
    // A sequence cut off by the end of the text consumes only its lead byte, so the bytes after it
    // are decoded afresh.
    if (Extra < 0 || Pos + Extra > Utf8.size())
        return 0xFFFD;
    // Keeps the payload bits of the lead: the mask is 0x1F, 0x0F or 0x07 for one, two or three
    // further bytes.
    char32_t C = Lead & (0x3F >> Extra);
    for (int I = 0; I < Extra; ++I) {
        const auto Next = static_cast<unsigned char>(Utf8[Pos]);
        // Pos stays on the offending byte, which then starts the next sequence.
        if ((Next & 0xC0) != 0x80)
            return 0xFFFD;
        C = (C << 6) | (Next & 0x3F);
        ++Pos;
    }
    return C;
}

} // namespace

std::string AnsiToUtf8(std::string_view Ansi) {
    std::string Out;
    Out.reserve(Ansi.size());
    for (char Byte : Ansi)
        AppendUtf8(Out, CodePointOf(static_cast<unsigned char>(Byte)));
    return Out;
}

std::string Utf8ToAnsi(std::string_view Utf8) {
    std::string Out;
    Out.reserve(Utf8.size());
    for (size_t Pos = 0; Pos < Utf8.size();)
        Out += AnsiOf(NextCodePoint(Utf8, Pos));
    return Out;
}
