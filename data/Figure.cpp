#include "data/Figure.h"

#include "data/CheckedInt.h"
#include "data/Exceptions.h"
#include "data/FigListMaster.h"
#include "data/FigureNumber.h"
#include "data/GlobalSingletons.h"
#include "data/StrToInt.h"
#include "data/XmlTree.h"

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr TFigStatSet AbilityStats = TFigStatSet::Range(FirstAbility, LastAbility);

// The fields Combine raises to the larger value; the speeds it adds.
constexpr int CombinedMaxima[] = {fiLife, fiAttack, fiDefense, fiDamage, fiRange, fiRangedTargets};

// A click's or a field's value where the maxima are computed: text that is no number counts as
// below every value the data uses.
int32_t MaximumValue(std::string_view Text) {
    return StrToIntDef(Text, -1);
}

// A field read by Combine. An empty field holds no value, so any value beats it; any other text
// must be an integer.
std::optional<int32_t> CombineValue(const std::string& Text) {
    if (Text.empty())
        return std::nullopt;
    return StrToInt(Text);
}

// The hash of the names of the master data, a few letters each: FNV-1a, which the compiler inlines,
// costs less on them than the library's hash, made for long texts.
struct TNameHash {
    size_t operator()(std::string_view Name) const {
        uint64_t Hash = 14695981039346656037u;
        for (const char Character : Name)
            Hash = (Hash ^ static_cast<unsigned char>(Character)) * 1099511628211u;
        return static_cast<size_t>(Hash);
    }
};

// The values read under an attribute name of a click (StatKeys).
TFigStatSet StatsNamed(std::string_view Name) {
    static const auto Table = [] {
        std::unordered_map<std::string_view, TFigStatSet, TNameHash> Stats;
        for (int Ordinal = 0; Ordinal < FigStatCount; ++Ordinal)
            Stats[StatKeys[Ordinal]].Include(static_cast<TFigStats>(Ordinal));
        return Stats;
    }();
    const auto Found = Table.find(Name);
    return Found == Table.end() ? TFigStatSet() : Found->second;
}

// The texts of an entry that a figure keeps besides its fields, numbered on from them.
enum TEntryText : int { etSculpt = FieldCount, etTip, etTip2, etNone };

// What the entry's value under Name fills: a field (the sculpt's name aside, which is looked up)
// or one of the other texts; etNone for a name the figure does not read.
int EntryTextNamed(std::string_view Name) {
    static const auto Table = [] {
        std::unordered_map<std::string_view, int, TNameHash> Texts{
            {"sculpt", etSculpt}, {"tip", etTip}, {"tip2", etTip2}};
        for (int Index = 0; Index < FieldCount; ++Index) {
            if (Index != fiSculpt)
                Texts.emplace(FieldKeys[Index], Index);
        }
        return Texts;
    }();
    const auto Found = Table.find(Name);
    return Found == Table.end() ? etNone : Found->second;
}

// The highest value that ValueOf gives a click; 0 when none is above.
template <typename TValueOf>
int32_t Highest(const std::vector<TClickStats>& Clicks, const TValueOf& ValueOf) {
    int32_t Result = 0;
    for (const TClickStats& Click : Clicks)
        Result = std::max(Result, ValueOf(Click));
    return Result;
}

bool IsClick(TXmlNode* Child) {
    return NodeName(Child) == "stats";
}

size_t ClickCount(TXmlNode* Entry) {
    size_t Count = 0;
    for (TXmlNode* Child = FirstChild(Entry); Child != nullptr; Child = NextSibling(Child))
        Count += IsClick(Child) ? 1 : 0;
    return Count;
}

IFigurePtr FindMasterFigure(const std::string& Number) {
    return GetGame()->GetMasterList().FindByNumber(Number);
}

} // namespace

TFigure::TFigure(TXmlNode* Entry) : FSculptSharers(NewStringList()) {
    ReadNamedValues(Entry);
    ReadChildren(Entry);
    FRank = RankFromText(FFields[fiRank]);
    FFields[fiRank] = RankNames[FRank];
    FFactions = FactionsFromText("\"" + FFields[fiFaction] + "\"");
    if (FFields[fiRarity].empty())
        FFields[fiRarity] = "7";
    FKind = KindOfNumber(FFields[fiNumber], FFields[fiMount]);
    FExpansion = ExpansionFromNumber(FFields[fiNumber]);
    FFields[fiRelease] = ExpansionNames[FExpansion];
    FFields[fiExplosive] = BoolToText(IsExplosive());
    ComputeDerivedValues();
}

// Empty lines before the first text are dropped; later ones stay.
void TFigure::ReadFlavor(TXmlNode* Flavor) {
    TXmlNode* Line = FindChild(Flavor, "line");
    for (; Line != nullptr; Line = NextSibling(Line)) {
        if (!FFlavor.empty())
            FFlavor += "\r\n";
        FFlavor += GetNodeText(Line);
    }
}

// One pass over the entry's values, each going straight to its place. A name's first value counts,
// as with GetNamedValue; every place has one name, so the places already filled tell which names
// were read.
void TFigure::ReadNamedValues(TXmlNode* Entry) {
    std::bitset<etNone> Read;
    ForEachValue(Entry, [this, &Read](std::string_view Name, std::string_view Value) {
        const int Slot = EntryTextNamed(Name);
        if (Slot == etNone || Read[Slot])
            return;
        Read.set(Slot);
        EntryText(Slot) = Value;
    });
    if (LacksExpansionLetter(FFields[fiNumber]))
        FFields[fiNumber].insert(0, 1, 'R');
}

std::string& TFigure::EntryText(int Slot) {
    switch (Slot) {
    case etSculpt:
        return FSculpt;
    case etTip:
        return FTip;
    case etTip2:
        return FTip2;
    default:
        return FFields[Slot];
    }
}

// One pass over the children for the clicks and the first flavor child.
void TFigure::ReadChildren(TXmlNode* Entry) {
    FClicks.reserve(ClickCount(Entry));
    TXmlNode* Flavor = nullptr;
    for (TXmlNode* Child = FirstChild(Entry); Child != nullptr; Child = NextSibling(Child)) {
        if (IsClick(Child))
            FClicks.push_back(ReadClick(Child));
        else if (Flavor == nullptr && NodeName(Child) == "flavor")
            Flavor = Child;
    }
    ReadFlavor(Flavor);
}

// Each name read once: a click has a few of the 56 values, and some names fill two of them. A
// name's first value counts, as with GetNamedValue; every value comes from one name only, so the
// values already read tell which names were.
TClickStats TFigure::ReadClick(TXmlNode* Stats) {
    TClickStats Click;
    TFigStatSet Read;
    ForEachValue(Stats, [&Click, &Read](std::string_view Name, std::string_view Value) {
        const TFigStatSet Named = StatsNamed(Name);
        if (!(Named & Read).Empty())
            return;
        Read |= Named;
        for (const TFigStats Stat : Named)
            Click.Set(Stat, Value);
    });
    return Click;
}

// The dial's values that the fields show: its length, its abilities and the highest of its values.
void TFigure::ComputeDerivedValues() {
    FAllAbilities = {};
    for (const TClickStats& Click : FClicks)
        FAllAbilities |= Click.Present() & AbilityStats;
    UpdateAbilitiesText();
    FFields[fiLife] = std::to_string(FClicks.size());
    FFields[fiSpeed] = std::to_string(
        Highest(FClicks, [this](const TClickStats& Click) { return ClickSpeed(Click); }));
    FFields[fiAttack] = "0";
    RaiseField(fiAttack, fsAttack);
    FFields[fiDefense] = "0";
    RaiseField(fiDefense, fsDefense);
    FFields[fiDamage] = std::to_string(Highest(
        FClicks, [](const TClickStats& Click) { return MaximumValue(Click.Get(fsDamage)); }));
    RaiseField(fiRange, fsTC_TrapRange);
    RaiseField(fiMageSpawnPoints, fsTC_MSPoints);
    RaiseField(fiMageSpawnCount, fsTC_MageSpawn);
    for (const TClickStats& Click : FClicks)
        TakeTrapKind(Click.Get(fsTC_TrapType));
}

void TFigure::UpdateAbilitiesText() {
    FFields[fiAbilities] = StatSetToText(FAllAbilities & AbilityStats);
}

// The field takes the text of the first click whose Stat beats the field's value and every earlier
// click's, if one does.
void TFigure::RaiseField(int Index, TFigStats Stat) {
    int32_t Highest = MaximumValue(FFields[Index]);
    std::optional<std::string_view> Raised;
    for (const TClickStats& Click : FClicks) {
        const std::string_view Text = Click.Get(Stat);
        if (const int32_t Value = MaximumValue(Text); Value > Highest) {
            Highest = Value;
            Raised = Text;
        }
    }
    if (Raised)
        FFields[Index] = *Raised;
}

// Charge and Bound move a figure twice as far.
int32_t TFigure::ClickSpeed(const TClickStats& Click) const {
    const int32_t Speed = MaximumValue(Click.Get(fsSpeed));
    if (!Click.Present().Contains(fscharge) && !Click.Present().Contains(fsbound))
        return Speed;
    return CheckedInt(int64_t{Speed} * 2, "doubled speed " + std::string(Click.Get(fsSpeed)) +
                                              " of figure " + FFields[fiNumber]);
}

// A chest's trap kind word: a ranged trap wins over the others, a tile trap over a hero trap.
void TFigure::TakeTrapKind(std::string_view TrapType) {
    std::string& Targets = FFields[fiRangedTargets];
    if (TrapType.starts_with('H') && Targets.empty())
        Targets = "Hero";
    else if (TrapType.starts_with('R'))
        Targets = "Ranged";
    else if (TrapType.starts_with('T') && (Targets.empty() || Targets == "H"))
        Targets = "Tile";
}

std::string TFigure::GetEmptyText() const {
    return {};
}

std::string TFigure::GetField(int Index) const {
    if (Index < 0 || Index >= FieldCount)
        throw EListError(Index);
    return Index == fiSculpt ? SculptName() : FFields[Index];
}

std::string TFigure::SculptName() const {
    if (FSculptName.empty()) {
        if (FSculpt.empty()) {
            FSculptName = FFields[fiName];
        } else {
            const IFigurePtr Sculpt = FindMasterFigure(FSculpt);
            if (!Sculpt)
                throw Exception("Error: unrecognized sculpt " + FSculpt);
            FSculptName = Sculpt->GetName();
        }
    }
    return FSculptName;
}

int TFigure::GetClickCount() const {
    return static_cast<int>(FClicks.size());
}

TExpansion TFigure::GetExpansion() const {
    return FExpansion;
}

bool TFigure::IsExplosive() const {
    const std::string& Explosive = FFields[fiExplosive];
    return !Explosive.empty() &&
           std::string_view("TYty").find(Explosive.front()) != std::string::npos;
}

TFactionSet TFigure::GetFactions() const {
    return FFactions;
}

std::string TFigure::GetFlavor() const {
    return OwnOrSculptText(&TFigure::FFlavor);
}

// A figure without the text of its own shows its sculpt figure's, which may fall back further.
// Sculpt figures that name each other in a ring end the walk when a number comes round again.
std::string TFigure::OwnOrSculptText(std::string TFigure::*Text) const {
    std::set<std::string> Asked;
    IFigurePtr Holder;
    const TFigure* Figure = this;
    while ((Figure->*Text).empty()) {
        const std::string Sculpt = Figure->FSculpt;
        if (Sculpt.empty() || Sculpt == Figure->GetNumber() || !Asked.insert(Sculpt).second)
            return {};
        Holder = FindMasterFigure(Sculpt);
        if (!Holder)
            return {};
        Figure = &Holder->GetSelf();
    }
    return Figure->*Text;
}

std::string TFigure::GetNumber() const {
    return FFields[fiNumber];
}

int32_t TFigure::GetLevel() const {
    return FLevel;
}

TFigureKind TFigure::GetKind() const {
    return FKind;
}

std::string TFigure::GetName() const {
    return FFields[fiName];
}

std::string TFigure::GetBaseNumber() const {
    return FBaseNumber;
}

int32_t TFigure::GetPoints() const {
    return StrToIntDef(FFields[fiPoints], std::numeric_limits<int32_t>::max());
}

TRank TFigure::GetRank() const {
    return FRank;
}

std::string TFigure::GetRankAndName() const {
    return std::string(RankNames[FRank]) + " " + FFields[fiName];
}

int32_t TFigure::GetRarity() const {
    return StrToIntDef(FFields[fiRarity], 0);
}

std::string TFigure::GetSculptOrBaseNumber() const {
    return FSculpt.empty() ? FBaseNumber : FSculpt;
}

std::string TFigure::GetSculptNumber() const {
    return FSculpt.empty() ? FFields[fiNumber] : FSculpt;
}

IStringListPtr TFigure::GetSculptSharers() const {
    return FSculptSharers;
}

std::string TFigure::GetStat(int Click, TFigStats Stat) const {
    if (Stat < 0 || Stat >= FigStatCount)
        throw EListError(Stat);
    if (Click < 0 || Click >= GetClickCount())
        return {};
    return std::string(FClicks[Click].Get(Stat));
}

std::string TFigure::GetTip() const {
    return OwnOrSculptText(&TFigure::FTip);
}

std::string TFigure::GetTip2() const {
    return OwnOrSculptText(&TFigure::FTip2);
}

TFigStatSet TFigure::GetAllAbilities() const {
    return FAllAbilities;
}

TFigStatSet TFigure::GetClickAbilities(int Click) const {
    if (Click < 0 || Click >= GetClickCount())
        throw EListError(Click);
    return FClicks[Click].Present() & AbilityStats;
}

bool TFigure::IsVariant() const {
    return FVariantFlag;
}

IStringListPtr TFigure::GetVariants() const {
    return FVariants;
}

TFigure& TFigure::GetSelf() {
    return *this;
}

void TFigure::SetNumber(const std::string& Number) {
    FFields[fiNumber] = Number;
}

void TFigure::SetLevel(int32_t Level) {
    FLevel = Level;
    FFields[fiLevel] = std::to_string(Level);
}

void TFigure::SetName(const std::string& Name) {
    FFields[fiName] = Name;
}

void TFigure::SetBaseNumber(const std::string& Number) {
    FBaseNumber = Number;
}

void TFigure::SetPoints(int32_t Points) {
    FFields[fiPoints] = std::to_string(Points);
}

// The copy refers to its original's sculpt (or to the original itself) and starts without
// sharers; the variants list stays the original's, so variants added through either show in both.
IFigurePtr TFigure::Clone() const {
    std::shared_ptr<TFigure> Copy(new TFigure(*this));
    Copy->FSculpt = GetSculptNumber();
    Copy->FSculptSharers = NewStringList();
    return Copy;
}

// Merges a further part of a multi-base figure: the larger life, combat values, range and
// targets, the speeds added, the abilities united. The clicks stay this figure's own.
void TFigure::Combine(const IFigure& Other) {
    for (int Index : CombinedMaxima) {
        if (CombineValue(Other.GetField(Index)) > CombineValue(FFields[Index]))
            FFields[Index] = Other.GetField(Index);
    }
    const int64_t Speed = int64_t{StrToInt(Other.GetField(fiSpeed))} + StrToInt(FFields[fiSpeed]);
    FFields[fiSpeed] = std::to_string(CheckedInt(Speed, "combined speed of figure " + GetNumber()));
    FAllAbilities |= Other.GetAllAbilities();
    UpdateAbilitiesText();
}

void TFigure::StartAtClick(int Count) {
    if (Count < 0 || Count > GetClickCount())
        throw EListError(Count);
    FVariantFlag = true;
    FClicks.erase(FClicks.begin(), FClicks.begin() + Count);
    for (size_t Index = 0; Index < FClicks.size(); ++Index)
        FClicks[Index].Set(fsHits, std::to_string(Index));
    ComputeDerivedValues();
}

void TFigure::AddVariant(const std::string& Number) {
    if (!FVariants)
        FVariants = NewStringList();
    FVariants->Add(Number);
}

void CheckCombinable(const IFigure& Figure) {
    for (int Index : CombinedMaxima)
        CombineValue(Figure.GetField(Index));
    StrToInt(Figure.GetField(fiSpeed));
}

IFigurePtr NewFigure(TXmlNode* Entry) {
    return std::make_shared<TFigure>(Entry);
}
