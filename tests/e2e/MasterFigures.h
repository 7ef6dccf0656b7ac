#pragma once

#include "data/rvconsts.h"

#include <string>
#include <vector>

// A figure of the master data the program carries, as its card shows it.
struct TMasterFigure {
    std::string Number;
    // "RANK NAME (NUMBER)", as the card's window is titled.
    std::string Title;
    TFactionSet Factions = 0;
    TExpansion Expansion = exRebels;
};

// Every figure of the master data that a card may show: none that is a variant (a hero level,
// " Lite", " Mature" or " Young").
const std::vector<TMasterFigure>& MasterFigures();

// The text of a list file that holds each figure of Numbers once, as the program writes lists.
std::string ListFileText(const std::vector<std::string>& Numbers);
