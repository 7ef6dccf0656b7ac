#!/usr/bin/env python3
"""Writes master.xml, the Runeveil master figure data, and no_photo.txt beside it.

The figures are described once, in the catalogue below (name, faction, rank, role); the dials,
point costs, play tips and flavour text follow from the role by the rules in this file, so a
change of balance is one edit here and a rerun:

    python3 make_master.py

The output is reproducible byte for byte: the one generator is seeded with SEED and consumed in
catalogue order, and nothing depends on the clock, the machine or dictionary order.
"""

import os
import random
import sys

SEED = 20240612
VERSION = "12"

# Ability attribute names by ordinal 17..55, and the dial column each one is drawn in.
ABILITIES = [
    "healing", "weaponmaster", "magicblast", "flamelightning", "shockwave", "vampirism",
    "magichealing",
    "berserk", "magicalenhancement", "battlefury", "demoralized", "necromancy", "command",
    "charge", "quickness", "magiclevitation", "flight", "aquatic", "stealth", "bound",
    "battlearmor", "polearm", "magicimmunity", "toughness", "defend", "regeneration",
    "invulnerability",
    "venom", "sneakattack", "sweep",
    "dodge", "retaliation", "limitedinvisibility",
    "forcemarch", "nimble", "ram",
    "pierce", "magicfreeze", "magicconfusion",
]
ORDINAL = {name: 17 + i for i, name in enumerate(ABILITIES)}


def _slot_of(ordinal):
    if 17 <= ordinal <= 23 or 44 <= ordinal <= 46:
        return "attack"
    if 24 <= ordinal <= 29 or 53 <= ordinal <= 55:
        return "damage"
    if 30 <= ordinal <= 36 or 50 <= ordinal <= 52:
        return "speed"
    return "defense"


SLOT = {name: _slot_of(ORDINAL[name]) for name in ABILITIES}
DISPLAY = {
    "healing": "Healing", "weaponmaster": "Weapon Master", "magicblast": "Magic Blast",
    "flamelightning": "Flame Lightning", "shockwave": "Shockwave", "vampirism": "Vampirism",
    "magichealing": "Magic Healing", "berserk": "Berserk",
    "magicalenhancement": "Magic Enhancement", "battlefury": "Battle Fury",
    "demoralized": "Demoralized", "necromancy": "Necromancy", "command": "Command",
    "charge": "Charge", "quickness": "Quickness", "magiclevitation": "Magic Levitation",
    "flight": "Flight", "aquatic": "Aquatic", "stealth": "Stealth", "bound": "Bound",
    "battlearmor": "Battle Armor", "polearm": "Pole Arm", "magicimmunity": "Magic Immunity",
    "toughness": "Toughness", "defend": "Defend", "regeneration": "Regeneration",
    "invulnerability": "Invulnerability", "venom": "Venom", "sneakattack": "Sneak Attack",
    "sweep": "Sweep", "dodge": "Dodge", "retaliation": "Magic Retaliation",
    "limitedinvisibility": "Limited Invisibility", "forcemarch": "Forced March",
    "nimble": "Nimble", "ram": "Ram", "pierce": "Pierce", "magicfreeze": "Magic Freeze",
    "magicconfusion": "Magic Confusion",
}

AG, AP, BP, DR, EL = ("Atlantis Guild", "Apocalypse", "Black Powder Rebels", "Draconum",
                      "Elemental League")
HE, KI, MS, NS, NO = "Hero", "Knights Immortal", "Mage Spawn", "Necropolis Sect", "None"
OR, SH, SO = "Orc Raiders", "Shyft", "Solonavi"
AG_BP, AG_EL = AG + "," + BP, AG + "," + EL
NS_BP, NS_EL = NS + "," + BP, NS + "," + EL
REALM_CODE = {AG: "AG", AP: "AP", BP: "BP", DR: "DR", EL: "EL", HE: "HE", KI: "KI", MS: "MS",
              NS: "NS", NO: "NO", OR: "OR", SH: "SH", SO: "SO"}

# Roles. base: speed, attack, defense, damage of a Standard figure's first click. reach: range
# and targets (range 0 = close combat only). segs: per dial column, the abilities in the order
# they appear down the dial, each with the share of the dial it covers (None = a plain stretch);
# a tuple puts two abilities in the same column on the same clicks.
ROLES = {
    "blade": dict(base=(8, 9, 15, 2), arc=90,
                  segs=dict(attack=[("weaponmaster", .35)], defense=[("battlearmor", .3)],
                            damage=[(None, .75), ("demoralized", .25)])),
    "polearm": dict(base=(7, 8, 16, 2), arc=90,
                    segs=dict(defense=[("polearm", .55), ("defend", .2)],
                              damage=[(None, .8), ("demoralized", .2)])),
    "archer": dict(base=(8, 8, 14, 2), arc=90, reach=(9, 1),
                   segs=dict(damage=[("pierce", .3)], defense=[(None, .5), ("dodge", .2)])),
    "gunner": dict(base=(7, 9, 14, 2), arc=90, reach=(7, 1),
                   segs=dict(speed=[("forcemarch", .4)], damage=[("pierce", .25)])),
    "bomber": dict(base=(7, 8, 13, 2), arc=90, reach=(5, 1), explosive=True,
                   segs=dict(attack=[("shockwave", .4)],
                             damage=[(None, .7), ("demoralized", .3)])),
    "mage": dict(base=(7, 8, 14, 2), arc=90, reach=(8, 1),
                 segs=dict(attack=[("magicblast", .45)], defense=[("magicimmunity", .35)],
                           damage=[(None, .4), ("magicalenhancement", .3)])),
    "mage_fire": dict(base=(7, 9, 13, 2), arc=90, reach=(8, 1),
                      segs=dict(attack=[("flamelightning", .5)],
                                damage=[("magicalenhancement", .25)])),
    "mage_frost": dict(base=(6, 8, 14, 2), arc=90, reach=(8, 2),
                       segs=dict(damage=[("magicfreeze", .4)],
                                 attack=[(None, .4), ("magicblast", .3)])),
    "wind_mage": dict(base=(9, 8, 14, 2), arc=180, reach=(8, 2),
                      segs=dict(speed=[("magiclevitation", .5)], attack=[("shockwave", .35)],
                                damage=[(None, .4), ("magicconfusion", .3)])),
    "healer": dict(base=(7, 7, 14, 1), arc=180, reach=(4, 1),
                   segs=dict(attack=[("magichealing", .3), ("healing", .4)],
                             defense=[("magicimmunity", .2)])),
    "guardian": dict(base=(6, 8, 17, 2), arc=90,
                     segs=dict(defense=[("toughness", .5), ("battlearmor", .25)])),
    "guardian_magic": dict(base=(7, 8, 16, 2), arc=90,
                           segs=dict(defense=[("magicimmunity", .4), ("retaliation", .3)])),
    "undead": dict(base=(6, 8, 15, 2), arc=90,
                   segs=dict(attack=[("vampirism", .3)], defense=[(None, .3),
                                                                   ("regeneration", .3)])),
    "necromancer": dict(base=(7, 8, 14, 2), arc=90, reach=(8, 1),
                        segs=dict(damage=[("necromancy", .5)], attack=[("vampirism", .3)],
                                  defense=[(None, .5), ("magicimmunity", .2)])),
    "brute": dict(base=(8, 10, 14, 3), arc=90,
                  segs=dict(damage=[("battlefury", .4), ("berserk", .3)],
                            attack=[("weaponmaster", .3)])),
    "skirmisher": dict(base=(10, 8, 14, 1), arc=180, reach=(5, 1),
                       segs=dict(speed=[("quickness", .5)], attack=[("sneakattack", .3)],
                                 defense=[("dodge", .35)])),
    "beast": dict(base=(9, 9, 14, 2), arc=180,
                  segs=dict(attack=[("venom", .4)], defense=[("regeneration", .3)],
                            damage=[(None, .5), ("berserk", .3)])),
    "beast_fast": dict(base=(12, 9, 14, 2), arc=180,
                       segs=dict(speed=[("charge", .4), ("bound", .2)],
                                 defense=[("dodge", .3)])),
    "beast_slow": dict(base=(5, 9, 15, 2), arc=360,
                       segs=dict(defense=[("regeneration", .6)], attack=[("sweep", .3)])),
    "undead_beast": dict(base=(8, 9, 14, 2), arc=180,
                         segs=dict(attack=[(("vampirism", "venom"), .3), ("vampirism", .2)],
                                   defense=[("regeneration", .3)])),
    "flyer": dict(base=(11, 8, 14, 2), arc=180,
                  segs=dict(speed=[("flight", .8)], defense=[("dodge", .3)],
                            damage=[(None, .7), ("demoralized", .3)])),
    "swimmer": dict(base=(8, 9, 14, 2), arc=180,
                    segs=dict(speed=[("aquatic", .7)], attack=[("venom", .3)],
                              defense=[(None, .4), ("regeneration", .3)])),
    "assassin": dict(base=(10, 10, 14, 2), arc=90,
                     segs=dict(speed=[("stealth", .5)], attack=[("sneakattack", .4)],
                               defense=[("limitedinvisibility", .3)],
                               damage=[("pierce", .25)])),
    "commander": dict(base=(8, 10, 16, 3), arc=90,
                      segs=dict(damage=[("command", .55)], defense=[("defend", .35)],
                                attack=[("weaponmaster", .3)])),
    "commander_gun": dict(base=(8, 10, 15, 2), arc=90, reach=(7, 2),
                          segs=dict(damage=[("command", .5)], speed=[("forcemarch", .4)],
                                    defense=[("dodge", .3)])),
    "knight_mounted": dict(base=(10, 10, 16, 3), arc=180,
                           segs=dict(speed=[("charge", .5)], attack=[("weaponmaster", .3)],
                                     defense=[("battlearmor", .4)])),
    "rider_light": dict(base=(12, 9, 14, 2), arc=180, reach=(6, 1),
                        segs=dict(speed=[("quickness", .4), ("forcemarch", .3)],
                                  defense=[("dodge", .3)])),
    "rider_gun": dict(base=(11, 9, 15, 2), arc=180, reach=(7, 1),
                      segs=dict(speed=[("forcemarch", .5)], damage=[("pierce", .3)])),
    "boar_rider": dict(base=(10, 10, 15, 3), arc=180,
                       segs=dict(speed=[("charge", .3), ("ram", .2)],
                                 damage=[("berserk", .3)], attack=[(None, .3), ("sweep", .2)])),
    "solonavi": dict(base=(8, 8, 15, 2), arc=360, reach=(7, 1),
                     segs=dict(speed=[("magiclevitation", .5)],
                               defense=[("magicimmunity", .4), ("retaliation", .3)],
                               attack=[("magicblast", .35)])),
    "shyft": dict(base=(10, 9, 15, 2), arc=270,
                  segs=dict(speed=[("nimble", .35), ("bound", .25)],
                            defense=[("limitedinvisibility", .3)], attack=[("venom", .3)])),
    "apocalypse": dict(base=(8, 10, 16, 3), arc=90,
                       segs=dict(attack=[("sweep", .4)], defense=[("invulnerability", .25)],
                                 damage=[("battlefury", .4), ("berserk", .3)])),
    "draconum": dict(base=(9, 10, 16, 3), arc=180, reach=(6, 1),
                     segs=dict(speed=[("flight", .6)], attack=[("flamelightning", .4)],
                               defense=[("toughness", .4)])),
    "siege": dict(base=(3, 9, 16, 4), arc=90, reach=(13, 1), minrange=4, explosive=True,
                  segs=dict(attack=[("shockwave", .4)], defense=[("toughness", .5)])),
    "castle_gate": dict(base=(0, -1, 19, 0), arc=180, fixed=True,
                        segs=dict(defense=[("invulnerability", .3), ("toughness", .5)])),
    "castle_wall": dict(base=(0, -1, 18, 0), arc=180, fixed=True,
                        segs=dict(defense=[("battlearmor", .5), ("toughness", .3)])),
    "castle_tower": dict(base=(0, 10, 18, 2), arc=360, reach=(12, 4), fixed=True,
                         segs=dict(defense=[("defend", .4)], damage=[("pierce", .3)])),
    "castle_keep": dict(base=(0, 9, 20, 3), arc=360, reach=(10, 3), fixed=True,
                        segs=dict(damage=[("command", .6)],
                                  defense=[("invulnerability", .2), ("toughness", .5)])),
    "titan": dict(base=(8, 13, 19, 5), arc=270,
                  segs=dict(speed=[("ram", .3), ("charge", .2)],
                            attack=[("sweep", .5), ("weaponmaster", .2)],
                            defense=[("invulnerability", .25), ("toughness", .4)],
                            damage=[("battlefury", .3)])),
    "hero_blade": dict(base=(10, 11, 17, 3), arc=90,
                       segs=dict(attack=[("weaponmaster", .4)],
                                 defense=[("battlearmor", .3), ("dodge", .2)],
                                 speed=[("charge", .3)], damage=[(None, .3), ("pierce", .3)])),
    "hero_gunner": dict(base=(9, 10, 16, 3), arc=90, reach=(8, 2),
                        segs=dict(speed=[("forcemarch", .4)], damage=[("pierce", .4)],
                                  defense=[("dodge", .3)])),
    "hero_mage": dict(base=(8, 10, 16, 3), arc=180, reach=(9, 2),
                      segs=dict(attack=[("magicblast", .4), ("flamelightning", .2)],
                                defense=[("magicimmunity", .4)],
                                damage=[("magicalenhancement", .3)])),
    "hero_rider": dict(base=(12, 11, 17, 3), arc=180,
                       segs=dict(speed=[("charge", .5)], attack=[("weaponmaster", .3)],
                                 defense=[("battlearmor", .4)])),
    "hero_flyer": dict(base=(12, 10, 16, 3), arc=180, reach=(6, 1),
                       segs=dict(speed=[("flight", .8)], attack=[("shockwave", .3)],
                                 defense=[("dodge", .3)])),
    "hero_rogue": dict(base=(11, 11, 16, 3), arc=270,
                       segs=dict(speed=[(("stealth", "nimble"), .2), ("stealth", .3)],
                                 attack=[("sneakattack", .4)],
                                 defense=[("limitedinvisibility", .3), ("dodge", .2)])),
    "hero_healer": dict(base=(9, 10, 16, 2), arc=180, reach=(6, 1),
                        segs=dict(attack=[("healing", .4), ("magichealing", .3)],
                                  defense=[("retaliation", .3)], damage=[("command", .3)])),
    "hero_archer": dict(base=(10, 10, 16, 3), arc=90, reach=(11, 2),
                        segs=dict(damage=[("pierce", .5)], speed=[("quickness", .3)],
                                  defense=[("dodge", .3)])),
    # Parts of multi-base figures: each part keeps its own dial.
    "dragon_head": dict(base=(9, 12, 18, 4), arc=90, reach=(8, 2),
                        segs=dict(attack=[("flamelightning", .5)],
                                  damage=[(None, .3), ("magicalenhancement", .3)],
                                  defense=[("toughness", .4)])),
    "dragon_wing": dict(base=(12, 10, 17, 3), arc=90,
                        segs=dict(speed=[("flight", .7)], defense=[("dodge", .3)])),
    "dragon_tail": dict(base=(9, 11, 17, 3), arc=90,
                        segs=dict(attack=[("sweep", .5)], damage=[("berserk", .3)])),
    "frost_dragon_head": dict(base=(9, 11, 18, 4), arc=90, reach=(8, 3),
                              segs=dict(damage=[("magicfreeze", .5)],
                                        attack=[("magicblast", .3)],
                                        defense=[("magicimmunity", .4)])),
    "bone_dragon_head": dict(base=(8, 11, 18, 4), arc=90, reach=(7, 2),
                             segs=dict(damage=[("necromancy", .4), ("magicconfusion", .2)],
                                       attack=[("vampirism", .4)],
                                       defense=[("regeneration", .4)])),
    "vehicle_front": dict(base=(8, 10, 18, 4), arc=90,
                          segs=dict(speed=[("ram", .5)], defense=[("battlearmor", .5)])),
    "vehicle_side": dict(base=(8, 9, 17, 3), arc=90, reach=(8, 2),
                         segs=dict(damage=[("pierce", .4)], defense=[("toughness", .3)])),
    "vehicle_rear": dict(base=(8, 8, 17, 2), arc=90, reach=(6, 1),
                         segs=dict(defense=[("defend", .4)], attack=[("shockwave", .3)])),
    "colossus_front": dict(base=(7, 12, 18, 4), arc=90,
                           segs=dict(attack=[("sweep", .4)], damage=[("battlefury", .4)],
                                     speed=[("ram", .3)])),
    "colossus_flank": dict(base=(7, 10, 18, 3), arc=90,
                           segs=dict(defense=[("toughness", .5)], attack=[("venom", .3)])),
    "colossus_rear": dict(base=(7, 10, 17, 3), arc=90,
                          segs=dict(defense=[("regeneration", .4)],
                                    damage=[(None, .4), ("demoralized", .3)])),
}

# What the role does, in play-tip words and in the world's words.
ROLE_TIPS = {
    "blade": ["Put {it} in the middle of the line, where a Weapon Master swing lands most often.",
              "{It} is the honest infantry of the army: cheap enough to spend, sturdy enough to hold."],
    "polearm": ["Hold {it} one step behind a doorway or a bridge; the enemy has to come to it.",
                "Screen your shooters with {it} and let the chargers break on the points."],
    "archer": ["Keep {it} at long range behind a blocker and shoot every turn it is not threatened.",
               "{It} wins by patience: never walk it forward to finish a target."],
    "gunner": ["Fire {it} from cover and march it only when the line moves; it reloads better than it runs.",
               "Pair {it} with a sturdy blocker so its shots land before anyone reaches it."],
    "bomber": ["Throw {it} into a cluster; the blast does more than any single hit.",
               "{It} is explosive: keep friends out of its arc before you let it fire."],
    "mage": ["Let {it} open each fight from range; Magic Blast ignores the armour that stops arrows.",
             "Keep {it} a step back from the melee and use its Magic Immunity to shrug off rival casters."],
    "mage_fire": ["Aim {it} at packed enemies; fire spreads where a single blade cannot.",
                  "Push {it} up behind a shield wall and burn whatever tries to flank."],
    "mage_frost": ["Freeze the fastest enemy first with {it}; a stopped charger is a wasted charger.",
                   "{It} slows the enemy turn by turn; let your hitters collect."],
    "wind_mage": ["Float {it} over walls and water to reach a shot nobody else can see.",
                  "Use {it} to scatter a formation before your line arrives."],
    "healer": ["Park {it} just behind your best fighter and heal it back up the dial.",
               "{It} should never fight: every turn it heals is worth more than a swing."],
    "guardian": ["Stand {it} in the gap and let it soak the blows meant for softer figures.",
                 "{It} is built to be hit: put it where the enemy must attack it first."],
    "guardian_magic": ["Set {it} against enemy casters; their spells glance off and hurt them back.",
                       "{It} anchors a flank that magic would otherwise tear open."],
    "undead": ["Send {it} forward in numbers; it gives ground slowly and takes life back.",
               "{It} does not fear anything: use it to pin the enemy while your casters work."],
    "necromancer": ["Keep {it} behind the thralls and raise the fallen back into the fight.",
                    "{It} turns every loss into a reinforcement if you keep it alive."],
    "brute": ["Send {it} straight at the enemy's best fighter; its early clicks hit harder than they should.",
              "{It} wants to be in base contact from the first turn. Do not hold it back."],
    "skirmisher": ["Run {it} around the flank and pick off whatever is alone.",
                   "{It} is fast and fragile: strike, then move out of reach."],
    "beast": ["Let {it} hunt on its own; its bite keeps working after the first hit.",
              "{It} is a nuisance that heals: tie up a strong enemy with it and forget it."],
    "beast_fast": ["Charge {it} across the board on the first turn and hit a shooter before it fires.",
                   "{It} closes any distance. Use it to catch runners and archers."],
    "beast_slow": ["{It} is slow but hard to finish; plant it on an objective and let it regrow.",
                   "Block a corridor with {it}; whatever passes must chew through it."],
    "undead_beast": ["Feed {it} on wounded enemies; every drained click keeps it running.",
                     "{It} hits with poison and drinks what it spills: fight long with it."],
    "flyer": ["Fly {it} over the line to reach the shooters and healers in the back.",
              "{It} ignores terrain: use it to seize distant ground before the enemy can."],
    "swimmer": ["Fight {it} from the water where nothing follows it.",
                "Bring {it} through rivers and marsh to arrive where the enemy is not looking."],
    "assassin": ["Move {it} in Stealth and strike the enemy commander from behind.",
                 "{It} waits. Keep it hidden until one good Sneak Attack decides the game."],
    "commander": ["Keep {it} in the centre where its Command reaches the most troops.",
                  "Spend {it} last: the army fights better while it stands."],
    "commander_gun": ["Put {it} on high ground, fire every turn and let Command move the line for you.",
                      "{It} leads from the second rank: shoot, command, never duel."],
    "knight_mounted": ["Charge {it} into the flank of a shield wall and ride out the next turn.",
                       "{It} hits hardest on the turn it charges; line up the lance before you move."],
    "rider_light": ["Ride {it} round the enemy and shoot from where their arcs do not reach.",
                    "{It} is a scout: claim ground early and harass stragglers."],
    "rider_gun": ["Ride {it} into range, fire, and ride out; it should never stand still twice.",
                  "{It} punches through armour from the saddle: hunt the heavily armoured."],
    "boar_rider": ["Smash {it} into the enemy line; the ram knocks figures out of formation.",
                   "{It} is a battering ram with tusks: aim it at a gate or a shield wall."],
    "solonavi": ["Let {it} hover over the fight and turn enemy spells back on their casters.",
                 "{It} is a light that burns: pair it with anything that fears magic."],
    "shyft": ["Slip {it} through gaps no other figure fits and bite where the enemy is thin.",
              "{It} changes shape to suit the fight; keep it moving every turn."],
    "apocalypse": ["Throw {it} at the thickest knot of enemies; Sweep hits all of them.",
                   "{It} is hard to kill early. Spend those first clicks in the heart of the fight."],
    "draconum": ["Fly {it} in, breathe fire, and land beside your own line.",
                 "{It} is a tough flyer that burns: use it to break a ranged line."],
    "siege": ["Set {it} far back; its minimum range means it cannot hit what stands next to it.",
              "Aim {it} at clusters and walls; the blast is the point."],
    "castle_gate": ["{It} does not strike back: place it where your defenders can hold behind it.",
                    "Open the fight with {it} between the enemy and your keep."],
    "castle_wall": ["{It} only has to stand; pair it with towers that shoot from behind.",
                    "Angle {it} so the enemy must walk the long way round."],
    "castle_tower": ["{It} shoots at four targets: spread the shots to stop a whole rush.",
                     "Raise {it} where its arc covers the gate."],
    "castle_keep": ["{It} commands everything inside the walls; keep the walls up and it keeps your troops steady.",
                    "Lose the keep and the castle is only rubble: guard {it} first."],
    "titan": ["Walk {it} into the middle of the board. Nothing there survives a Sweep.",
              "{It} is a whole army on one base: protect its back and it wins the game."],
    "hero_blade": ["Lead with {it}; as it gains levels, its early clicks grow stronger.",
                   "{It} fights best alone against the enemy's champion."],
    "hero_gunner": ["Keep {it} at range and take the shots no one else can make.",
                    "Let {it} march with the army and snipe the leader when it shows itself."],
    "hero_mage": ["Use {it} as the army's artillery, firing every turn from a safe corner.",
                  "{It} shrugs off magic: send it against enemy casters."],
    "hero_rider": ["Charge {it} into the line and trust the armour to carry it back out.",
                   "{It} rides farther than any foot hero: use the speed to pick the fight."],
    "hero_flyer": ["Fly {it} where the fight is loneliest and strike the isolated figure.",
                   "{It} crosses any terrain: seize the objective first and hold it."],
    "hero_rogue": ["Move {it} hidden until the strike is certain.",
                   "{It} is best when nobody knows where it is: keep it behind cover."],
    "hero_healer": ["Keep {it} in the middle of the army; every heal pays back its points.",
                    "{It} keeps your heroes alive: never send it forward alone."],
    "hero_archer": ["Give {it} a high perch and a long lane of fire.",
                    "{It} pierces armour: choose the best-armoured target each turn."],
}
ABILITY_TIPS = {
    "healing": "Healing on {span} mends a friend instead of striking",
    "weaponmaster": "Weapon Master on {span} makes every hit count",
    "magicblast": "Magic Blast on {span} reaches past the enemy front rank",
    "flamelightning": "Flame Lightning on {span} scorches a whole cluster",
    "shockwave": "Shockwave on {span} hits everything in range at once",
    "vampirism": "Vampirism on {span} wins back health with every hit",
    "magichealing": "Magic Healing on {span} mends from a distance",
    "berserk": "Berserk on {span} turns its wounds into fury",
    "magicalenhancement": "Magic Enhancement on {span} lends strength to the casters beside it",
    "battlefury": "Battle Fury on {span} lets it fight on while surrounded",
    "demoralized": "it is Demoralized on {span}, so pull it back before then",
    "necromancy": "Necromancy on {span} raises the fallen",
    "command": "Command on {span} steadies the troops around it",
    "charge": "Charge on {span} doubles the distance of its first move",
    "quickness": "Quickness on {span} lets it act out of turn",
    "magiclevitation": "Magic Levitation on {span} lifts a friend over the line",
    "flight": "Flight on {span} ignores every wall and river",
    "aquatic": "Aquatic on {span} keeps it safe in water",
    "stealth": "Stealth on {span} keeps it out of sight in cover",
    "bound": "Bound on {span} covers twice the ground in one leap",
    "battlearmor": "Battle Armor on {span} turns aside blades",
    "polearm": "Pole Arm on {span} stops anything that ends beside it",
    "magicimmunity": "Magic Immunity on {span} ignores hostile spells",
    "toughness": "Toughness on {span} shrugs off the first point of every hit",
    "defend": "Defend on {span} shares its defense with neighbours",
    "regeneration": "Regeneration on {span} claws back lost clicks",
    "invulnerability": "Invulnerability on {span} ignores small wounds entirely",
    "venom": "Venom on {span} keeps hurting after the hit",
    "sneakattack": "Sneak Attack on {span} punishes a turned back",
    "sweep": "Sweep on {span} hits every enemy in contact",
    "dodge": "Dodge on {span} may slip a blow altogether",
    "retaliation": "Magic Retaliation on {span} hurls spells back",
    "limitedinvisibility": "Limited Invisibility on {span} hides it from archers",
    "forcemarch": "Forced March on {span} hurries the column along",
    "nimble": "Nimble on {span} slips free of contact",
    "ram": "Ram on {span} shoves enemies out of its path",
    "pierce": "Pierce on {span} cuts through armour",
    "magicfreeze": "Magic Freeze on {span} pins the target in place",
    "magicconfusion": "Magic Confusion on {span} turns an enemy against its own side",
}
UNLIMITED_TIPS = [
    "In unlimited play, field it beside the {partner} ({pnum}), whose {pability} covers its weak clicks.",
    "Unlimited armies: the {partner} ({pnum}) and this figure cost together about what one elite does, and do more.",
    "With no expansion limits, bring the {partner} ({pnum}) along; its {pability} makes up for what this figure lacks.",
    "In open play, screen it with the {partner} ({pnum}) and let the {pability} do the rest.",
]

# The world: places, sources and sayings of each faction.
LORE = {
    AG: dict(places=["the Drowned Library of Qel Amara", "Brassmoor harbour", "the tide-vaults",
                     "the Lantern Stair"],
             source="the Tidal Annals", teller="Archivist Perrin Lusk",
             sayings=["What is written at low tide is read at high tide.",
                      "A closed book is a drawn bow.",
                      "The sea keeps every secret until a scholar asks it nicely."],
             foe="the Necropolis Sect"),
    AP: dict(places=["the Cinder Wastes", "the Ninth Crater", "the burnt chapels of Ossing",
                     "the Red Meridian"],
             source="the Ashen Litany", teller="a flayed herald of the Ninth Crater",
             sayings=["Every fire is a door.", "The world ends one village at a time.",
                      "Ash remembers what the tree forgot."],
             foe="the Knights Immortal"),
    BP: dict(places=["Brassmoor", "the powder mills of Dunhallow", "the Kettle Barricades",
                     "the Saltpetre Road"],
             source="the Broadsheets of Brassmoor", teller="Corporal Jem Ashby",
             sayings=["Keep your powder dry and your lords nervous.",
                      "One musket is a rumour; a hundred is a revolution.",
                      "The king has walls. We have shovels."],
             foe="the Knights Immortal"),
    DR: dict(places=["the Dracmere peaks", "the Cinderscale Aerie", "the Glass Steppe",
                     "the Hoard-Halls of Vhael"],
             source="the Scale-Songs of Vhael", teller="Wingmother Ysket",
             sayings=["Kin of the scale forgets no debt.", "The egg is patient; so are we.",
                      "Gold sleeps; dragons do not."],
             foe="the Orc Raiders"),
    EL: dict(places=["the Stormwell", "the Hailstone Marches", "the Glass Steppe",
                     "the Ember Vents of Karsh"],
             source="the League Concord", teller="Speaker Amsel of the Stormwell",
             sayings=["Wind, stone, ember, tide: none of them asks permission.",
                      "A storm obeys only the one who stands in it.",
                      "Frost is patience made solid."],
             foe="the Apocalypse"),
    HE: dict(places=["the Ashen Road", "the Seven Cellars of Vell", "Brassmoor",
                     "the Hollowmere"],
             source="the Roll of Champions", teller="the herald of the Free Companies",
             sayings=["A banner is a promise somebody has to keep.",
                      "Heroes are made in the hour nobody else volunteers."],
             foe="an enemy scout"),
    KI: dict(places=["Varnholt", "the Ashen Road", "the Chapel of the Long Watch",
                     "the Vale of Pikes"],
             source="the Chronicle of Varnholt", teller="Brother Chronicler Adelm",
             sayings=["The oath outlives the knight.",
                      "Hold the line; the line holds you.",
                      "A shield is a prayer you can lift."],
             foe="the Necropolis Sect"),
    MS: dict(places=["the Rent in the Veil", "the Seven Cellars of Vell", "the Mirewood",
                     "the sump tunnels under Brassmoor"],
             source="the Bestiary of Master Quill", teller="Master Quill, bestiarist",
             sayings=["Where the Veil tears, something always climbs through.",
                      "Never count the eyes. Count the exits."],
             foe="the Brassmoor watch"),
    NS: dict(places=["the Ossuary of Mourne", "the Grey Fens", "the Bell Tombs",
                     "the Hollow Crown"],
             source="the Litanies of Mourne", teller="Deacon Vashti of the Bell Tombs",
             sayings=["Death is only the first promotion.",
                      "The grave is patient, and so is the Sect.",
                      "Bury a soldier, recruit a soldier."],
             foe="the Knights Immortal"),
    NO: dict(places=["the Marchlands", "the old border keeps", "the Ashen Road"],
             source="the Surveyor's Book of the Marches", teller="a royal surveyor",
             sayings=["Stone takes no side.", "A wall is neutral until someone stands behind it."],
             foe="a border patrol"),
    OR: dict(places=["the Tuskfang Hills", "the Ashen Road", "the burnt toll-bridges",
                     "the Boar Pits"],
             source="the Tally-Sticks of Gorrag", teller="a goblin tally-keeper",
             sayings=["Hit first. Count later.", "A wall is a door nobody has kicked yet.",
                      "Loot is heavy. Carry more."],
             foe="the Black Powder Rebels"),
    SH: dict(places=["the Hollowmere", "the Thornveil", "the Mask Markets of Ilith",
                     "the moonlit fens"],
             source="the Mask-Tales of Ilith", teller="an unnamed storyteller of the Hollowmere",
             sayings=["A face is a coat for the weather.",
                      "What you saw was true for a moment.",
                      "Trust the shadow; it has no reason to lie."],
             foe="the Atlantis Guild"),
    SO: dict(places=["Skyreef", "the Prism Vaults", "the Ninth Light", "the Glass Steppe"],
             source="the Refractions", teller="a Lumen choir",
             sayings=["Light bends; it does not break.",
                      "We arrived as a colour and stayed as a promise.",
                      "Every shadow is a question the light has not yet asked."],
             foe="the Apocalypse"),
}

# What a figure of the role does in a story ("{Who}" is the figure as a sentence subject).
DEEDS = {
    "blade": ["{Who} held the breach at {place} until the relief column arrived.",
              "{Who} was last seen at {place}, sword notched to the hilt."],
    "polearm": ["{Who} planted the pike at {place} and did not move for a night and a day.",
                "At {place}, {who} turned three charges with nothing but a long pole and a stubborn heart."],
    "archer": ["{Who} put a bolt through a war banner at {place} from two hundred paces.",
               "From the walls of {place}, {who} shot until the quivers rang empty."],
    "gunner": ["{Who} fired the first volley at {place}, and the smoke hung there for an hour.",
               "At {place}, {who} reloaded in the rain and still hit the officer."],
    "bomber": ["{Who} rolled a lit keg down the street at {place} and ran the other way.",
               "At {place} {who} blew the gate off its hinges with a pot of black powder."],
    "mage": ["{Who} read a forbidden page aloud at {place}, and the enemy line simply stopped.",
             "At {place}, {who} turned a rival's spell to paper and let it blow away."],
    "mage_fire": ["{Who} set the fields of {place} alight to cover the retreat.",
                  "At {place}, {who} drew fire out of a wet sky."],
    "mage_frost": ["{Who} froze the river at {place} so the army could cross.",
                   "At {place}, {who} stilled a charge in mid-stride and left it standing in ice."],
    "wind_mage": ["{Who} rode the updraught over {place} and scattered the archers below.",
                  "At {place}, {who} called a gale that turned the enemy's arrows round."],
    "healer": ["{Who} walked the field at {place} after dark and brought eleven soldiers home.",
               "At {place}, {who} closed a wound that the surgeons had given up on."],
    "guardian": ["{Who} stood in the gate at {place} and was still standing at dawn.",
                 "At {place}, {who} took a battering ram full in the chest and cracked it."],
    "guardian_magic": ["{Who} caught a curse at {place} and returned it to its sender.",
                       "At {place}, {who} stood inside a storm of spells without a mark."],
    "undead": ["{Who} climbed out of the fen at {place} still carrying its old spear.",
               "At {place}, {who} marched on after losing an arm."],
    "necromancer": ["{Who} sang the dead of {place} back onto their feet.",
                    "At {place}, {who} counted the fallen, then counted them again as recruits."],
    "brute": ["{Who} broke the shield wall at {place} with its bare shoulder.",
              "At {place}, {who} kept swinging long after it should have fallen."],
    "skirmisher": ["{Who} ran rings around the column at {place} and stole the paymaster's chest.",
                   "At {place}, {who} struck twice and vanished before the horns sounded."],
    "beast": ["{Who} was found nesting in the ruins of {place}; the nest was made of armour.",
              "Hunters at {place} wounded {who} twice. It came back healed both times."],
    "beast_fast": ["{Who} crossed {place} faster than the alarm bell could be rung.",
                   "At {place}, {who} ran down a mounted courier."],
    "beast_slow": ["{Who} has been creeping through {place} for a century and is in no hurry.",
                   "At {place}, {who} swallowed a siege ladder whole."],
    "undead_beast": ["{Who} fed at {place} and grew stronger with every bite.",
                     "At {place}, {who} was buried twice and dug itself out twice."],
    "flyer": ["{Who} dived out of the clouds over {place} and took the standard-bearer.",
              "Over {place}, {who} circled for hours before it chose its prey."],
    "swimmer": ["{Who} rose out of the flooded streets of {place} without a ripple.",
                "At {place}, {who} dragged a rowing boat under and came back for the oars."],
    "assassin": ["{Who} was in the tent at {place} before the guard had turned round.",
                 "At {place}, nobody saw {who}. Everybody saw what it left behind."],
    "commander": ["{Who} rallied the broken line at {place} with one word.",
                  "At {place}, {who} held the army together for three days of retreat."],
    "commander_gun": ["{Who} called the volleys at {place} by the beat of a drum.",
                      "At {place}, {who} turned a mob of farmers into a firing line in an afternoon."],
    "knight_mounted": ["{Who} rode down the ridge at {place} and split the enemy in two.",
                       "At {place}, {who} broke a lance on the first pass and a sword on the second."],
    "rider_light": ["{Who} carried the warning from {place} in a single night's ride.",
                    "At {place}, {who} led the enemy cavalry into a bog."],
    "rider_gun": ["{Who} fired from the saddle at {place} and never once slowed down.",
                  "At {place}, {who} raided the baggage train and was gone by noon."],
    "boar_rider": ["{Who} smashed through the palisade at {place} without slowing.",
                   "At {place}, the boar under {who} ate the fence, then the gate."],
    "solonavi": ["{Who} descended on {place} as a column of coloured light.",
                 "At {place}, {who} hung in the air and the shadows moved away from it."],
    "shyft": ["{Who} walked into {place} as a merchant and out of it as a wolf.",
              "At {place}, {who} wore three faces in one evening."],
    "apocalypse": ["{Who} walked out of the smoke at {place} and the smoke followed it.",
                   "At {place}, {who} burned the bridges first and the bridge-keepers second."],
    "draconum": ["{Who} settled on the tower at {place} and demanded tribute in copper.",
                 "At {place}, {who} breathed once and the harvest was over."],
    "siege": ["{Who} levelled the gatehouse at {place} in nine shots.",
              "At {place}, {who} fired for a week and the wall simply gave up."],
    "castle_gate": ["{Who} has been rebuilt four times at {place} and never once opened to an enemy."],
    "castle_wall": ["{Who} at {place} was mortared with river clay and stubbornness."],
    "castle_tower": ["From {who} at {place} the sentries can see three kingdoms on a clear day."],
    "castle_keep": ["{Who} at {place} has changed owners often and its mind never."],
    "titan": ["{Who} woke under {place}, and the mountain stood up with it.",
              "At {place}, {who} took one step and the river changed course."],
}
DEEDS.update(hero_blade=DEEDS["blade"], hero_gunner=DEEDS["gunner"], hero_mage=DEEDS["mage"],
             hero_rider=DEEDS["knight_mounted"], hero_flyer=DEEDS["flyer"],
             hero_rogue=DEEDS["assassin"], hero_healer=DEEDS["healer"],
             hero_archer=DEEDS["archer"], dragon_head=DEEDS["draconum"],
             frost_dragon_head=DEEDS["draconum"], bone_dragon_head=DEEDS["draconum"])
DEEDS["vehicle_front"] = DEEDS["siege"]
DEEDS["colossus_front"] = DEEDS["titan"]

SEASONS = ["in the spring thaw", "at harvest", "in the long winter", "on Midsummer Eve",
           "in the month of floods", "after the first frost", "at the turning of the year"]
LETTER_KIN = ["Mother", "Dearest Ilka", "Brother", "My dear Tobin", "Aunt Merrit", "Old friend"]
REPORT_ENDS = ["Advise caution.", "Request reinforcements before the thaw.",
               "Recommend we withdraw to the river line.",
               "Scouts lost: two. Recommend nobody goes looking for them."]
LETTER_OPEN = ["I saw it with my own eyes {season}.", "You will not believe what happened {season}.",
               "We were camped in the rain {season} when it happened.",
               "The sergeant says not to write this, but it was {season}, and I was there."]
LETTER_CLOSE = ["Keep a candle in the window.", "Tell the little ones I am well.",
                "Do not believe the broadsheets.", "I will be home before the snow, I swear it.",
                "Burn this letter after you read it."]


# Figures with a story of their own: play tip, then flavour lines.
SIGNATURES = {
    "X004": ("Bring the Frostfeast Lantern-Bearer to the last game of the year. Its lantern heals "
             "on its first clicks; after that it is mostly good cheer.",
             "Every year, on the longest night, a figure with a lantern walks the Ashen Road.",
             "It asks for nothing but a place by the fire, and it leaves a coin in every boot.",
             "No one has seen its face. Everyone has seen its light."),
    "S4HD": ("Keep the Drowned Harbinger in water as long as you can; on dry land it is only "
             "half as frightening.",
             "The first of the Four came up out of the harbour of Brassmoor with the tide.",
             "It did not speak. The bells of the drowned chapel rang for it instead."),
    "S4HF": ("Aim the Flame Harbinger at the enemy's packed centre and let the fire spread.",
             "The second of the Four walked out of the Cinder Wastes, and the Wastes came with it."),
    "S4HP": ("Hold the Pale Harbinger back until the first figures fall, then raise them.",
             "The third of the Four wore no face at all.",
             "Where it passed, the dead of the Grey Fens sat up and listened."),
    "S4HW": ("Float the Wailing Harbinger above the fight and confuse the strongest enemy.",
             "The fourth of the Four was heard before it was seen: a long cry over the Glass "
             "Steppe, and then the wind turned red.",
             "From the Ashen Litany: when all four stand together, the Ninth Crater opens."),
    "T101": ("Walk Vharnok into the middle of the board behind a screen of League mages; its "
             "Sweep and Battle Fury make it deadliest where it is surrounded.",
             "The League did not summon Vharnok. They asked, and the mountain said yes.",
             "Speaker Amsel of the Stormwell: we have moved the border three miles east. "
             "Nobody complained. Nobody dared."),
    "T102": ("Let the Ossuary Titan soak the enemy's volleys while your necromancers work; it "
             "is slow to kill and very slow to stop.",
             "Built from the bones of every knight who fell at Varnholt, and some who did not.",
             "Deacon Vashti: it remembers each of them by name. It says the names when it walks."),
    "C001": ("The Gatehouse of Varn has no attack: pair it with the Archer Tower so the enemy "
             "pays for every turn it spends at the gate.",
             "Rebuilt four times at Varn, and never once opened to an enemy."),
    "C004": ("Keep the Citadel Keep's Command in reach of your best troops; it is the heart of "
             "the castle and the enemy knows it.",
             "The Surveyor's Book of the Marches: the keep has changed owners eleven times and "
             "its mind not once."),
    "V009": ("Open with the Ember Dragon's breath from behind your line, then turn the tail "
             "towards whatever tries to flank it.",
             "From the Scale-Songs of Vhael:",
             "The Ember Dragon sleeps on a bed of melted crowns,",
             "and wakes only when someone counts them."),
    "V001": ("Drive the Ironclad War Wagon straight at a shield wall; the front rams while the "
             "batteries on either side shoot whatever scatters.",
             "Corporal Jem Ashby: it is a farm cart, four cannon, three inches of boiler plate "
             "and a great deal of shouting. It works."),
}


class Fig:
    """One figure entry: catalogue values first, then what the generator derives."""

    def __init__(self, letter, name, faction, role, rank, **opts):
        self.letter, self.name, self.faction, self.role, self.rank = (
            letter, name, faction, role, rank)
        self.opts = opts
        self.num = None
        self.attrs = {}
        self.clicks = []
        self.tip = self.tip2 = None
        self.flavor = []


def tri(name, faction, role, **opts):
    """A figure released at three ranks (Weak, Standard, Tough); with shared=True the Standard
    and Tough reuse the Weak's sculpt and mostly its flavour text."""
    return ("tri", name, faction, role, opts)


def one(rank, name, faction, role, **opts):
    return (rank, name, faction, role, opts)


CATALOGUE = {
    "R": [
        tri("Guild Lorekeeper", AG, "mage", shared=True),
        tri("Tidewright Adept", AG, "healer", reach=(2, 1)),
        tri("Musket Irregular", BP, "gunner", shared=True, nophoto=("Tough",)),
        tri("Powder Sapper", BP, "bomber"),
        tri("Ember Acolyte", EL, "mage_fire"),
        tri("Stonebound Sentinel", EL, "guardian"),
        tri("Oathsworn Halberdier", KI, "polearm", shared=True),
        tri("Chapel Crossbowman", KI, "archer"),
        tri("Gravewatch Thrall", NS, "undead"),
        tri("Bone Chanter", NS, "necromancer", shared=True, nophoto=("Standard",)),
        tri("Tusk-Breaker", OR, "brute"),
        tri("Orc Slingrunner", OR, "skirmisher"),
        tri("Cave Gnasher", MS, "beast"),
        one("Hero", "Maren Ashgrove", HE, "hero_blade"),
        one("Hero", "Tobiah Vance", HE, "hero_gunner"),
        one("Hero", "S\u00e9verine Dulac", HE, "hero_mage"),
        one("Unique", "Archivist Olmquist", AG, "mage"),
        one("Unique", "Captain Hessa Flint", BP, "commander_gun"),
        one("Unique", "Pyrelord Kazrith", EL, "mage_fire"),
        one("Unique", "Grand Marshal Aldric Vey", KI, "commander"),
        one("Unique", "Mother Cinderwake", NS, "necromancer"),
        one("Unique", "Warboss Gorrag Half-Ear", OR, "brute"),
        one("Unique", "Scalewarden Ithrax", DR, "draconum"),
        one("Tough", "Draconum Scaleguard", DR, "guardian"),
        one("Weak", "Drakeling Whelp", DR, "flyer"),
        one("Standard", "Kinsmoke Drake Archer", DR, "archer"),
        one("Standard", "Bog Lurker", MS, "swimmer"),
        one("Weak", "Rust Mite Swarm", MS, "beast"),
        one("Tough", "Mire Hydra", MS, "beast"),
        one("Tough", "Pale Stalker", MS, "assassin"),
        one("Standard", "Powder Alchemist", AG_BP, "bomber"),
        one("Tough", "Gravebrand Fusilier", NS_BP, "gunner"),
        one("Standard", "Stormglass Scholar", AG_EL, "wind_mage"),
        one("Standard", "Hollow Cantor", NS_EL, "mage_frost"),
        one("Unique", "Brother Anselm the Mender", KI, "healer"),
        one("Standard", "Orc Fire-Juggler", OR, "bomber"),
        one("Weak", "Bilge Rat Crew", BP, "skirmisher"),
        one("Unique", "Lady Ysolde of the Lantern", AG, "healer"),
    ],
    "L": [
        tri("Knight of the Ashen Road", KI, "knight_mounted", mount="Barded Destrier",
            shared=True),
        tri("Boar Rider", OR, "boar_rider", mount="Tusked Boar"),
        tri("Dune Outrider", BP, "rider_light", mount="Sand Pony"),
        tri("Tideseeker Lancer", AG, "knight_mounted", mount="Reef Strider"),
        tri("Cinder Hussar", EL, "rider_light", mount="Ember Mare"),
        tri("Grave Cavalier", NS, "knight_mounted", mount="Bone Charger", shared=True,
            nophoto=("Tough",)),
        tri("Wolfpack Harrier", OR, "rider_light", mount="Dire Wolf"),
        tri("Pikeman of the Vale", KI, "polearm"),
        tri("Carbine Dragoon", BP, "rider_gun", mount="Cob Gelding"),
        tri("Drake-Bonded Lancer", DR, "knight_mounted", mount="Ridgeback Drake"),
        tri("Thornback Crawler", MS, "beast"),
        tri("Saddle Chaplain", KI, "healer", mount="Grey Palfrey"),
        one("Hero", "Ingrid Hallvard", HE, "hero_rider", mount="Windmane"),
        one("Hero", "Corvin Ashlock", HE, "hero_blade"),
        one("Unique", "Lord-Commander Brannoc", KI, "knight_mounted", mount="Sable Warhorse"),
        one("Unique", "Skarza Bloodhoof", OR, "boar_rider", mount="Old Ironhide"),
        one("Unique", "Colonel Mereth Quaile", BP, "rider_gun", mount="Blackpowder"),
        one("Unique", "Castellan Vorne the Pale", NS, "knight_mounted", mount="Hollow Steed"),
        one("Unique", "Marid Tessaly", AG, "rider_light", mount="Seaglass Stallion"),
        one("Tough", "Ridge Drake", DR, "flyer"),
        one("Standard", "Brass Courser", AG_BP, "rider_gun", mount="Clockwork Horse"),
        one("Standard", "Ashwind Revenant Rider", NS_EL, "rider_light", mount="Smoke Mare"),
        one("Weak", "Stable Boy Militia", KI, "polearm"),
        one("Tough", "Gore Beetle", MS, "beast_fast"),
        one("Standard", "Hill Lancer Squire", KI, "knight_mounted", mount="Rouncey"),
        one("Tough", "Dread Jouster", NS, "knight_mounted", mount="Night Mare"),
        one("Standard", "Orc Chariot Whip", OR, "boar_rider", mount="Boar Chariot"),
        one("Weak", "Camp Follower", BP, "skirmisher", reach=(1, 1)),
        one("Tough", "Howling Stag", MS, "beast_fast"),
        one("Unique", "Gr\u00f6ndahl Ironjaw", OR, "brute"),
    ],
    "W": [
        tri("Gale Dancer", EL, "wind_mage", shared=True),
        tri("Solonavi Lumen", SO, "solonavi"),
        tri("Solonavi Prism Warden", SO, "guardian_magic"),
        tri("Stormcaller Initiate", EL, "wind_mage"),
        tri("Frostbinder", EL, "mage_frost"),
        tri("Skyreef Glider", AG, "flyer", shared=True, nophoto=("Standard",)),
        tri("Cloud Piker", KI, "polearm"),
        tri("Airship Boarder", BP, "skirmisher"),
        tri("Vortex Imp", MS, "flyer"),
        tri("Wind Reaver", OR, "brute"),
        tri("Ashen Kite", NS, "flyer"),
        tri("Hailstone Golem", EL, "guardian"),
        one("Hero", "Kestrel Amaru", HE, "hero_flyer"),
        one("Hero", "Odalys Fen", HE, "hero_mage"),
        one("Unique", "The Ninth Light", SO, "solonavi"),
        one("Unique", "Tempest Queen Ravaya", EL, "wind_mage"),
        one("Unique", "Admiral Cobb Tarrant", BP, "commander_gun"),
        one("Unique", "Aeromancer Thessaly Crane", AG, "wind_mage"),
        one("Unique", "Vulkesh Thunderhide", OR, "brute"),
        one("Tough", "Thunderwing Drake", DR, "flyer"),
        one("Tough", "Storm Roc", MS, "flyer"),
        one("Standard", "Lightning Eel", MS, "swimmer"),
        one("Standard", "Cloudglass Artificer", AG_EL, "healer"),
        one("Tough", "Stormpowder Grenadier", AG_BP, "bomber"),
        one("Standard", "Frostgrave Seer", NS_EL, "mage_frost"),
        one("Weak", "Chaff Sprite", MS, "skirmisher"),
        one("Standard", "Whirlwind Monk", EL, "skirmisher"),
        one("Tough", "Sky Marshal", KI, "commander"),
        one("Standard", "Zephyr Scout", SO, "assassin"),
        one("Weak", "Gust Fledgling", DR, "flyer"),
    ],
    "D": [
        tri("Tunnel Goblin", MS, "skirmisher", shared=True),
        tri("Crypt Ghoul", MS, "undead_beast"),
        tri("Cave Troll", MS, "brute"),
        tri("Creeping Ooze", MS, "beast_slow"),
        tri("Web Spinner", MS, "beast"),
        tri("Skeleton Archer", NS, "archer", shared=True, nophoto=("Standard", "Tough")),
        tri("Dungeon Warden", KI, "polearm"),
        tri("Delve Sapper", BP, "bomber"),
        tri("Lantern Mage", AG, "mage"),
        tri("Pit Fighter", OR, "blade"),
        tri("Gloom Bat Swarm", MS, "flyer"),
        tri("Stone Gargoyle", MS, "guardian"),
        tri("Wight Knight", NS, "blade"),
        one("Hero", "Rowan Thistledown", HE, "hero_rogue"),
        one("Hero", "Brannoch Deepdelver", HE, "hero_blade"),
        one("Hero", "Ilse Marrowind", HE, "hero_healer"),
        one("Hero", "Kael Varro", HE, "hero_archer"),
        one("Hero", "Sister H\u00e9l\u00e8ne Voss", HE, "hero_mage"),
        one("Unique", "The Minotaur of Cellar Nine", MS, "brute"),
        one("Unique", "Lich-Abbot Morvane", NS, "necromancer"),
        one("Unique", "Hive Mother Szarra", MS, "beast"),
        one("Tough", "Cellar Basilisk", MS, "beast"),
        one("Tough", "Coffer Mimic", MS, "assassin"),
        one("Standard", "Fungal Shambler", MS, "beast_slow"),
        one("Weak", "Sump Kobold", MS, "skirmisher"),
        one("Tough", "Deep Ogre", MS, "brute"),
        one("Standard", "Lamplighter Scout", BP, "gunner"),
        one("Standard", "Runebound Doorward", AG, "guardian"),
        one("Tough", "Bone Golem", NS, "guardian"),
        one("Standard", "Deep Delver Orc", OR, "brute"),
        one("Unique", "Ser Oswin Crane, Tomb-Warden", KI, "commander"),
        one("Weak", "Cellar Rat Pack", MS, "beast"),
        one("Tough", "Gloomhorn Drake", DR, "draconum"),
        one("Standard", "Echo Wraith", MS, "assassin"),
    ],
    "U": [
        tri("Tusk-Breaker Veteran", OR, "brute", sculpt_of=("R", "Tusk-Breaker", "Weak"),
            nophoto=("Weak",)),
        tri("Militia Musketeer", BP, "gunner", sculpt_of=("R", "Musket Irregular", "Weak")),
        tri("Wandering Lumen", SO, "solonavi", sculpt_of=("W", "Solonavi Lumen", "Weak")),
        one("Hero", "Aurelio Maddox", HE, "hero_blade", sculpt_of=("L", "Corvin Ashlock", "Hero")),
        one("Unique", "Grand Archivist Olmquist", AG, "mage",
            sculpt_of=("R", "Archivist Olmquist", "Unique"), nophoto=("Unique",)),
        one("Tough", "Ashen Road Veteran", KI, "knight_mounted", mount="Barded Destrier",
            sculpt_of=("L", "Knight of the Ashen Road", "Tough")),
        one("Standard", "Powder Alchemist Journeyman", AG_BP, "bomber",
            sculpt_of=("R", "Powder Alchemist", "Standard")),
        one("Standard", "Crypt Hound", MS, "beast_fast"),
        one("Tough", "Hollow Warden", NS_BP, "gunner"),
        one("Unique", "Ysa Thornveil", SH, "shyft"),
    ],
    "S": [
        tri("Shyft Skinchanger", SH, "shyft", shared=True),
        tri("Shyft Prowler", SH, "assassin"),
        tri("Doomherald", AP, "apocalypse"),
        tri("Cinder Fiend", AP, "apocalypse"),
        tri("Plague Cultist", AP, "necromancer"),
        tri("Necropolis Reaper", NS, "blade"),
        tri("Carrion Crow Swarm", MS, "flyer"),
        tri("Shadowpowder Cutthroat", BP, "assassin"),
        tri("Grave Pike", NS, "polearm"),
        one("Hero", "Mireille Sombrec\u0153ur", HE, "hero_rogue"),
        one("Hero", "Dagan Holloway", HE, "hero_blade"),
        one("Unique", "The Hollow King", NS, "commander"),
        one("Unique", "Archfiend Vhorzul", AP, "apocalypse"),
        one("Unique", "Mother of Masks", SH, "shyft"),
        one("Unique", "Cardinal Ossian Mourne", NS, "necromancer"),
        one("Tough", "Bonewright Abomination", NS, "brute"),
        one("Tough", "Rift Horror", MS, "beast"),
        one("Standard", "Ashfall Cultist", NS_EL, "mage_fire"),
        one("Standard", "Skinchanger Outcast", SH, "shyft"),
        one("Weak", "Whisper Moth", MS, "flyer"),
        one("Tough", "Doom Rider", AP, "knight_mounted", mount="Cinder Steed"),
        one("Standard", "Blight Alchemist", NS_BP, "bomber"),
    ],
}
# The four Harbingers carry codes of their own instead of a number.
HARBINGERS = [
    ("S4HD", "The Drowned Harbinger", "swimmer"),
    ("S4HF", "The Flame Harbinger", "mage_fire"),
    ("S4HP", "The Pale Harbinger", "necromancer"),
    ("S4HW", "The Wailing Harbinger", "wind_mage"),
]
CASTLES = [
    ("Gatehouse of Varn", "castle_gate"),
    ("Curtain Wall", "castle_wall"),
    ("Archer Tower", "castle_tower"),
    ("Citadel Keep", "castle_keep"),
]
WAR_MACHINES = [
    ("T001", "Iron Bombard", BP, "siege", dict(reach=(15, 1))),
    ("T002", "Guild Ballista", AG, "siege", dict(explosive=False, reach=(13, 2))),
    ("T003", "Bone Catapult", NS, "siege", dict(reach=(14, 2))),
    ("T101", "Vharnok, the Mountain Titan", EL, "titan", dict(clicks=16, proper=True)),
    ("T102", "The Ossuary Titan", NS, "titan", dict(clicks=17, proper=True)),
]
# Multi-base groups: name, faction, variant kind, part roles and part names.
VEHICLE_PARTS = ("", " Port Battery", " Starboard Battery", " Rear Deck")
BEAST_PARTS = ("", " Left Flank", " Right Flank", " Hindquarters")
DRAGON_PARTS = ("", " Left Wing", " Right Wing", " Tail")
GROUPS = [
    ("Ironclad War Wagon", BP, "light", ("vehicle_front", "vehicle_side", "vehicle_side",
                                         "vehicle_rear"), VEHICLE_PARTS),
    ("Guild Sky-Barge", AG, "light", ("vehicle_front", "vehicle_side", "vehicle_side",
                                      "vehicle_rear"), ("", " Port Rail", " Starboard Rail",
                                                        " Sterncastle")),
    ("Ember Dragon", DR, "ages", ("dragon_head", "dragon_wing", "dragon_wing", "dragon_tail"),
     DRAGON_PARTS),
    ("Hoarfrost Dragon", DR, "ages", ("frost_dragon_head", "dragon_wing", "dragon_wing",
                                      "dragon_tail"), DRAGON_PARTS),
    ("Bone Dragon of Mourne", NS, "ages", ("bone_dragon_head", "dragon_wing", "dragon_wing",
                                           "dragon_tail"), (""," Left Wing", " Right Wing",
                                                            " Tail")),
    ("Orc Siege Mammoth", OR, "plain", ("colossus_front", "colossus_flank", "colossus_flank",
                                        "colossus_rear"), BEAST_PARTS),
    ("Great Reef Tortoise", MS, "plain", ("colossus_front", "colossus_flank", "colossus_flank",
                                          "colossus_rear"), BEAST_PARTS),
    ("Varnholt Siege Tower", KI, "light", ("vehicle_front", "vehicle_side", "vehicle_side",
                                           "vehicle_rear"), ("", " West Gallery",
                                                             " East Gallery", " Drawbridge")),
    ("Chasm Behemoth", AP, "plain", ("colossus_front", "colossus_flank", "colossus_flank",
                                     "colossus_rear"), BEAST_PARTS),
]
SPECIALS = [
    ("X001", "Lorekeeper Prime", AG, "mage", "Unique", dict(proper=True)),
    ("X002", "Tournament Champion Edda Roe", HE, "hero_rider", "Hero",
     dict(mount="Laurel", proper=True)),
    ("X003", "Nightglass Assassin", SH, "assassin", "Unique", {}),
    ("X004", "Frostfeast Lantern-Bearer", NO, "healer", "Unique", {}),
]
CHESTS = [
    ("Iron-Banded Coffer", "HT0TH"),
    ("Gilded Reliquary", "T0RHT"),
    ("Rotten Sea Chest", "RHT0R"),
    ("Mage-Sealed Strongbox", "HRTT0"),
    ("Tomb Offering Urn", "0THRH"),
    ("Quartermaster's Lockbox", "TH0RT"),
]
TREASURES = [
    ("Potion", 0, 0, 1, 0, None), ("Ring", 0, 0, 1, 5, "magicimmunity"),
    ("Amulet", 0, 1, 0, 10, "healing"), ("Boots", 2, 0, 0, 0, "stealth"),
    ("Blade", 0, 2, 0, 5, "weaponmaster"), ("Shield", 0, 0, 2, 0, "battlearmor"),
    ("Gem", 0, 0, 0, 25, None), ("Scroll", 0, 1, 0, 0, "magicblast"),
    ("Cloak", 1, 0, 1, 0, "limitedinvisibility"), ("Gold", 0, 0, 0, 40, None),
    ("Spurs", 3, 0, 0, 0, "nimble"), ("Gauntlets", 0, 1, 1, 5, "sweep"),
]

RANK_SHIFT = {"Weak": (-1, -1, -1, -1), "Standard": (0, 0, 0, 0), "Tough": (0, 1, 1, 0),
              "Unique": (1, 2, 2, 1), "Hero": (0, 0, 0, 0)}
RANK_CLICKS = {"Weak": (4, 5), "Standard": (5, 7), "Tough": (7, 9), "Unique": (9, 12),
               "Hero": (9, 12)}
RANK_RARITY = {"Weak": (1, 2), "Standard": (2, 4), "Tough": (3, 5), "Unique": (5, 7),
               "Hero": (6, 7)}
LIMITS = dict(speed=(0, 16), attack=(1, 15), defense=(9, 21), damage=(0, 8))
STATS = ("speed", "attack", "defense", "damage")


def clamp(value, stat):
    low, high = LIMITS[stat]
    return max(low, min(high, value))


def spans(segs, count):
    """Per click, the abilities a column's segments put there."""
    out = [()] * count
    start = 0.0
    for ability, share in segs:
        first, last = round(start * count), round((start + share) * count)
        if ability is not None:
            last = max(last, first + 1)
            for i in range(first, min(last, count)):
                out[i] = ability if isinstance(ability, tuple) else (ability,)
        start += share
    return out


def check_roles():
    """Every ability a role names sits in the dial column that draws it."""
    for role in ROLES.values():
        for slot, segs in role["segs"].items():
            for ability, _ in segs:
                for name in (ability if isinstance(ability, tuple) else (ability,)):
                    assert name is None or SLOT[name] == slot, (name, slot)


def make_dial(rng, start, count, role):
    """Values fall from the first click to the last, with a little unevenness in between.
    A value of -1 (a wall that cannot attack, drawn as a skull) stays -1; castle pieces never
    move, so their speed stays too."""
    fixed = role.get("fixed", False)
    drops = dict(speed=0 if fixed else max(2, round(start[0] * .45)),
                 attack=0 if start[1] < 0 else 3 + rng.randint(0, 1),
                 defense=3 + rng.randint(0, 2), damage=max(0, start[3] - 1))
    values = []
    for i in range(count):
        share = i / (count - 1) if count > 1 else 0.0
        row = {}
        for k, stat in enumerate(STATS):
            if start[k] < 0:
                row[stat] = start[k]
                continue
            wobble = rng.choice((-0.4, 0.0, 0.0, 0.4)) if 0 < i < count - 1 else 0.0
            value = clamp(start[k] - round(drops[stat] * share + wobble), stat)
            if values:
                value = min(value, values[-1][stat])
            row[stat] = value
        values.append(row)
    if count >= 6 and not fixed:
        values[-1]["damage"] = min(values[-1]["damage"], 1)
    columns = {slot: spans(role["segs"].get(slot, []), count) for slot in STATS}
    clicks = []
    for i, row in enumerate(values):
        click = {"hits": str(i)}
        for stat in STATS:
            click[stat] = str(row[stat])
        for slot in STATS:
            for ability in columns[slot][i]:
                click[ability] = "true"
        clicks.append(click)
    return clicks


ABILITY_WEIGHT = {name: 1.5 for name in ABILITIES}
ABILITY_WEIGHT.update(demoralized=-1.5, command=3.0, invulnerability=3.0, flight=2.5,
                      healing=2.5, necromancy=3.0, sweep=2.5, magicblast=2.0,
                      flamelightning=2.0)


def cost(clicks, reach, explosive):
    """Points: every click is worth what it can do while the figure still has it."""
    total = 0.0
    for click in clicks:
        s, a, d, dm = (int(click[stat]) for stat in STATS)
        total += .45 * max(s, 0) + 1.1 * max(a - 5, 0) + 1.2 * max(d - 10, 0) + 2.2 * dm
        total += sum(ABILITY_WEIGHT[k] for k in click if k in ORDINAL)
    rng_bonus = reach[0] * (1.0 + .5 * (reach[1] - 1)) if reach[0] else 0
    points = total * .55 + rng_bonus + (4 if explosive else 0)
    return max(8, int(round(points)))


def click_span(clicks, ability):
    """Click numbers (1-based, as players count) on which the ability is active."""
    where = [i + 1 for i, c in enumerate(clicks) if ability in c]
    if len(where) == 1:
        return "click %d" % where[0]
    if where == list(range(where[0], where[-1] + 1)):
        return "clicks %d to %d" % (where[0], where[-1])
    return "clicks " + ", ".join(str(w) for w in where)


def subject(fig, capital):
    """The figure as it is named in a sentence: a person by name, a kind of soldier with the
    article."""
    if fig.opts.get("proper", fig.rank in ("Unique", "Hero") and fig.letter in CATALOGUE):
        name = fig.name
        if name.startswith("The "):
            name = ("The " if capital else "the ") + name[4:]
        return name
    return ("The " if capital else "the ") + fig.name


def first_abilities(fig):
    """The figure's abilities in dial order, each once."""
    seen = []
    for click in fig.clicks:
        for key in click:
            if key in ORDINAL and key not in seen:
                seen.append(key)
    return seen


def make_tip(rng, fig):
    role_lines = ROLE_TIPS.get(fig.role)
    if role_lines is None:
        return None
    text = rng.choice(role_lines).format(it=subject(fig, False), It=subject(fig, True))
    found = [a for a in first_abilities(fig) if DISPLAY[a] not in text]
    rng.shuffle(found)
    clauses = [ABILITY_TIPS[a].format(span=click_span(fig.clicks, a)) for a in found[:2]]
    if clauses:
        clause = " and ".join(clauses)
        text += " " + clause[0].upper() + clause[1:] + "."
    if fig.attrs.get("explosive") == "True":
        text += " Mind the blast when friends stand close."
    return text


def make_flavor(rng, fig, voice):
    lore = LORE[fig.faction.split(",")[0]]
    place = rng.choice(lore["places"])
    deed_lines = DEEDS.get(fig.role, DEEDS["blade"])
    deed = rng.choice(deed_lines).format(Who=subject(fig, True), who=subject(fig, False),
                                         place=place)
    season = rng.choice(SEASONS)
    if voice == "chronicle":
        return ["From %s, as set down by %s:" % (lore["source"], lore["teller"]), deed]
    if voice == "letter":
        return ["%s," % rng.choice(LETTER_KIN),
                rng.choice(LETTER_OPEN).format(season=season) + " " + deed,
                rng.choice(LETTER_CLOSE)]
    if voice == "proverb":
        return [rng.choice(lore["sayings"]),
                "So they say at %s, and they have said it of %s ever since." % (
                    place, subject(fig, False))]
    if voice == "report":
        return ["Field report of %s, %s, %s." % (lore["foe"], place, season),
                "Enemy strength includes %s. %s" % (subject(fig, False), deed),
                rng.choice(REPORT_ENDS)]
    if voice == "saying":
        return [rng.choice(lore["sayings"])]
    return [deed]


VOICES = ("chronicle", "letter", "proverb", "report", "saying", "deed")


def fill(rng, fig):
    role = ROLES[fig.role]
    shift = RANK_SHIFT.get(fig.rank, (0, 0, 0, 0))
    start = tuple(b if b < 0 else clamp(b + s, stat)
                  for b, s, stat in zip(role["base"], shift, STATS))
    count = fig.opts.get("clicks") or rng.randint(*RANK_CLICKS.get(fig.rank, (6, 9)))
    fig.clicks = make_dial(rng, start, count, role)
    reach = fig.opts.get("reach", role.get("reach", (0, 0)))
    # Vary the role's range by name, so every rank of one figure shoots equally far.
    if reach[0] and "reach" not in fig.opts and not role.get("fixed"):
        reach = (max(1, min(15, reach[0] + len(fig.name) % 3 - 1)), reach[1])
    explosive = fig.opts.get("explosive", role.get("explosive", False))
    a = fig.attrs
    a["num"], a["name"], a["rank"] = fig.num, fig.name, "Unique" if fig.rank == "Hero" \
        else fig.rank
    a["faction"] = fig.faction
    if fig.opts.get("sculpt"):
        a["sculpt"] = fig.opts["sculpt"]
    a["life"] = str(count)
    a["points"] = str(cost(fig.clicks, reach, explosive))
    a["range"] = str(reach[0])
    if reach[0]:
        a["rangedtargets"] = str(reach[1])
    if role.get("minrange"):
        a["minrange"] = str(role["minrange"])
    if explosive:
        a["explosive"] = "True"
    a["rarity"] = str(fig.opts.get("rarity") or rng.randint(*RANK_RARITY.get(fig.rank, (6, 8))))
    if fig.opts.get("mount"):
        a["mount"] = fig.opts["mount"]
    a["arc"] = str(role["arc"])
    a["realmscode"] = "%s-%s" % (REALM_CODE[fig.faction.split(",")[0]], fig.num.replace(" ", ""))


def add_hero_levels(fig):
    points = int(fig.attrs["points"])
    for level in range(1, 5):
        fig.attrs["L%d" % level] = str(max(8, int(round(points * (0.55 + 0.1 * level)))))


def add_texts(rng, fig, index, used):
    if fig.opts.get("quiet"):
        return
    signature = SIGNATURES.get(fig.num)
    if signature:
        fig.tip, fig.flavor = signature[0], list(signature[1:])
        return
    fig.tip = make_tip(rng, fig)
    if index % 9 == 4:
        return
    # Try the voices in turn until the text is one no other figure carries.
    first = (index * 7 + len(fig.name)) % len(VOICES)
    for step in range(len(VOICES) * 2):
        flavor = make_flavor(rng, fig, VOICES[(first + step) % len(VOICES)])
        if tuple(flavor) not in used:
            used.add(tuple(flavor))
            fig.flavor = flavor
            return


def number(letter, n):
    return "%s%03d" % (letter, n)


def build(rng):
    figs = []
    by_key = {}
    for letter, entries in CATALOGUE.items():
        n = 0
        for kind, name, faction, role, opts in entries:
            ranks = ("Weak", "Standard", "Tough") if kind == "tri" else (kind,)
            first = None
            for rank in ranks:
                n += 1
                fig = Fig(letter, name, faction, role, rank, **opts)
                fig.num = number(letter, n)
                if kind == "tri" and first is not None and opts.get("shared"):
                    fig.opts = dict(opts, sculpt=first.num, borrows_flavor=True)
                first = first or fig
                by_key[(letter, name, rank)] = fig
                figs.append(fig)
    for code, name, role in HARBINGERS:
        fig = Fig("S4H", name, AP, role, "Unique", rarity=8, proper=True)
        fig.num = code
        figs.append(fig)
    for i, (name, role) in enumerate(CASTLES):
        fig = Fig("C", name, NO, role, "Tough", clicks=6 + i)
        fig.num = number("C", i + 1)
        figs.append(fig)
    for code, name, faction, role, opts in WAR_MACHINES:
        fig = Fig("T", name, faction, role, "Unique", **opts)
        fig.num = code
        figs.append(fig)
    dragons = 0
    for g, (name, faction, variant, roles, parts) in enumerate(GROUPS):
        # Dragons are the longest dials in the game; each one a little longer than the last.
        dragon_clicks = [13 + dragons, 11, 11, 10 + dragons]
        dragons += variant == "ages"
        for p in range(4):
            fig = Fig("V", name + parts[p], faction, roles[p], "Unique", variant=variant,
                      clicks=dragon_clicks[p] if variant == "ages" else None,
                      quiet=p > 0)
            fig.num = number("V", g * 4 + p + 1)
            if p > 0:
                fig.opts["sculpt"] = number("V", g * 4 + 1)
            figs.append(fig)
    for code, name, faction, role, rank, opts in SPECIALS:
        fig = Fig("X", name, faction, role, rank, rarity=8, **opts)
        fig.num = code
        figs.append(fig)
    # Reprints name the figure whose miniature they reuse.
    for fig in figs:
        ref = fig.opts.get("sculpt_of")
        if ref:
            fig.opts["sculpt"] = by_key[ref].num
    for fig in figs:
        fill(rng, fig)
        if fig.rank == "Hero":
            add_hero_levels(fig)
        finish_variants(fig)
    used = set()
    for index, fig in enumerate(figs):
        add_texts(rng, fig, index, used)
        if fig.opts.get("borrows_flavor") and index % 3:
            fig.flavor = []
    add_unlimited_tips(rng, figs)
    return figs


def finish_variants(fig):
    points = int(fig.attrs["points"])
    variant = fig.opts.get("variant")
    if fig.letter == "C" or (fig.letter == "T" and not fig.num.startswith("T1")) \
            or variant == "light":
        fig.attrs["light"] = str(int(round(points * .7)))
    if fig.num.startswith("T1") or variant == "ages":
        fig.attrs["mature"] = str(int(round(points * .75)))
        fig.attrs["young"] = str(int(round(points * .5)))
        fig.attrs["ancient"] = str(points)
    if fig.num.startswith("T1"):
        fig.attrs["titan"] = "true"


def add_unlimited_tips(rng, figs):
    """Second tips point at a partner from the same faction that covers a weakness."""
    helpers = {}
    for fig in figs:
        for ability in ("command", "healing", "defend", "magichealing"):
            if any(ability in c for c in fig.clicks) and fig.letter != "V":
                helpers.setdefault(fig.faction.split(",")[0], []).append((fig, ability))
    for i, fig in enumerate(figs):
        partners = [h for h in helpers.get(fig.faction.split(",")[0], []) if h[0] is not fig]
        if fig.tip is None or not partners or i % 3 == 0:
            continue
        partner, ability = partners[rng.randrange(len(partners))]
        fig.tip2 = UNLIMITED_TIPS[i % len(UNLIMITED_TIPS)].format(
            partner=partner.name, pnum=partner.num, pability=DISPLAY[ability])


def chests(rng):
    out = []
    for i, (name, traps) in enumerate(CHESTS):
        fig = Fig("D", name, None, None, "Standard")
        fig.num = "D%03d Chest" % (101 + i)
        fig.attrs = {"num": fig.num, "name": name, "rank": "Standard",
                     "rarity": str(3 + i % 4), "realmscode": "CH-D%03d" % (101 + i)}
        for c in range(6):
            click = {"hits": str(c), "click": str(c + 1),
                     "difficulty": str(8 + 2 * c + rng.randint(0, 2))}
            kind = traps[c] if c < 5 else None
            if kind is not None:
                spawn = rng.randint(0, 3)
                armed = kind != "0"
                click.update(magespawn=str(spawn), mspoints=str(spawn * rng.choice((10, 15, 20))),
                             attack=str(8 + rng.randint(0, 4) if armed else 0),
                             damage=str(1 + rng.randint(0, 2) if armed else 0),
                             traptype=kind, range=str(0 if kind in "0H" else rng.randint(3, 8)))
            if kind in ("H", "T", "R"):
                for key in ("speedbonus", "attackbonus", "defensebonus", "gold",
                            "treasuretype"):
                    click[key] = "Trap"
            else:
                item, spd, atk, dfn, gold, ability = TREASURES[(i * 5 + c) % len(TREASURES)]
                click.update(speedbonus=str(spd), attackbonus=str(atk), defensebonus=str(dfn),
                             gold=str(gold + 5 * rng.randint(0, 3)), treasuretype=item)
                if ability:
                    click[ability] = "true"
                if (i + c) % 4 == 1:
                    click["type"] = item
                if (i + c) % 7 == 3:
                    click["treasure1type"] = item
            fig.clicks.append(click)
        out.append(fig)
    return out


def add_oddities(figs):
    """Values the reader ignores, present as in the data handed down to us."""
    marks = [("immune", "fire"), ("jolly", "true"), ("mysticspeed", "2"), ("immune", "cold")]
    plain = [f for f in figs if f.letter in ("R", "W", "S") and f.rank == "Unique"]
    for (key, value), fig in zip(marks, plain):
        fig.clicks[0][key] = value


def check_text(text):
    for bad in '&<>"':
        assert bad not in text, (bad, text)
    text.encode("cp1252")
    return text


def attr_text(attrs):
    return "".join(' %s="%s"' % (k, check_text(v)) for k, v in attrs.items())


FIG_ORDER = ("num", "name", "rank", "faction", "sculpt", "life", "points", "range",
             "minrange", "rangedtargets", "explosive", "rarity", "mount", "arc", "light",
             "mature", "young", "ancient", "titan", "L1", "L2", "L3", "L4", "realmscode")


def render(figs):
    out = ['<master ver="%s">' % VERSION]
    for fig in figs:
        ordered = {k: fig.attrs[k] for k in FIG_ORDER if k in fig.attrs}
        out.append("  <fig%s>" % attr_text(ordered))
        for click in fig.clicks:
            out.append("    <stats%s/>" % attr_text(click))
        if fig.tip:
            out.append("    <tip>%s</tip>" % check_text(fig.tip))
        if fig.tip2:
            out.append("    <tip2>%s</tip2>" % check_text(fig.tip2))
        if fig.flavor:
            out.append("    <flavor>")
            out.extend("      <line>%s</line>" % check_text(line) for line in fig.flavor)
            out.append("    </flavor>")
        out.append("  </fig>")
    out.append("</master>")
    return "\n".join(out) + "\n"


def no_photo(figs):
    """Sculpt sharers drawn without a photograph of their own: the card shows their sculpt's."""
    return [f.num for f in figs if f.rank in f.opts.get("nophoto", ())]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "master.xml")
    check_roles()
    rng = random.Random(SEED)
    figs = build(rng)
    add_oddities(figs)
    figs += chests(rng)
    with open(target, "wb") as f:
        f.write(render(figs).encode("cp1252"))
    with open(os.path.join(os.path.dirname(target), "no_photo.txt"), "w", newline="\n") as f:
        f.write("".join(n + "\n" for n in no_photo(figs)))


if __name__ == "__main__":
    main()
