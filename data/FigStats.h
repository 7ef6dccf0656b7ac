#pragma once

// Everything a click of a combat dial, a treasure chest or a trap can show. The ordinals are
// stored in cell tags and index every table of the game constants, so the order is fixed.
enum TFigStats : int {
    // The five numbers of a figure's click.
    fsHits,
    fsAttack,
    fsDamage,
    fsSpeed,
    fsDefense,
    // Treasure chests and traps.
    fsTC_Difficulty,
    fsTC_MageSpawn,
    fsTC_MSPoints,
    fsTC_Attack,
    fsTC_Damage,
    fsTC_TrapType,
    fsTC_TrapRange,
    fsTC_SpeedBonus,
    fsTC_AttackBonus,
    fsTC_DefenseBonus,
    fsTC_Gold,
    fsTC_TreasureType,
    // Special abilities: attack squares, green to grey.
    fshealing,
    fsweaponmaster,
    fsmagicblast,
    fsflamelightning,
    fsshockwave,
    fsvampirism,
    fsmagichealing,
    // Damage squares, red to grey.
    fsberserk,
    fsmagicalenhancement,
    fsbattlefury,
    fsdemoralized,
    fsnecromancy,
    fscommand,
    // Move squares, green to grey.
    fscharge,
    fsquickness,
    fsmagiclevitation,
    fsflight,
    fsaquatic,
    fsstealth,
    fsbound,
    // Defense squares, green to grey.
    fsbattlearmor,
    fspolearm,
    fsmagicimmunity,
    fstoughness,
    fsdefend,
    fsregeneration,
    fsinvulnerability,
    // Circles, each red, blue, black: attack, defense, move, damage.
    fsVenom,
    fsSneakAttack,
    fsSweep,
    fsDodge,
    fsRetaliation,
    fsLimitedInvisibility,
    fsForceMarch,
    fsNimble,
    fsRam,
    fsPierce,
    fsMagicFreeze,
    fsMagicConfusion,
};

inline constexpr int FigStatCount = fsMagicConfusion + 1;
