#include "data/rvconsts.h"

// How each faction plays, shown among a card's tips: the name, a colon, CR LF and the text.

const std::array<std::string_view, FactionCount> FactionInfo = {
    // Atlantis Guild
    "Atlantis Guild:\r\n"
    "The Atlantis Guild fights with its mind before its blades. Its scholar-mages study the "
    "lore of the drowned libraries and bring it to the battlefield as Magic Blast, Magic "
    "Healing and Magic Enhancement, while the golems and constructs they build hold the line "
    "with Battle Armor and Toughness. A Guild army is rarely fast and rarely numerous; it wins "
    "by keeping its valuable casters out of base contact and letting the enemy walk into its "
    "spells.\r\n"
    "Place your constructs in front, facing the enemy, so that their front arcs and Defend "
    "cover the mages behind them. Use Magic Enhancement on the figure with the best line of "
    "fire, and heal a wounded mage before its dial turns past the clicks where its magic "
    "appears. Guild figures suffer badly from pushing: plan your actions so that no caster has "
    "to act two turns in a row.",
    // Apocalypse
    "Apocalypse:\r\n"
    "The Apocalypse is not a nation but a prophecy on the march: plague riders, doom heralds "
    "and the things that crawl out wherever the sky has cracked. Its figures are few, costly "
    "and terrible, and abilities such as Vampirism, Venom and Magic Confusion punish anyone "
    "who stands close to them.\r\n"
    "Apocalypse figures often grow more dangerous as damage turns their dials, with Berserk "
    "and Battle Fury waiting on the later clicks, so a wounded Apocalypse figure may hit "
    "harder than a fresh one. Send them into base contact early, let Venom work at the start "
    "of each turn, and use Magic Confusion to turn the opponent's strongest figure against its "
    "own line. Their weakness is numbers: with so many points in so few figures, every capture "
    "and every critical miss hurts.",
    // Black Powder Rebels
    "Black Powder Rebels:\r\n"
    "The Black Powder Rebels threw off the old mage-lords with powder, steel and stubbornness. "
    "Their musketeers, gunners and sappers have the longest ranges of any human faction, and "
    "their cannon crews fire explosive shots that strike every figure near the target. Few "
    "Rebels know any magic; their dials show plain numbers, Battle Armor, Pole Arm and Command "
    "rather than spells.\r\n"
    "A Rebel army wants space. Set up behind hindering terrain, combine three muskets into one "
    "ranged combat formation, and keep pikemen with Pole Arm in front to punish anyone who "
    "charges. Command on an officer's early clicks gives the extra action that lets a gun line "
    "fire without pushing. Once the enemy closes into base contact the Rebels are in trouble: "
    "break away, fall back and shoot again.",
    // Draconum
    "Draconum:\r\n"
    "The Draconum are the dragons and their kin: the great wyrms themselves, the half-dragon "
    "warlords who serve them, and the drakes, wyverns and kobold broods that follow in their "
    "shadow. Many carry Flight, Flame Lightning and Toughness, and the largest have long dials "
    "that shrug off attacks that would end a lesser creature.\r\n"
    "Build a Draconum army around one or two large figures. A dragon with Flight ignores the "
    "terrain that slows everyone else and chooses its fight; land it in base contact with the "
    "opposing casters, where Flame Lightning and Sweep break up tight formations. The smaller "
    "kin guard the dragon's rear arc and capture weak figures that try to slip past. Keep your "
    "dragon away from Pierce and Magic Freeze, which turn its best defenses into wasted "
    "points.",
    // Elemental League
    "Elemental League:\r\n"
    "The Elemental League is an alliance of the beings of earth, air, fire and water, bound by "
    "old pacts to the wizards who first called them. Their dials show their nature: earth "
    "figures bring Toughness and Invulnerability, air figures Flight and Shockwave, fire "
    "figures Flame Lightning and Battle Fury, water figures Aquatic and Magic Freeze. Magic "
    "Immunity is common among them.\r\n"
    "Choose your elements by the battlefield. Water elementals rule a board of rivers and "
    "lakes, earth elementals anchor a line that will not move, and air elementals harass the "
    "flanks and the rear arcs of slow figures. Opposing spellcasters struggle against a League "
    "army, so draw them out and punish them; against massed firearms, keep your earth figures "
    "in front and let Toughness soak the volleys.",
    // Hero
    "Hero:\r\n"
    "Heroes belong to no army and to every army. They are the lone champions, wandering blades "
    "and famous names of Runeveil, and any faction may hire them. A Hero is a Unique figure "
    "with a long dial and a wide spread of abilities, and many gain levels as their stories "
    "continue, each level a stronger version of the same champion.\r\n"
    "A Hero wins games by being where the fight is decided. Use Charge or Quickness to reach "
    "the key opponent, and rely on Weapon Master, Dodge and Defend to survive a turn in base "
    "contact. Because a Hero costs so many points, losing it early usually loses the game: do "
    "not push it two turns in a row, and bring friendly figures with Healing or Magic Healing "
    "to keep it on its early clicks.",
    // Knights Immortal
    "Knights Immortal:\r\n"
    "The Knights Immortal were an order of holy knights who swore to guard the realm for ever, "
    "and death did not release them from the oath. Their lancers and foot knights are undead, "
    "armoured and patient; Battle Armor, Invulnerability, Regeneration and Charge fill their "
    "dials, and their commanders use Necromancy to raise fallen brothers back into the line.\r\n"
    "Knights Immortal play slowly and hit hard. Advance as a formation, let the enemy's shots "
    "glance off Battle Armor, and time each Charge so that a lancer ends its move in base "
    "contact and attacks in the same action. Keep a figure with Necromancy behind the front "
    "rank: every knight it returns is points the opponent must earn twice. Beware magic, for "
    "Magic Blast and Magic Freeze ignore the armour that makes the order so hard to kill.",
    // Mage Spawn: no faction text of its own
    "",
    // Necropolis Sect
    "Necropolis Sect:\r\n"
    "The Necropolis Sect worships death and the dark magic that comes with it. Its "
    "necromancers, vampires, ghouls and bone constructs fight with Vampirism, Necromancy, "
    "Venom and Regeneration, turning every close combat into a slow drain on the opponent "
    "while the Sect's own figures recover.\r\n"
    "A Sect army wants a long, grinding fight in base contact. Ghouls and skeletons are cheap: "
    "use them to pin opposing figures so that they must roll to break away, then bring in a "
    "vampire whose Vampirism heals it with every successful attack. Necromancers stay in the "
    "second line and return the fallen. The Sect is weak at range and against Magic Immunity, "
    "and a fast opponent who refuses to close can outshoot it.",
    // None: no faction text of its own
    "",
    // Orc Raiders
    "Orc Raiders:\r\n"
    "Orc Raiders live by plunder. Their warbands are large, cheap and loud: orc footsloggers, "
    "goblin archers, wolf riders and the occasional troll, led by chieftains who shout louder "
    "than the rest. Berserk, Battle Fury, Charge and Ram are everywhere on their dials, and "
    "Demoralized waits on the late clicks of many of them.\r\n"
    "Play Orc Raiders fast and many. Spend your actions moving as many figures as you can "
    "toward the enemy, using move formations so that three orcs advance on one action, while "
    "wolf riders with Charge and Ram hit the flanks. Individual orcs will die, but every "
    "opposing figure pinned in base contact by a goblin is one that is not shooting. Do not "
    "let the fight drag on: once enough orcs show Demoralized, the warband breaks.",
    // Shyft
    "Shyft:\r\n"
    "The Shyft are elves who gave up having a single shape. Every Shyft warrior can take the "
    "form of a beast, and many of their figures change as their dials turn: a lithe archer "
    "becomes a bear, a scout grows wings. Stealth, Quickness, Nimble, Flight and Sneak Attack "
    "make them the most mobile faction in Runeveil.\r\n"
    "A Shyft army fights on its own terms. Use Stealth and hindering terrain to approach "
    "unseen, strike with Sneak Attack from outside the target's front arc, and break away "
    "before the enemy can answer. Shyft defense values are modest, so never leave a figure "
    "standing in the open; keep moving, and let Limited Invisibility and Dodge carry it "
    "through the turn after an attack. When the enemy spreads out to chase you, gang up on "
    "whoever is isolated.",
    // Solonavi
    "Solonavi:\r\n"
    "The Solonavi are beings of living light, spirits who took form when the world was young "
    "and who now return to guard its balance. They look fragile but are hard to pin down: "
    "Magic Healing, Magic Immunity, Magic Levitation, Magic Retaliation and Limited "
    "Invisibility appear throughout their dials.\r\n"
    "Solonavi armies are small and work together. Keep figures within a few inches of each "
    "other so that Magic Healing and Defend can reach, and use Magic Levitation to lift a "
    "damaged figure out of base contact or to set a fresh one down behind the enemy line. "
    "Magic Retaliation makes opposing shooters pay for every hit. They are at their best "
    "against the spellcasters of the Atlantis Guild and the Necropolis Sect, and at their "
    "worst against masses of cheap close combat figures.",
};
