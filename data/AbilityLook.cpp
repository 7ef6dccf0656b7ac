/*
 * Derives an ability's look from its position in the enumeration, then spells picture names from
 * that look. AbilityLook finds the run that holds the ability; the three name functions call it
 * and join its colour with words for column and shape.
 */
#include "data/AbilityLook.h"

#include "data/Exceptions.h"
#include "data/rvconsts.h"

namespace {

// The abilities come in runs of one column and shape, coloured in table order; the damage
// squares start at the second colour.
struct TFamily {
    TFigStats First;
    TFigStats Last;
    TFigStats Column;
    bool Circle;
    int ColourOffset;
};

// Both ends of a run belong to it, so reordering the enumeration changes looks. A run's length
// plus its offset must fit the colour table of its shape.
constexpr TFamily Families[] = {
    {fshealing, fsmagichealing, fsAttack, false, 0},
    {fsberserk, fscommand, fsDamage, false, 1},
    {fscharge, fsbound, fsSpeed, false, 0},
    {fsbattlearmor, fsinvulnerability, fsDefense, false, 0},
    {fsVenom, fsSweep, fsAttack, true, 0},
    {fsDodge, fsLimitedInvisibility, fsDefense, true, 0},
    {fsForceMarch, fsRam, fsSpeed, true, 0},
    {fsPierce, fsMagicConfusion, fsDamage, true, 0},
};

// The words of a column in the legend's and the list's picture names.
struct TColumnWords {
    TFigStats Column;
    const char* Word;   // "Move"
    const char* Symbol; // "boot"
};

constexpr TColumnWords ColumnWords[] = {
    {fsSpeed, "Move", "boot"},
    {fsAttack, "Attack", "sword"},
    {fsDefense, "Defense", "shield"},
    {fsDamage, "Damage", "star"},
};

const TColumnWords& WordsOf(TFigStats Column) {
    for (const TColumnWords& Words : ColumnWords)
        if (Words.Column == Column)
            return Words;
    // Not reached from the name functions, since every column in Families has its words above.
    throw EListError(Column);
}

} // namespace

TAbilityLook AbilityLook(TFigStats Ability) {
    for (const TFamily& Family : Families) {
        if (Ability < Family.First || Ability > Family.Last)
            continue;
        // For example, fsberserk is first in its run with offset 1, so Place is 0 + 1 and picks
        // SquareColours[1]; fsVenom gets CircleColours[0].
        const int Place = Ability - Family.First + Family.ColourOffset;
        return {Family.Column, Family.Circle,
                Family.Circle ? CircleColours[Place] : SquareColours[Place]};
    }
    throw EListError(Ability);
}

std::string CellPicture(TFigStats Ability, bool StartMark) {
    const TAbilityLook Look = AbilityLook(Ability);
    return std::string(Look.Colour) + (Look.Circle ? "Circle" : "") + (StartMark ? "start" : "") +
           "_jpg";
}

std::string SlotPicture(TFigStats Ability) {
    const TAbilityLook Look = AbilityLook(Ability);
    return std::string(Look.Colour) + WordsOf(Look.Column).Word + (Look.Circle ? "Circle" : "") +
           "_jpg";
}

// Unlike the other names, this one has a lower-case "circle" and no "_jpg": fsForceMarch gives its
// colour followed by "bootcircle".
std::string AbilityBitmapName(TFigStats Ability) {
    const TAbilityLook Look = AbilityLook(Ability);
    return std::string(Look.Colour) + WordsOf(Look.Column).Symbol + (Look.Circle ? "circle" : "");
}
