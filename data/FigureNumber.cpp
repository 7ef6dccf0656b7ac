/*
 * Derives what a figure number says on its own, and builds part numbers and picture resource names
 * from it. The functions are pure string work without shared state, so they can be called in any
 * order. Input that fits no pattern yields a fallback value or comes back unchanged.
 */
#include "data/FigureNumber.h"

#include "data/StrToInt.h"

#include <cstdio>
#include <optional>

namespace {

bool IsDigit(char Character) {
    return Character >= '0' && Character <= '9';
}

// Blanks and control characters, as trimming sees them.
bool IsTrimmed(char Character) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and accented
    // letters would be trimmed.
    return static_cast<unsigned char>(Character) <= ' ';
}

} // namespace

bool IsPlainNumber(const std::string& Number) {
    return Number.size() == 4 && IsDigit(Number[1]) && IsDigit(Number[2]) && IsDigit(Number[3]);
}

bool LacksExpansionLetter(std::string_view Number) {
    return !Number.empty() && IsDigit(Number.front());
}

// The order decides: a mark in the number outranks the mount, so "D101 Chest" with a mount is
// still a chest.
TFigureKind KindOfNumber(const std::string& Number, const std::string& Mount) {
    if (Number.starts_with('V'))
        return fkMultiBasePart;
    if (Number.starts_with('C'))
        return fkCastlePiece;
    if (Number.find("Chest") != std::string::npos)
        return fkTreasureChest;
    return Mount.empty() ? fkOrdinary : fkMounted;
}

// Division and remainder truncate toward zero, so a number that is no integer (-1) falls into the
// first group at position -2: never a group's first part.
TMultiBasePlace MultiBasePlaceOf(const std::string& Number) {
    // The empty check is needed because substr(1) throws on an empty string. "V007" gives index 7,
    // group 6 / 4 * 4 + 1 = 5 and position 6 % 4 = 2.
    const int64_t Index = Number.empty() ? -1 : StrToIntDef(Number.substr(1), -1);
    return {Index, (Index - 1) / 4 * 4 + 1, (Index - 1) % 4};
}

std::string MultiBaseNumber(int64_t Index) {
    std::string Number = "V" + std::to_string(Index);
    while (Number.size() < 4)
        Number.insert(1, "0");
    return Number;
}

bool IsMultiBaseNumber(const std::string& Number) {
    return Number.starts_with('*') || Number.starts_with('V');
}

int HeroLevelOfName(const std::string& Name) {
    const char Last = Name.empty() ? '\0' : Name.back();
    return Last >= '1' && Last <= '4' ? Last - '0' : 5;
}

std::string PartNumber(const std::string& Number, int Offset) {
    // The length check also keeps substr(4) below within range; for exactly four characters it
    // gives an empty tail.
    const std::optional<int32_t> Index =
        Number.size() < 4 ? std::nullopt : TryStrToInt(Number.substr(1, 3));
    if (!Index)
        return Number;
    char Digits[16];
    std::snprintf(Digits, sizeof Digits, "%03lld", static_cast<long long>(*Index) + Offset);
    return Number.substr(0, 1) + Digits + Number.substr(4);
}

std::string FigureKey(const std::string& Number) {
    return Number.starts_with('*') ? "V" + Number.substr(1) : Number;
}

std::string ToResourceName(const std::string& Text) {
    std::size_t First = 0;
    std::size_t Last = Text.size();
    while (First < Last && IsTrimmed(Text[First]))
        ++First;
    // Text of blanks only stops here with Last equal to First and gives an empty name.
    while (Last > First && IsTrimmed(Text[Last - 1]))
        --Last;
    std::string Name = Text.substr(First, Last - First);
    for (char& Character : Name)
        if (Character == ' ' || Character == '.' || Character == '-')
            Character = '_';
    return Name;
}

// Only a leading 0 or 1 stands for the first expansion here, as the photographs are named.
std::string PictureResourceName(const std::string& Number, TFigureKind Kind) {
    std::string Name = ToResourceName(Number) + "_jpg";
    if (Number.starts_with('0') || Number.starts_with('1'))
        Name.insert(0, "R");
    else if (Kind == fkTreasureChest)
        Name = "chest_jpg";
    if (Number.starts_with('C') || Number.starts_with('c')) {
        // Only the first lowercase "l" goes: "Cl01" gives "C01_jpg". The suffix holds none, so it
        // stays intact.
        if (const std::size_t L = Name.find('l'); L != std::string::npos)
            Name.erase(L, 1);
    }
    return Name;
}
