#pragma once

#include "host/DriftPace.h"
#include "host/FigureChoice.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The player's choices for the saver, the same in every mode that shows cards. Each is a setting
// of a key, given as the option -KEY VALUE (also with two dashes) on the command line and as
// KEY=VALUE in the settings file:
//   duration SECONDS   how long a card stays, 1 to 120 (10)
//   delay MICROSECONDS between two steps of the card, 10000 to 100000 (25000)
//   speed FACTOR       times the drift's own steps, 0.25 to 4 (1)
//   scale FACTOR       window pixels per pixel of the card's design, 0.25 to 4 (by the area)
//   list FILE          only the figures an army, inventory or trade list holds
//   inventory          only the figures of the player's inventory
//   faction KEY        only the figures of a faction, expansion KEY of an expansion; the key
//   expansion KEY      is the game's name in lower case, with "-" for each space
//   tips               the play tips on the card
//   monitors WHICH     every: a card on every monitor (the default); primary: one card, on the
//                      primary monitor
//   idle SECONDS       the saver starts after that long without input, 0 to 86400 (0: never);
//                      for tvrsaver -idle, the watcher that starts it
// Inventory and tips are switches on the command line, -KEY alone, and true or false in the file.

// Which monitors the saver's cards drift on.
enum class TMonitors { Every, Primary };

struct TSaverOptions {
    TDriftPace Pace;
    TFigureChoice Figures;
    bool Tips = false;
    TMonitors Monitors = TMonitors::Every;
    std::chrono::seconds Idle{0};
};

// Whether Key names one of the settings above.
bool IsSetting(const std::string& Key);

// Takes Value for the setting Key (one that IsSetting) into Options. When the setting does not
// take it, what it takes ("a number from 1 to 120"), and Options keep what they had.
std::optional<std::string> TakeSetting(TSaverOptions& Options, const std::string& Key,
                                       const std::string& Value);

// Each setting that has a value in Options, as its key and its value's text in the order above; a
// choice not made (no list, no faction, the scale by the area) has none.
std::vector<std::pair<std::string, std::string>> SettingTexts(const TSaverOptions& Options);

// Options with the settings that Arguments (without the program name) give as options over
// them. Every other argument is left to the mode's command line or ignored; Errors gets a text
// for each option that cannot be taken, which keeps what Options had.
TSaverOptions WithCommandLineOptions(TSaverOptions Options,
                                     const std::vector<std::string>& Arguments,
                                     std::vector<std::string>& Errors);

// The options of a command line that give Options' settings, in the order above: -KEY VALUE for
// each setting with a value, -KEY alone for a switch that is on.
std::vector<std::string> CommandLineOptions(const TSaverOptions& Options);

// The key an option takes for a name of the game's tables: "Black Powder Rebels" is
// "black-powder-rebels".
std::string OptionKey(std::string_view Name);
