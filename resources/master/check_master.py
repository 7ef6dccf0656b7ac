#!/usr/bin/env python3
"""Checks master.xml against what the saver expects of its figure data.

    python3 check_master.py [master.xml]

Reads the file as Windows-1252 with a small reader of its own (the data uses start tags,
self-closing tags, end tags and plain text only) and stops at the first broken expectation.
"""

import os
import re
import sys
from collections import Counter

ABILITY_SLOTS = {
    "attack": ["healing", "weaponmaster", "magicblast", "flamelightning", "shockwave",
               "vampirism", "magichealing", "venom", "sneakattack", "sweep"],
    "damage": ["berserk", "magicalenhancement", "battlefury", "demoralized", "necromancy",
               "command", "pierce", "magicfreeze", "magicconfusion"],
    "speed": ["charge", "quickness", "magiclevitation", "flight", "aquatic", "stealth", "bound",
              "forcemarch", "nimble", "ram"],
    "defense": ["battlearmor", "polearm", "magicimmunity", "toughness", "defend",
                "regeneration", "invulnerability", "dodge", "retaliation",
                "limitedinvisibility"],
}
ABILITIES = {a for names in ABILITY_SLOTS.values() for a in names}
FACTIONS = ["Atlantis Guild", "Apocalypse", "Black Powder Rebels", "Draconum",
            "Elemental League", "Hero", "Knights Immortal", "Mage Spawn", "Necropolis Sect",
            "None", "Orc Raiders", "Shyft", "Solonavi"]
FIELD_KEYS = ["count", "trade", "want", "num", "name", "rank", "faction", "sculpt",
              "sculptcount", "life", "points", "speed", "attack", "defense", "damage", "range",
              "minrange", "rangedtargets", "explosive", "magespawnpoints", "magespawncount",
              "rarity", "release", "abilities", "mount", "arc", "level"]
FIG_ATTRS = set(FIELD_KEYS) | {"light", "mature", "young", "L1", "L2", "L3", "L4",
                               "realmscode", "titan", "ancient"}
CLICK_ATTRS = ({"hits", "attack", "damage", "speed", "defense", "difficulty", "magespawn",
                "mspoints", "traptype", "range", "speedbonus", "attackbonus", "defensebonus",
                "gold", "treasuretype"} | ABILITIES
               | {"click", "type", "treasure1type", "immune", "jolly", "mysticspeed"})
RANGES = {"speed": (-1, 16), "attack": (-1, 15), "defense": (9, 21), "damage": (0, 8)}

TOKEN = re.compile(r'<(/?)([A-Za-z0-9_]+)((?:\s+[A-Za-z0-9_]+="[^"]*")*)\s*(/?)>|([^<]+)')
ATTR = re.compile(r'([A-Za-z0-9_]+)="([^"]*)"')


class Node:
    def __init__(self, name, attrs):
        self.name, self.attrs, self.children, self.text = name, attrs, [], ""

    def child(self, name):
        return next((c for c in self.children if c.name == name), None)

    def all(self, name):
        return [c for c in self.children if c.name == name]


def parse(text):
    root, stack, pos = None, [], 0
    while pos < len(text):
        m = TOKEN.match(text, pos)
        assert m, "unreadable text at offset %d" % pos
        pos = m.end()
        closing, name, attrs, empty, chars = m.groups()
        if chars is not None:
            if chars.strip():
                assert stack, "text outside the root element"
                stack[-1].text += chars.strip()
            continue
        if closing:
            assert stack and stack[-1].name == name, "unbalanced </%s>" % name
            stack.pop()
            continue
        pairs = ATTR.findall(attrs)
        names = [k for k, _ in pairs]
        assert len(names) == len(set(names)), "repeated attribute in <%s>" % name
        node = Node(name, dict(pairs))
        if stack:
            stack[-1].children.append(node)
        else:
            assert root is None, "second root element"
            root = node
        if not empty:
            stack.append(node)
    assert not stack, "unclosed <%s>" % stack[-1].name
    return root


def ints(clicks, key):
    return [int(c.attrs[key]) for c in clicks]


def check_lexical(raw):
    assert not raw.startswith(b"\xef\xbb\xbf"), "byte-order mark"
    text = raw.decode("cp1252")
    assert "&" not in text, "character reference or bare ampersand"
    assert "<?" not in text and "<!" not in text, "declaration, comment or CDATA"
    assert any(ord(ch) > 127 for ch in text), "no letters beyond ASCII"
    for ch in "\xe9\xf6":
        assert ch in text, "missing the letter %r" % ch
    return text


def check_entry_attrs(fig):
    num = fig.attrs.get("num", "")
    for key, value in fig.attrs.items():
        assert key in FIG_ATTRS, "%s: unknown attribute %s" % (num, key)
        assert not any(ch in value for ch in '<>"'), "%s: bad character in %s" % (num, key)
    for child in fig.children:
        assert child.name in ("stats", "tip", "tip2", "flavor"), "%s: <%s>" % (num, child.name)
    for name in ("tip", "tip2", "flavor"):
        assert len(fig.all(name)) <= 1, "%s: more than one <%s>" % (num, name)
    flavor = fig.child("flavor")
    if flavor is not None:
        lines = flavor.all("line")
        assert 1 <= len(lines) <= 4 and len(lines) == len(flavor.children), num
        assert all(line.text for line in lines), "%s: empty flavour line" % num
    for click in fig.all("stats"):
        for key in click.attrs:
            assert key in CLICK_ATTRS, "%s: unknown click attribute %s" % (num, key)
        for ability in ABILITIES & click.attrs.keys():
            assert click.attrs[ability] == "true", "%s: %s" % (num, ability)


def check_dial(fig):
    """Values within their domains, falling as clicks are lost; abilities in their column."""
    num = fig.attrs["num"]
    clicks = fig.all("stats")
    assert 4 <= len(clicks) <= 17, "%s: %d clicks" % (num, len(clicks))
    assert fig.attrs.get("life") == str(len(clicks)), "%s: life" % num
    assert [c.attrs["hits"] for c in clicks] == [str(i) for i in range(len(clicks))], num
    for stat, (low, high) in RANGES.items():
        values = ints(clicks, stat)
        assert all(low <= v <= high for v in values), "%s: %s %s" % (num, stat, values)
    first, last = clicks[0].attrs, clicks[-1].attrs
    # A castle wall has no attack at all (-1, drawn as a skull); everything else weakens.
    if first["attack"] != "-1":
        assert int(first["attack"]) > int(last["attack"]), "%s: attack never falls" % num
    assert int(first["defense"]) > int(last["defense"]), "%s: defense never falls" % num


def check_chest(fig):
    num = fig.attrs["num"]
    clicks = fig.all("stats")
    assert len(clicks) == 6, "%s: a chest has six clicks" % num
    assert "points" not in fig.attrs, "%s: chests carry no points" % num
    for i, click in enumerate(clicks):
        a = click.attrs
        assert a.get("click") == str(i + 1) and "difficulty" in a, num
        if i < 5:
            assert a.get("traptype") in ("0", "H", "T", "R"), "%s: trap type" % num
            for key in ("magespawn", "mspoints", "attack", "damage", "range"):
                assert key in a, "%s: click %d lacks %s" % (num, i, key)
            assert 0 <= int(a["magespawn"]) <= 3, num
        else:
            assert "traptype" not in a, "%s: the sixth click is a treasure" % num
        trap = a.get("traptype", "0") != "0"
        for key in ("speedbonus", "attackbonus", "defensebonus", "gold", "treasuretype"):
            assert (a[key] == "Trap") == trap, "%s: click %d %s" % (num, i, key)
        if not trap:
            for key in ("speedbonus", "attackbonus", "defensebonus"):
                assert 0 <= int(a[key]) <= 3, num
    kinds = {c.attrs.get("traptype") for c in clicks[:5]}
    assert kinds & {"H", "T", "R"}, "%s: no trap at all" % num


def required_int(fig, key):
    value = fig.attrs.get(key, "")
    assert re.fullmatch(r"\d+", value), "%s: %s=%r is not an integer" % (
        fig.attrs["num"], key, value)
    return int(value)


def check_variants(fig, counts):
    """The values the master list needs to derive levels, ages and lites."""
    num, name = fig.attrs["num"], fig.attrs["name"]
    life = len(fig.all("stats"))
    points = required_int(fig, "points")
    if fig.attrs["faction"] == "Hero":
        assert life >= 6, "%s: a hero needs clicks left at level 1" % num
        levels = [required_int(fig, "L%d" % n) for n in range(1, 5)]
        assert levels == sorted(levels) and levels[-1] < points, "%s: level points" % num
        counts["hero"] += 1
    if num.startswith("T1"):
        assert life >= 7, "%s: a young titan needs clicks" % num
        assert required_int(fig, "mature") > required_int(fig, "young"), num
        assert required_int(fig, "ancient") == points, num
        assert fig.attrs.get("titan") == "true", num
        counts["t1"] += 1
    elif num.startswith("T") or num.startswith("C"):
        assert life >= 3 and required_int(fig, "light") < points, "%s: lite" % num
        counts["lite"] += 1
    if num.startswith("V"):
        if fig.attrs.get("light"):
            assert required_int(fig, "light") < points and life >= 3, num
            counts["multi_lite"] += 1
        elif fig.attrs.get("mature"):
            assert "Dragon" in name and life >= 5, "%s: dragon ages" % num
            assert required_int(fig, "mature") > required_int(fig, "young"), num
            counts["dragon_part"] += 1


def check_groups(figs):
    parts = {f.attrs["num"]: f for f in figs if f.attrs["num"].startswith("V")}
    heads = sorted(n for n in parts if (int(n[1:]) - 1) % 4 == 0)
    for head in heads:
        base = int(head[1:])
        group = [parts.get("V%03d" % (base + p)) for p in range(4)]
        assert all(group), "%s: group of four incomplete" % head
        for part in group[1:]:
            assert part.attrs.get("sculpt") == head, "%s: part sculpt" % part.attrs["num"]
        keys = [tuple(k for k in ("light", "mature", "young") if g.attrs.get(k)) for g in group]
        assert len(set(keys)) == 1, "%s: parts disagree on variants" % head


def check_numbers(figs):
    nums = [f.attrs["num"] for f in figs]
    assert len(nums) == len(set(nums)), "repeated figure numbers"
    chests = [n for n in nums if n.endswith(" Chest")]
    assert len(chests) >= 3 and all(re.fullmatch(r"D\d{3} Chest", n) for n in chests), chests
    known = set("CDLRSTUVWX")
    assert all(n[0] in known for n in nums)
    return set(nums)


def check_coverage(figs):
    fighters = [f for f in figs if not f.attrs["num"].endswith(" Chest")]
    several = 0
    same_column = 0
    for fig in figs:
        for click in fig.all("stats"):
            present = ABILITIES & click.attrs.keys()
            slots = Counter(slot for slot, names in ABILITY_SLOTS.items()
                            for a in present if a in names)
            several += len(slots) > 1
            same_column += any(n > 1 for n in slots.values())
    assert several >= 20 and same_column >= 3, (several, same_column)

    get = lambda key: Counter(f.attrs.get(key, "") for f in fighters)
    factions = get("faction")
    for value in factions:
        assert all(part in FACTIONS for part in value.split(",")), value
    for key in ("realmscode", "titan", "ancient"):
        assert get(key).total() - get(key)[""] > 0, key
    click_keys = Counter(k for f in figs for c in f.all("stats") for k in c.attrs)
    for key in ("click", "type", "treasure1type", "immune", "jolly", "mysticspeed"):
        assert click_keys[key] > 0, key


def check_points(figs):
    """Stronger ranks of one figure cost more."""
    by_name = {}
    for fig in figs:
        if fig.attrs.get("rank") in ("Weak", "Standard", "Tough") and "points" in fig.attrs:
            by_name.setdefault(fig.attrs["name"], {})[fig.attrs["rank"]] = int(
                fig.attrs["points"])
    triples = [p for p in by_name.values() if len(p) == 3]
    assert len(triples) >= 50
    for p in triples:
        assert p["Weak"] < p["Standard"] < p["Tough"], p


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "master.xml")
    with open(path, "rb") as f:
        text = check_lexical(f.read())
    root = parse(text)
    assert root.name == "master" and root.attrs == {"ver": "12"}, root.attrs
    figs = root.all("fig")
    assert len(figs) == len(root.children)
    counts = Counter()
    for fig in figs:
        check_entry_attrs(fig)
        if fig.attrs["num"].endswith(" Chest"):
            check_chest(fig)
        else:
            check_dial(fig)
            check_variants(fig, counts)
    nums = check_numbers(figs)
    for fig in figs:
        sculpt = fig.attrs.get("sculpt")
        assert sculpt is None or (sculpt in nums and sculpt != fig.attrs["num"]), sculpt
    check_groups(figs)
    check_coverage(figs)
    check_points(figs)
    print("master.xml: %d entries, %d heroes, all checks passed" % (len(figs), counts["hero"]))


if __name__ == "__main__":
    main()
