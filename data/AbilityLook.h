#pragma once

#include "data/FigStats.h"

#include <string>
#include <string_view>

// How a special ability shows on a card: the column of its dial cell, the cell's shape and its
// colour word, and the names of the pictures drawn from them. The dial, the legend, the chest's
// treasure table and the ability list all show abilities by this.
struct TAbilityLook {
    TFigStats Column;        // fsAttack, fsDamage, fsSpeed or fsDefense
    bool Circle;             // a circle rather than a square
    std::string_view Colour; // a word of SquareColours or CircleColours, "green" ... "grey"

    // Text on a black cell is white.
    bool WhiteText() const { return Colour == "black"; }
};

// The look of a special ability (fshealing to fsMagicConfusion); EListError for another value.
TAbilityLook AbilityLook(TFigStats Ability);

// The ability's dial cell, colour and shape: "red_jpg", "redCircle_jpg"; with the start mark of
// a dial's first click "redstart_jpg", "redCirclestart_jpg".
std::string CellPicture(TFigStats Ability, bool StartMark = false);

// The ability's legend slot, colour, column and shape: "blueAttack_jpg", "redMoveCircle_jpg".
std::string SlotPicture(TFigStats Ability);

// The 16 x 16 list bitmap, colour, the column's symbol (sword, star, boot, shield) and shape:
// "greensword", "redbootcircle".
std::string AbilityBitmapName(TFigStats Ability);
