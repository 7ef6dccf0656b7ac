/*
 * Supplies the rules wording of the abilities as two constant tables, one per rulebook edition, in
 * which an ability is found purely by position. Both tables follow the same order, from Healing at
 * index 0 to Magic Confusion at index 38, so one index serves either edition; an insertion,
 * removal or move must be made in both. The entries are views of string literals, which live as
 * long as the program, so nothing is built or freed at run time. The include must come first: a
 * namespace-scope constant is visible to other source files only when an extern declaration
 * precedes its definition.
 */
#include "data/rvconsts.h"

// The special-ability rules as the two rulebook editions word them. The Dungeons edition revised
// timings, ranges and limits, so the two texts of an ability differ on purpose.

const std::array<std::string_view, AbilityCount> RulesRebels = {
    // Healing
    "Give this figure a close combat action targeting a friendly figure in base contact with "
    "it. Instead of making an attack roll, roll one six-sided die: on a 1 or 2 nothing "
    "happens, on a 3, 4 or 5 heal the target 1 click, and on a 6 heal it 2 clicks. Healing "
    "turns the target's combat dial counter-clockwise and never past its starting line. This "
    "figure cannot heal itself.",
    // Weapon Master
    "Declare that this figure is using Weapon Master before you make its close combat attack "
    "roll. If the attack succeeds, roll one six-sided die and deal damage equal to the result "
    "instead of this figure's damage value. A critical hit adds 1 to the die result. Weapon "
    "Master cannot be used by a figure that is part of a close combat formation.",
    // Magic Blast
    "Give this figure a ranged combat action against one opposing figure within 10 inches and "
    "in its line of fire, even if its range value is lower. Other figures do not block this "
    "line of fire, but blocking terrain does. Make a normal attack roll; if it succeeds the "
    "target takes damage equal to this figure's damage value. This damage is magic damage. A "
    "figure in base contact with an opposing figure cannot use Magic Blast.",
    // Flame Lightning
    "When this figure makes a successful ranged combat attack, the target takes normal damage "
    "and every other figure in base contact with the target, friendly or opposing, takes 1 "
    "click of damage. Make only one attack roll, against the target. Flame Lightning cannot be "
    "used as part of a ranged combat formation.",
    // Shockwave
    "Give this figure a ranged combat action. Make one attack roll and compare it to the "
    "defense value of every figure, friendly or opposing, within half of this figure's range "
    "(round down) and in its line of fire. Each figure hit takes 1 click of damage. Figures in "
    "base contact with this figure are not affected. Shockwave cannot be used as part of a "
    "formation.",
    // Vampirism
    "Whenever this figure deals damage to an opposing figure with a close combat attack, heal "
    "this figure 1 click after the damage is dealt, no matter how many clicks the target took. "
    "Vampirism never heals this figure past its starting line.",
    // Magic Healing
    "Give this figure a ranged combat action targeting one friendly figure within its range "
    "and line of fire other than itself. No attack roll is made: roll one six-sided die and "
    "heal the target that many clicks, never past its starting line. A figure in base contact "
    "with an opposing figure cannot use Magic Healing.",
    // Berserk
    "At the beginning of each of your turns, this figure must be given a move action toward "
    "the nearest opposing figure, ending in base contact with it if possible, or a close "
    "combat action if it is already in base contact with one. This action does not count "
    "against your actions for the turn. A Berserk figure cannot be part of a formation and is "
    "not affected by Command.",
    // Magic Enhancement
    "Give this figure a ranged combat action targeting one friendly figure within 6 inches and "
    "in its line of fire, other than itself. No attack roll is made; instead the target's "
    "damage value is increased by 1 until the end of the turn. A figure can be enhanced only "
    "once per turn.",
    // Battle Fury
    "This figure cannot be captured and is not affected by Magic Confusion. It cannot be given "
    "a ranged combat action and cannot be part of a formation, even if its range value is "
    "greater than 0.",
    // Demoralized
    "A demoralized figure cannot be given a close combat or ranged combat action, cannot "
    "capture and cannot be part of a formation. When given a move action it must move toward "
    "your starting area by the shortest path. It still breaks away normally.",
    // Necromancy
    "Give this figure a close combat action and choose one friendly figure that was eliminated "
    "earlier in the game with a point value no higher than this figure's. Roll one six-sided "
    "die: on a 5 or 6, place the chosen figure in base contact with this figure with its "
    "combat dial set to the last click before it was eliminated.",
    // Command
    "For each of your figures showing Command at the start of your turn, you may give one "
    "extra action that turn. The extra action must be given to a friendly figure within 8 "
    "inches of the figure with Command, but not to that figure itself. Figures given an extra "
    "action still take pushing damage as usual.",
    // Charge
    "Give this figure a move action at up to half its speed value, rounded up. If the move "
    "ends in base contact with an opposing figure, this figure may make a close combat attack "
    "against it as part of the same action. A figure that begins the action in base contact "
    "with an opposing figure cannot charge.",
    // Quickness
    "This figure may be given a move action in two consecutive turns without taking pushing "
    "damage for the second move. Close combat and ranged combat actions push this figure as "
    "usual.",
    // Magic Levitation
    "Give this figure a move action targeting one friendly figure in base contact with it. "
    "Place the target anywhere within 10 inches of its starting position, ignoring terrain and "
    "figures, but not in blocking terrain. The target cannot be given an action this turn; "
    "this figure does not move.",
    // Flight
    "This figure ignores terrain and other figures when it moves, but it must end its move "
    "where it could legally stand. It breaks away automatically. A figure with Flight may move "
    "over blocking terrain but never draws line of fire through it.",
    // Aquatic
    "This figure treats water as clear terrain when it moves and may end its move in water. "
    "While it stands in water, add 2 to its defense value against ranged combat attacks.",
    // Stealth
    "When a line of fire drawn to this figure crosses hindering terrain, that line of fire is "
    "blocked. Stealth does not protect this figure from figures in base contact with it.",
    // Bound
    "When given a move action, this figure may leap over other figures and over hindering "
    "terrain in its path as if they were not there, but it may not end its move on them. It "
    "must break away normally.",
    // Battle Armor
    "Damage dealt to this figure by ranged combat attacks is reduced by 2, to a minimum of 0. "
    "Damage from close combat attacks is not reduced.",
    // Pole Arm
    "When an opposing figure ends a move in base contact with this figure, this figure may "
    "immediately make one close combat attack against it, before the moving figure acts again. "
    "This free attack does not count against your actions.",
    // Magic Immunity
    "This figure cannot be the target of any magic ability, friendly or opposing, and takes no "
    "magic damage. It can still be damaged by Shockwave.",
    // Toughness
    "All damage dealt to this figure is reduced by 1. Pushing damage is not reduced.",
    // Defend
    "Friendly figures in base contact with this figure may use this figure's unmodified "
    "defense value instead of their own.",
    // Regeneration
    "Give this figure a close combat action and roll one six-sided die. Subtract 2 from the "
    "result and heal this figure that many clicks, to a minimum of 0 and never past its "
    "starting line.",
    // Invulnerability
    "All damage dealt to this figure is reduced by 2. Pushing damage is not reduced.",
    // Venom
    "At the start of your turn, this figure deals 1 click of damage to each opposing figure in "
    "base contact with it. No attack roll is made and this does not count as an action.",
    // Sneak Attack
    "When this figure makes a close combat attack against an opposing figure from outside that "
    "figure's front arc, add 2 to the attack roll.",
    // Sweep
    "When given a close combat action, this figure may attack every opposing figure in base "
    "contact with it. Make one attack roll and compare it to each target's defense value; each "
    "target hit takes this figure's damage value.",
    // Dodge
    "When this figure is hit by a ranged combat attack, roll one six-sided die. On a 5 or 6 "
    "the attack deals no damage to it.",
    // Magic Retaliation
    "When this figure takes damage from an opposing figure's attack, the attacker takes 1 "
    "click of magic damage after the attack is resolved, if it is within 8 inches of this "
    "figure.",
    // Limited Invisibility
    "Opposing figures cannot draw line of fire to this figure from more than 8 inches away. "
    "Figures in base contact may attack it normally.",
    // Forced March
    "When you give this figure a move action, you may also move up to two friendly figures "
    "that begin within 4 inches of it, as part of the same action. Each of those figures takes "
    "pushing damage if it was given an action in your previous turn.",
    // Nimble
    "This figure breaks away automatically and may move past opposing figures without stopping "
    "when it comes into base contact with them.",
    // Ram
    "When this figure ends a move action in base contact with an opposing figure, roll one "
    "six-sided die. On a 4, 5 or 6 the opposing figure takes 1 click of damage.",
    // Pierce
    "Damage dealt by this figure's attacks cannot be reduced by Toughness, Invulnerability or "
    "Battle Armor.",
    // Magic Freeze
    "When this figure makes a successful ranged combat attack, it may deal no damage and "
    "freeze the target instead. A frozen figure cannot be given an action in its controller's "
    "next turn.",
    // Magic Confusion
    "Give this figure a ranged combat action targeting one opposing figure within 8 inches and "
    "in its line of fire. If the attack succeeds, deal no damage; instead you immediately give "
    "the target one action as if you controlled it. The target takes pushing damage as usual.",
};

// Index 2, for instance, is Magic Blast here at 8 inches and in RulesRebels at 10. Adjacent
// literals join into one text and only the comma ends an entry: dropping one merges two abilities,
// moves later texts down an index and leaves the last element empty, yet still compiles. Too few
// entries compile likewise; more than AbilityCount do not. Each continued piece needs its trailing
// space, or two words run together. The name comments are not checked against the order. Texts
// cite other abilities by name, as Pierce does Toughness, so a renamed ability must be changed
// there too.
const std::array<std::string_view, AbilityCount> RulesDungeons = {
    // Healing
    "Give this figure a close combat action targeting a friendly figure in base contact with "
    "it; the target may not be in base contact with an opposing figure. Roll one six-sided die "
    "and subtract 2; heal the target that many clicks, to a minimum of 1 click. A figure is "
    "never healed past its starting line. This figure cannot heal itself, and no figure can be "
    "the target of Healing more than once in the same turn.",
    // Weapon Master
    "Declare Weapon Master before you make this figure's close combat attack roll. If the "
    "attack succeeds, roll one six-sided die; after seeing the result you choose to deal "
    "either the die result or this figure's damage value as damage. A critical hit adds 1 "
    "click to whichever you choose. Weapon Master damage is dealt to one target only and "
    "cannot be split, and a figure in a close combat formation cannot use Weapon Master.",
    // Magic Blast
    "Give this figure a ranged combat action against one opposing figure within 8 inches. Draw "
    "line of fire as usual, except that figures do not block it; blocking terrain still does. "
    "Make a normal attack roll; if it succeeds the target takes 3 clicks of magic damage, "
    "whatever this figure's damage value. A critical hit deals 4 clicks. Magic Blast cannot be "
    "used while this figure is in base contact with an opposing figure, and it is never part "
    "of a ranged combat formation.",
    // Flame Lightning
    "Declare Flame Lightning before making a ranged combat attack with this figure. Make one "
    "attack roll and compare it to the defense value of the target and of every other figure "
    "in base contact with the target. The target takes normal damage if hit; each other figure "
    "that is hit takes 1 click of damage. A critical hit adds 1 click against the target only. "
    "All damage from Flame Lightning is magic damage, and it cannot be used as part of a "
    "ranged combat formation.",
    // Shockwave
    "Give this figure a ranged combat action. Measure a radius of half its range value, "
    "rounded down, from the centre of its base. Make one attack roll against every figure, "
    "friendly or opposing, whose base lies at least partly inside that radius, except figures "
    "in base contact with this figure; other figures never block line of fire for Shockwave. "
    "Each figure hit takes 1 click of damage, and 2 clicks on a critical hit. A critical miss "
    "damages this figure once, not once per target.",
    // Vampirism
    "Whenever this figure makes a successful close combat attack against an opposing figure, "
    "heal this figure 1 click for every 2 clicks of damage the target actually took, rounded "
    "down. Damage prevented by Toughness, Battle Armor or Invulnerability does not count. "
    "Vampirism never heals past the starting line and does not work when this figure attacks "
    "as part of a close combat formation.",
    // Magic Healing
    "Give this figure a ranged combat action targeting itself or one friendly figure within 6 "
    "inches and in its line of fire. No attack roll is made: roll one six-sided die, subtract "
    "1, and heal the target that many clicks, never past its starting line; a result of 0 "
    "heals nothing. This figure may use Magic Healing while it is in base contact with an "
    "opposing figure.",
    // Berserk
    "At the beginning of your turn, before any other action, this figure must either move by "
    "the shortest path toward the nearest opposing figure in its line of fire or, if already "
    "in base contact with an opposing figure, make a close combat attack against it. If two "
    "figures are equally near, you choose. The action is free and does not count against your "
    "actions, but it does count for pushing. A Berserk figure cannot be given any other action "
    "that turn, cannot join a formation and cannot capture.",
    // Magic Enhancement
    "At the beginning of your turn, choose one friendly figure within 4 inches of this figure "
    "and in its line of fire, other than itself. Until the end of the turn, add 1 to that "
    "figure's damage value for ranged combat attacks only. Using Magic Enhancement is not an "
    "action and causes no pushing, but this figure cannot make a ranged combat attack in the "
    "same turn. Several enhancements on the same figure do not add up.",
    // Battle Fury
    "This figure ignores Magic Confusion and Magic Freeze, and it cannot be captured. It "
    "breaks away automatically, without rolling. It can never be given a ranged combat action "
    "or join a formation, and friendly figures cannot use Defend on it while it is in base "
    "contact with an opposing figure.",
    // Demoralized
    "A demoralized figure cannot be given a close combat or ranged combat action, cannot "
    "capture, cannot use Command and cannot be part of a formation. When given a move action "
    "it must end the move farther from every opposing figure than it began, if it can; if it "
    "cannot, it does not move. A demoralized figure that is healed past this click recovers at "
    "once.",
    // Necromancy
    "Give this figure a close combat action and choose one friendly figure eliminated earlier "
    "in the game. Roll one six-sided die: on a 6, place the chosen figure in base contact with "
    "this figure, its dial set to the last click before its skulls. The returned figure cannot "
    "be given an action this turn. No figure can be returned by Necromancy more than once per "
    "game, and Unique figures can never be returned.",
    // Command
    "At the start of your turn, if this figure was not given an action in your previous turn, "
    "you get one extra action this turn, which must be given to a friendly figure of this "
    "figure's faction within 6 inches of it. However many figures show Command, you never gain "
    "more than two extra actions in one turn. A figure that is pushed this turn loses Command "
    "until your next turn.",
    // Charge
    "Give this figure a move action at its full speed value, moving in a straight line. If it "
    "ends in base contact with an opposing figure, it may make a close combat attack against "
    "that figure as part of the same action; the target must be in this figure's front arc. A "
    "charging figure cannot move through hindering terrain, and a figure that begins the "
    "action in base contact with an opposing figure cannot charge.",
    // Quickness
    "When you give this figure a move action, it takes no pushing damage for that action, "
    "whatever it did the turn before. Quickness also lets this figure break away on a roll of "
    "3 to 6 instead of 4 to 6. Close combat and ranged combat actions push this figure as "
    "usual.",
    // Magic Levitation
    "Give this figure a move action targeting one friendly figure in base contact with it that "
    "is not in base contact with an opposing figure. Move the target up to 8 inches, ignoring "
    "terrain and figures; it cannot end in blocking terrain. If the target ends in base "
    "contact with an opposing figure, it may be given a close combat action this turn. This "
    "figure does not move, and a figure cannot levitate itself.",
    // Flight
    "This figure ignores terrain and other figures while moving, but must end its move where "
    "it could legally stand, never inside blocking terrain. It breaks away on a roll of 2 to 6 "
    "instead of automatically. A flying figure cannot capture or be captured, and it never "
    "draws line of fire through blocking terrain it flies over.",
    // Aquatic
    "This figure treats shallow and deep water as clear terrain when it moves. While its base "
    "is wholly in water, add 1 to its defense value, and figures that are not in water can "
    "target it with ranged combat attacks only from within 4 inches. Close combat attacks "
    "against it are not affected.",
    // Stealth
    "When this figure is in hindering terrain or a line of fire to it crosses hindering "
    "terrain, that line of fire is blocked for opposing figures more than 4 inches away. "
    "Stealth stops working until your next turn after this figure makes a ranged combat "
    "attack, and it never protects against figures in base contact.",
    // Bound
    "When given a move action, this figure may leap over other figures, low walls and "
    "hindering terrain up to 1 inch deep as if they were not there, moving in one straight "
    "line. It cannot end its move on them, and it breaks away on a roll of 3 to 6. A figure "
    "that leaps cannot charge in the same action.",
    // Battle Armor
    "Damage dealt to this figure by ranged combat attacks is reduced by 2, to a minimum of 0. "
    "Close combat damage, magic damage and pushing damage are not reduced, and a critical hit "
    "always deals at least 1 click. Battle Armor does not combine with Toughness or "
    "Invulnerability; use the greatest reduction.",
    // Pole Arm
    "When an opposing figure ends a move in base contact with this figure's front arc, this "
    "figure may immediately make one close combat attack against it, before any attack granted "
    "by Charge is resolved. Pole Arm can be used once per opposing turn and does not cause "
    "pushing. Pole Arm works against figures with Flight that land in base contact, too.",
    // Magic Immunity
    "This figure cannot be targeted by Magic Blast, Magic Freeze, Magic Confusion, Magic "
    "Levitation, Magic Enhancement or Magic Healing, whether friendly or opposing, and it "
    "takes no damage from Flame Lightning. It can still be damaged by Shockwave and by "
    "ordinary attacks, even from figures that use a magic ability on others.",
    // Toughness
    "Damage dealt to this figure by attacks is reduced by 1; a critical hit still deals at "
    "least 1 click. Damage from pushing, from a critical miss and from Venom is not reduced. "
    "Toughness does not combine with Battle Armor or Invulnerability; use the greatest "
    "reduction.",
    // Defend
    "Friendly figures in base contact with this figure may use its printed defense value "
    "instead of their own, as long as this figure is not itself in base contact with an "
    "opposing figure. Defend passes on the value only, never this figure's defense abilities, "
    "and a figure can use only one Defend at a time.",
    // Regeneration
    "At the end of your turn, if this figure was not given an action that turn, roll one "
    "six-sided die. On a 4, 5 or 6 heal this figure 1 click, never past its starting line. "
    "Regeneration does not work while this figure is in base contact with an opposing figure "
    "that has Venom.",
    // Invulnerability
    "Damage dealt to this figure by attacks is reduced by 2, to a minimum of 0; this figure "
    "also ignores the extra click of a critical hit. Pushing damage is not reduced. "
    "Invulnerability does not combine with Toughness or Battle Armor, and against close combat "
    "attacks with Pierce it reduces damage by only 1.",
    // Venom
    "At the start of your turn, this figure deals 1 click of damage to each opposing figure in "
    "base contact with its front arc. No attack roll is made, so Venom never scores a critical "
    "hit or a critical miss, and it is not an action. Figures with Magic Immunity are "
    "affected; figures with Invulnerability are not.",
    // Sneak Attack
    "When this figure makes a close combat attack against an opposing figure whose front arc "
    "it was outside of at the start of the action, add 1 to the attack roll and 1 to the "
    "damage dealt. Sneak Attack cannot be used on a figure that is already in base contact "
    "with another of your figures.",
    // Sweep
    "When given a close combat action, this figure may attack every opposing figure in base "
    "contact with its front arc. Make one attack roll for all targets; each target hit takes "
    "this figure's damage value minus 1, to a minimum of 1 click. A critical hit adds 1 click "
    "against each target, and a critical miss damages this figure only once.",
    // Dodge
    "When this figure is hit by any attack, roll one six-sided die. On a 6 it takes no damage "
    "from that attack. A critical hit cannot be dodged, and a figure in base contact with an "
    "opposing figure can dodge only close combat attacks.",
    // Magic Retaliation
    "When an opposing figure's ranged combat attack damages this figure and it survives, it "
    "may at once make a free ranged combat attack against that attacker, if the attacker is "
    "within its range and line of fire. The retaliation deals magic damage, causes no pushing "
    "and can happen only once per turn.",
    // Limited Invisibility
    "Opposing figures more than 6 inches away cannot draw line of fire to this figure. After "
    "this figure makes a ranged combat attack, Limited Invisibility stops working until the "
    "start of your next turn.",
    // Forced March
    "When you give this figure a move action, up to three friendly figures of its faction that "
    "begin within 3 inches of it may move as part of the same action. All of them use the "
    "lowest speed value among the moving figures, and each must roll to break away on its own. "
    "Figures moved this way take pushing damage as usual.",
    // Nimble
    "This figure breaks away automatically. At the end of any of its actions, including close "
    "combat and ranged combat actions, it may turn to face any direction. Nimble does not let "
    "it move through other figures.",
    // Ram
    "When this figure moves at least 4 inches in a straight line and ends in base contact with "
    "the front arc of an opposing figure, roll one six-sided die. On a 4 or 5 that figure "
    "takes 1 click of damage; on a 6 it takes 2 clicks and is knocked back 1 inch, if the "
    "space is clear.",
    // Pierce
    "Damage dealt by this figure's close combat attacks cannot be reduced by Toughness, and "
    "Invulnerability reduces it by only 1. Pierce has no effect on ranged combat attacks.",
    // Magic Freeze
    "When this figure makes a successful close combat or ranged combat attack, it may deal no "
    "damage and freeze the target instead. Until the end of its controller's next turn, a "
    "frozen figure cannot be given an action and its defense value is reduced by 2. A figure "
    "cannot be frozen again in the turn after a freeze ends.",
    // Magic Confusion
    "Give this figure a ranged combat action targeting one opposing figure within its range "
    "and line of fire. If the attack succeeds, deal no damage; instead give the target one "
    "move or close combat action as if you controlled it. The confused figure may not attack "
    "itself or be moved off the battlefield, it takes pushing damage as usual, and it cannot "
    "be confused again until after its controller's next turn.",
};
