/*
 * Maps between the words of the figure data and the program's enumerations. Each table is indexed
 * by a value's ordinal, or by its distance from the first ability, so its rows must stay in the
 * enumeration's order: a swapped row compiles and silently renames two values. The functions
 * search or join these tables and keep no state apart from one sort order built on first use. The
 * readers report no failure; text they don't recognise becomes a fixed fallback value.
 */
#include "data/rvconsts.h"

#include "data/AnsiCompare.h"
#include "data/FigureNumber.h"
#include "data/StringList.h"

#include <algorithm>
#include <optional>

// "Attack" and "Damage" each stand here twice, once for a click and once for a trap, so a name
// alone does not identify a value.
const std::array<std::string_view, FigStatCount> StatNames = {
    // a click
    "Hits",
    "Attack",
    "Damage",
    "Speed",
    "Defense",
    // treasure chests and traps
    "Difficulty",
    "Mage Spawn",
    "Mage Spawn Points",
    "Attack",
    "Damage",
    "Trap Type",
    "Trap Range",
    "Speed Bonus",
    "Attack Bonus",
    "Defense Bonus",
    "Gold",
    "Type",
    // special abilities
    "Healing",
    "Weapon Master",
    "Magic Blast",
    "Flame Lightning",
    "Shockwave",
    "Vampirism",
    "Magic Healing",
    "Berserk",
    "Magic Enhancement",
    "Battle Fury",
    "Demoralized",
    "Necromancy",
    "Command",
    "Charge",
    "Quickness",
    "Magic Levitation",
    "Flight",
    "Aquatic",
    "Stealth",
    "Bound",
    "Battle Armor",
    "Pole Arm",
    "Magic Immunity",
    "Toughness",
    "Defend",
    "Regeneration",
    "Invulnerability",
    "Venom",
    "Sneak Attack",
    "Sweep",
    "Dodge",
    "Magic Retaliation",
    "Limited Invisibility",
    "Forced March",
    "Nimble",
    "Ram",
    "Pierce",
    "Magic Freeze",
    "Magic Confusion",
};

// Must run parallel to StatNames. A key can't be derived from its display name: "Trap Range" is
// "range", "Forced March" is "forcemarch" and "Magic Retaliation" is "retaliation".
const std::array<std::string_view, FigStatCount> StatKeys = {
    // a click
    "hits",
    "attack",
    "damage",
    "speed",
    "defense",
    // treasure chests and traps
    "difficulty",
    "magespawn",
    "mspoints",
    "attack",
    "damage",
    "traptype",
    "range",
    "speedbonus",
    "attackbonus",
    "defensebonus",
    "gold",
    "treasuretype",
    // special abilities
    "healing",
    "weaponmaster",
    "magicblast",
    "flamelightning",
    "shockwave",
    "vampirism",
    "magichealing",
    "berserk",
    "magicalenhancement",
    "battlefury",
    "demoralized",
    "necromancy",
    "command",
    "charge",
    "quickness",
    "magiclevitation",
    "flight",
    "aquatic",
    "stealth",
    "bound",
    "battlearmor",
    "polearm",
    "magicimmunity",
    "toughness",
    "defend",
    "regeneration",
    "invulnerability",
    "venom",
    "sneakattack",
    "sweep",
    "dodge",
    "retaliation",
    "limitedinvisibility",
    "forcemarch",
    "nimble",
    "ram",
    "pierce",
    "magicfreeze",
    "magicconfusion",
};

// The first row belongs to Healing. The damage squares have no green, so they take six rows where
// the other squares take seven: Charge, 13 places after Healing, lands on "greenmove_jpg" after 7
// attack and 6 damage rows. The circles run attack, defense, move, damage, unlike the squares.
const std::array<std::string_view, AbilityCount> AbilityImageNames = {
    // attack squares
    "greenattack_jpg",
    "redattack_jpg",
    "blueattack_jpg",
    "orangeattack_jpg",
    "yellowattack_jpg",
    "blackattack_jpg",
    "greyattack_jpg",
    // damage squares
    "reddamage_jpg",
    "bluedamage_jpg",
    "orangedamage_jpg",
    "yellowdamage_jpg",
    "blackdamage_jpg",
    "greydamage_jpg",
    // move squares
    "greenmove_jpg",
    "redmove_jpg",
    "bluemove_jpg",
    "orangemove_jpg",
    "yellowmove_jpg",
    "blackmove_jpg",
    "greymove_jpg",
    // defense squares
    "greendefense_jpg",
    "reddefense_jpg",
    "bluedefense_jpg",
    "orangedefense_jpg",
    "yellowdefense_jpg",
    "blackdefense_jpg",
    "greydefense_jpg",
    // circles
    "redattackcircle_jpg",
    "blueattackcircle_jpg",
    "blackattackcircle_jpg",
    "reddefensecircle_jpg",
    "bluedefensecircle_jpg",
    "blackdefensecircle_jpg",
    "redmovecircle_jpg",
    "bluemovecircle_jpg",
    "blackmovecircle_jpg",
    "reddamagecircle_jpg",
    "bluedamagecircle_jpg",
    "blackdamagecircle_jpg",
};

const std::array<std::string_view, FieldCount> FieldKeys = {
    "count",          "trade",         "want",      "num",
    "name",           "rank",          "faction",   "sculpt",
    "sculptcount",    "life",          "points",    "speed",
    "attack",         "defense",       "damage",    "range",
    "minrange",       "rangedtargets", "explosive", "magespawnpoints",
    "magespawncount", "rarity",        "release",   "abilities",
    "mount",          "arc",           "level",
};

// Parallel to FieldKeys, though the lines break at other places: index 17 is "rangedtargets" there
// and "Targets" here.
const std::array<std::string_view, FieldCount> FieldCaptions = {
    "Count",  "Trade",   "Want",      "Number",  "Name",      "Rank",      "Faction",
    "Sculpt", "Sculpts", "Life",      "Points",  "Speed",     "Attack",    "Defense",
    "Damage", "Range",   "MinRange",  "Targets", "Explosive", "MS Points", "MS Count",
    "Rarity", "Release", "Abilities", "Mount",   "Arc",       "Level",
};

const std::array<std::string_view, RankCount> RankNames = {"Weak", "Standard", "Tough", "Unique"};

const std::array<std::string_view, FactionCount> FactionNames = {
    "Atlantis Guild",   "Apocalypse", "Black Powder Rebels", "Draconum",
    "Elemental League", "Hero",       "Knights Immortal",    "Mage Spawn",
    "Necropolis Sect",  "None",       "Orc Raiders",         "Shyft",
    "Solonavi",
};

const std::array<std::string_view, ExpansionCount> ExpansionNames = {
    "Rebels", "Lancers", "Whirlwind", "Dungeons", "Unlimited", "Sinister", "Conquest", "Special",
};

const std::array<std::string_view, 7> SquareColours = {"green",  "red",   "blue", "orange",
                                                       "yellow", "black", "grey"};
const std::array<std::string_view, 3> CircleColours = {"red", "blue", "black"};

namespace {

// Every value in the order of its display name, ignoring case, as a sorted list of the names has
// them; sorted once.
const std::array<TFigStats, FigStatCount>& StatsByName() {
    // A local static is initialised once, on the first call, even when several threads make that
    // call together.
    static const auto Order = [] {
        std::array<TFigStats, FigStatCount> Stats;
        for (int Ordinal = 0; Ordinal < FigStatCount; ++Ordinal)
            Stats[Ordinal] = static_cast<TFigStats>(Ordinal);
        // Stable, because the two "Attack" and the two "Damage" entries compare equal: the click's
        // value then stays ahead of the trap's.
        std::stable_sort(Stats.begin(), Stats.end(), [](TFigStats Left, TFigStats Right) {
            return AnsiCompareText(StatNames[Left], StatNames[Right]) < 0;
        });
        return Stats;
    }();
    return Order;
}

} // namespace

// Walks the sorted table and asks the set about each value, so the result needs no sorting of its
// own: a set of Speed and Attack gives "Attack, Speed". An empty set gives an empty text.
std::string StatSetToText(const TFigStatSet& Stats) {
    std::string Text;
    for (const TFigStats Stat : StatsByName()) {
        if (!Stats.Contains(Stat))
            continue;
        if (!Text.empty())
            Text += ", ";
        Text += StatNames[Stat];
    }
    return Text;
}

namespace {

// Only A to Z fold: the rank names are plain ASCII and other bytes must match exactly.
char AsciiUpper(char C) {
    return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C;
}

bool SameAsciiText(std::string_view Left, std::string_view Right) {
    // Besides settling unequal lengths early, this keeps the index below within Right.
    if (Left.size() != Right.size())
        return false;
    for (size_t Index = 0; Index < Left.size(); ++Index)
        if (AsciiUpper(Left[Index]) != AsciiUpper(Right[Index]))
            return false;
    return true;
}

// Two factions come as "A,B" inside one pair of quotes, which the comma text parser would read as
// one item; closing the quote before the comma and opening it after gives two quoted names.
std::string QuoteEachFaction(std::string_view Text) {
    // Turns "Hero,Shyft" in its one pair of quotes into "Hero","Shyft". Only the first comma is
    // replaced, which covers two names; text that already has a quoted comma between names is left
    // as it is.
    std::string Result(Text);
    const size_t Comma = Result.find(',');
    if (Comma != std::string::npos && Result.find("\",\"") == std::string::npos)
        Result.replace(Comma, 1, "\",\"");
    return Result;
}

// The faction whose name, exactly as the table spells it, is all of Text inside its quotes.
std::optional<TFaction> QuotedFactionName(std::string_view Text) {
    // The length test keeps a lone quote from counting as both the opening and the closing one,
    // and Text.size() - 2 below from wrapping around.
    if (Text.size() < 2 || Text.front() != '"' || Text.back() != '"')
        return std::nullopt;
    const std::string_view Name = Text.substr(1, Text.size() - 2);
    for (int Faction = 0; Faction < FactionCount; ++Faction) {
        if (FactionNames[Faction] == Name)
            return static_cast<TFaction>(Faction);
    }
    return std::nullopt;
}

} // namespace

// An unknown or empty text gives the same result as "Unique", so a caller can't tell them apart.
TRank RankFromText(std::string_view Text) {
    for (int Rank = 0; Rank < RankCount; ++Rank)
        if (SameAsciiText(RankNames[Rank], Text))
            return static_cast<TRank>(Rank);
    return rkUnique;
}

TFactionSet FactionsFromText(std::string_view Text) {
    // Only a text of no characters means all factions. A pair of quotes with nothing between them
    // matches no name and ends as faNone.
    if (Text.empty())
        return AllFactions;
    // Nearly every figure names one faction as the table spells it, which needs no list.
    if (const std::optional<TFaction> Faction = QuotedFactionName(Text))
        return FactionBit(*Faction);
    IStringListPtr Names = NewStringList();
    Names->SetCommaText(QuoteEachFaction(Text));
    TFactionSet Factions = 0;
    // Looks for each known name in the list, not the other way round, so unknown names drop out
    // and neither order nor repeats matter. Hero and Shyft set bits 5 and 11, which makes 32 +
    // 2048 = 2080.
    for (int Faction = 0; Faction < FactionCount; ++Faction)
        if (Names->IndexOf(std::string(FactionNames[Faction])) >= 0)
            Factions |= FactionBit(static_cast<TFaction>(Faction));
    // The result is never 0: every figure belongs to at least one faction bit.
    return Factions != 0 ? Factions : FactionBit(faNone);
}

TExpansion ExpansionFromNumber(std::string_view Number) {
    // Must come first, as front() on an empty view is undefined.
    if (Number.empty())
        return exSpecial;
    const char First = Number.front();
    // Tested before the switch, so a number lacking its letter counts as Rebels whatever character
    // it starts with.
    if (LacksExpansionLetter(Number) || First == 'R')
        return exRebels;
    switch (First) {
    case 'L':
        return exLancers;
    case 'W':
        return exWhirlwind;
    case 'D':
        return exDungeons;
    case 'U':
        return exUnlimited;
    case 'S':
        return exSinister;
    // Five different first characters share this expansion. The cases match capitals only.
    case '*':
    case 'C':
    case 'K':
    case 'T':
    case 'V':
        return exConquest;
    default:
        return exSpecial;
    }
}

std::string ListFileName(std::string_view ListName) {
    // A dot starts an extension only if no backslash or colon follows it. "army.old.txt" becomes
    // "army.old.xml", while in "my.lists\army" the last hit is the backslash, so the name is kept
    // whole and becomes "my.lists\army.xml".
    const size_t Last = ListName.find_last_of(".\\:");
    const bool HasExtension = Last != std::string_view::npos && ListName[Last] == '.';
    return std::string(HasExtension ? ListName.substr(0, Last) : ListName) + ".xml";
}

std::string BoolToText(bool Value) {
    return Value ? "true" : "false";
}
