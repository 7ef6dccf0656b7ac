#pragma once

#include "data/FigStats.h"

#include <string_view>

// How a special ability shows on a combat dial: the column of its cell, the cell's shape and its
// colour word. The dial, the legend and the treasure table all colour abilities by this.
struct TAbilityLook {
    TFigStats Column;        // fsAttack, fsDamage, fsSpeed or fsDefense
    bool Circle;             // a circle rather than a square
    std::string_view Colour; // a word of SquareColours or CircleColours, "green" ... "grey"
};

// The look of a special ability (fshealing to fsMagicConfusion); EListError for another value.
TAbilityLook AbilityLook(TFigStats Ability);
