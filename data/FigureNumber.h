#pragma once

#include "data/FigureDef.h"

#include <cstdint>
#include <string>
#include <string_view>

// What a figure number says on its own. The data layer, the card and the picture tool all read
// numbers through these rules, so they can never disagree on a figure.

// "R001", "S102": a letter and three digits; the special codes ("S4HD") are anything else.
bool IsPlainNumber(const std::string& Number);

// A number written without its expansion letter ("003") belongs to the first expansion ("R003").
bool LacksExpansionLetter(std::string_view Number);

// The kind an entry's number and mount make of it.
TFigureKind KindOfNumber(const std::string& Number, const std::string& Mount);

// Multi-base figures come in groups of four consecutive "V" numbers; the first part of a group is
// the figure as a whole.
struct TMultiBasePlace {
    int64_t Index;    // the number without its "V"; -1 when that is no integer
    int64_t Group;    // the index of the group's first part
    int64_t Position; // 0 for the first part, 1 to 3 for the further ones, negative for no part
};
TMultiBasePlace MultiBasePlaceOf(const std::string& Number);

// "V" and Index, zeros put after the "V" up to four characters: 5 gives "V005".
std::string MultiBaseNumber(int64_t Index);

// The front of a figure of several bases: its number starts with "V", or with "*" as list files
// write it.
bool IsMultiBaseNumber(const std::string& Number);

// A hero's level variants are named with their level, 1 to 4, at the end; any other name is the
// hero at full strength, level 5.
int HeroLevelOfName(const std::string& Name);

// The number of part Offset (0 front, 1 left, 2 right, 3 back) of the multi-base figure Number:
// the three characters after the first counted on by Offset, the rest kept ("V005 Mature", 1
// gives "V006 Mature"); Number itself when those characters are no number.
std::string PartNumber(const std::string& Number, int Offset);

// Two figures are the same card when their keys are equal: the number, a leading "*" read as the
// "V" it stands for in list files.
std::string FigureKey(const std::string& Number);

// Leading and trailing blanks and control characters removed, every blank, full stop and hyphen
// made an underscore: "D101 Chest" gives "D101_Chest".
std::string ToResourceName(const std::string& Text);

// The resource name of the photograph of Number (a figure's or a sculpt's number) for a figure of
// Kind: "R003_jpg", "003" gives "R003_jpg", a chest's number "chest_jpg".
std::string PictureResourceName(const std::string& Number, TFigureKind Kind);
