#pragma once

#include "host/DriftPace.h"
#include "host/FigureChoice.h"

#include <string>
#include <vector>

// The choices a player makes for the saver as a display mode, in XScreenSaver's settings program,
// which passes them as options (each also with two dashes):
//   -duration SECONDS   how long a card stays, 1 to 120 (10)
//   -delay MICROSECONDS between two steps of the card, 10000 to 100000 (25000)
//   -speed FACTOR       times the drift's own steps, 0.25 to 4 (1)
//   -scale FACTOR       window pixels per pixel of the card's design, 0.25 to 4 (by the area)
//   -list FILE          only the figures an army, inventory or trade list holds
//   -faction KEY        only the figures of a faction, -expansion KEY of an expansion; the key
//   -expansion KEY      is the game's name in lower case, with "-" for each space
//   -tips               the play tips on the card
struct THackOptions {
    TDriftPace Pace;
    TFigureChoice Figures;
    bool Tips = false;
    // One text for each option given a value it does not take; that option keeps its default.
    std::vector<std::string> Errors;
};

// Reads the options above from a hack's arguments (without the program name); all others are
// left to the mode's command line or ignored.
THackOptions ReadHackOptions(const std::vector<std::string>& Arguments);

// The key an option takes for a name of the game's tables: "Black Powder Rebels" is
// "black-powder-rebels".
std::string OptionKey(std::string_view Name);
