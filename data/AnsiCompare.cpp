#include "data/AnsiCompare.h"

#include <array>
#include <cstddef>

namespace {

using TByteTable = std::array<unsigned char, 256>;

// Each byte's lower-case form: ASCII, the Latin-1 range and the four Windows-1252 extras.
constexpr TByteTable MakeLowerCase() {
    TByteTable Table{};
    for (int Byte = 0; Byte < 256; ++Byte)
        Table[Byte] = static_cast<unsigned char>(Byte);
    for (int Byte = 'A'; Byte <= 'Z'; ++Byte)
        Table[Byte] = static_cast<unsigned char>(Byte + 0x20);
    for (int Byte = 0xC0; Byte <= 0xDE; ++Byte) {
        if (Byte != 0xD7) // the multiplication sign is no letter
            Table[Byte] = static_cast<unsigned char>(Byte + 0x20);
    }
    Table[0x8A] = 0x9A; // S caron
    Table[0x8C] = 0x9C; // OE ligature
    Table[0x8E] = 0x9E; // Z caron
    Table[0x9F] = 0xFF; // Y diaeresis
    return Table;
}

constexpr TByteTable LowerCase = MakeLowerCase();

// Each byte's alphabetical weight: its lower-case form, with accented letters placed on their base
// letter. Ligatures and letters without a base letter keep their own place after "z".
constexpr TByteTable MakeAlphabeticWeight() {
    TByteTable BaseLetter{};
    for (int Byte = 0; Byte < 256; ++Byte)
        BaseLetter[Byte] = static_cast<unsigned char>(Byte);
    const auto Place = [&BaseLetter](int First, int Last, char Base) {
        for (int Byte = First; Byte <= Last; ++Byte)
            BaseLetter[Byte] = static_cast<unsigned char>(Base);
    };
    Place(0xE0, 0xE5, 'a');
    Place(0xE7, 0xE7, 'c');
    Place(0xE8, 0xEB, 'e');
    Place(0xEC, 0xEF, 'i');
    Place(0xF1, 0xF1, 'n');
    Place(0xF2, 0xF6, 'o');
    Place(0xF8, 0xF8, 'o');
    Place(0xF9, 0xFC, 'u');
    Place(0xFD, 0xFD, 'y');
    Place(0xFF, 0xFF, 'y');
    Place(0x9A, 0x9A, 's');
    Place(0x9E, 0x9E, 'z');
    TByteTable Table{};
    for (int Byte = 0; Byte < 256; ++Byte)
        Table[Byte] = BaseLetter[LowerCase[Byte]];
    return Table;
}

constexpr TByteTable AlphabeticWeight = MakeAlphabeticWeight();

int CompareBy(const TByteTable& Weight, std::string_view S1, std::string_view S2) {
    const size_t Common = S1.size() < S2.size() ? S1.size() : S2.size();
    for (size_t I = 0; I < Common; ++I) {
        const int W1 = Weight[static_cast<unsigned char>(S1[I])];
        const int W2 = Weight[static_cast<unsigned char>(S2[I])];
        if (W1 != W2)
            return W1 - W2;
    }
    if (S1.size() == S2.size())
        return 0;
    return S1.size() < S2.size() ? -1 : 1;
}

} // namespace

int AnsiCompareText(std::string_view S1, std::string_view S2) {
    const int ByLetter = CompareBy(AlphabeticWeight, S1, S2);
    if (ByLetter != 0)
        return ByLetter;
    return CompareBy(LowerCase, S1, S2);
}
