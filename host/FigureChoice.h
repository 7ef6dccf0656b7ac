#pragma once

#include "data/rvconsts.h"

#include <optional>
#include <string>
#include <vector>

class TFigListMaster;

// Which figures the saver shows: those a list file holds, those of the player's inventory, of a
// faction, of an expansion, or all that apply together; nothing chosen is every figure. Variants
// are never shown on their own: a list that holds a variant chooses the figure it derives from.
struct TFigureChoice {
    std::string ListFile{}; // empty: not chosen by a list
    bool Inventory = false;
    std::optional<TFaction> Faction{};
    std::optional<TExpansion> Expansion{};

    bool operator==(const TFigureChoice&) const = default;
};

// For each figure of Master, by index, whether the saver shows it. A list file or inventory that
// cannot be read is reported and leaves the choice to the rest; a choice that leaves no figure is
// reported and gives every figure. The lists are only read.
std::vector<bool> ChosenFigures(const TFigListMaster& Master, const TFigureChoice& Choice);
