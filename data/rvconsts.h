#pragma once

#include "data/FigStatSet.h"
#include "data/FigStats.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The game's fixed vocabulary: name tables, rules texts and the conversions between the texts of
// the master data and the values the program works with.

// The values that carry a number or a word rather than a present/absent flag.
inline constexpr TFigStatSet NumericStats = TFigStatSet::Range(fsHits, fsTC_TreasureType);
// A special ability is any value from FirstAbility to LastAbility.
inline constexpr TFigStats FirstAbility = fshealing;
inline constexpr TFigStats LastAbility = fsMagicConfusion;
inline constexpr int AbilityCount = LastAbility - FirstAbility + 1;

// Display names and master-data attribute names, indexed by TFigStats.
extern const std::array<std::string_view, FigStatCount> StatNames;
extern const std::array<std::string_view, FigStatCount> StatKeys;
// The JPEG resource showing an ability's dial slot, indexed by ordinal - FirstAbility.
extern const std::array<std::string_view, AbilityCount> AbilityImageNames;

// Attribute names and captions of a figure's 27 text fields.
inline constexpr int FieldCount = 27;
extern const std::array<std::string_view, FieldCount> FieldKeys;
extern const std::array<std::string_view, FieldCount> FieldCaptions;

enum TRank : int { rkWeak, rkStandard, rkTough, rkUnique };
inline constexpr int RankCount = rkUnique + 1;
extern const std::array<std::string_view, RankCount> RankNames;

enum TFaction : int {
    faAtlantisGuild,
    faApocalypse,
    faBlackPowderRebels,
    faDraconum,
    faElementalLeague,
    faHero,
    faKnightsImmortal,
    faMageSpawn,
    faNecropolisSect,
    faNone,
    faOrcRaiders,
    faShyft,
    faSolonavi,
};
inline constexpr int FactionCount = faSolonavi + 1;
extern const std::array<std::string_view, FactionCount> FactionNames;
// How each faction plays: its name, ":", CR LF and the text; empty for Mage Spawn and None.
extern const std::array<std::string_view, FactionCount> FactionInfo;

// A figure's factions: bit n set for faction n; bits 13 to 15 are never set.
using TFactionSet = uint16_t;
constexpr TFactionSet FactionBit(TFaction Faction) {
    return static_cast<TFactionSet>(1u << Faction);
}
inline constexpr TFactionSet AllFactions = (1u << FactionCount) - 1;

enum TExpansion : int {
    exRebels,
    exLancers,
    exWhirlwind,
    exDungeons,
    exUnlimited,
    exSinister,
    exConquest,
    exSpecial,
};
inline constexpr int ExpansionCount = exSpecial + 1;
extern const std::array<std::string_view, ExpansionCount> ExpansionNames;

// Colour words of the dial slots: the n-th ability of a slot's range has the n-th colour (the
// damage squares start at "red").
extern const std::array<std::string_view, 7> SquareColours;
extern const std::array<std::string_view, 3> CircleColours;

// Special-ability rules as the Rebels and the Dungeons rulebooks word them, indexed by
// ordinal - FirstAbility; one paragraph each.
extern const std::array<std::string_view, AbilityCount> RulesRebels;
extern const std::array<std::string_view, AbilityCount> RulesDungeons;

// The display names of the members, sorted ignoring case and joined by ", ".
std::string StatSetToText(const TFigStatSet& Stats);
// The first rank whose name equals the text ignoring the case of A to Z; rkUnique when none does.
TRank RankFromText(std::string_view Text);
// The factions a figure's faction text names. The caller encloses the text in double quotes, so
// that "A" (quotes included) names one faction and "A,B" two. An empty text gives all factions;
// a text that names none gives {faNone}.
TFactionSet FactionsFromText(std::string_view Text);
// The expansion a figure number belongs to, told by its first character.
TExpansion ExpansionFromNumber(std::string_view Number);
// The file name of a list: the name with its extension, if any, replaced by ".xml".
std::string ListFileName(std::string_view ListName);
std::string BoolToText(bool Value);
