#include "data/FigListMaster.h"

#include "data/Exceptions.h"
#include "data/FigureNumber.h"
#include "data/FigureRegistry.h"
#include "data/StrToInt.h"
#include "data/XmlTree.h"
#include "data/rvconsts.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

// A further part of a multi-base group is read after all other entries, so that it finds its
// group's first part registered (to be listed among its variants) whatever the order of the data.
bool IsFurtherPart(const IFigurePtr& Figure) {
    return Figure->GetNumber().starts_with('V') &&
           MultiBasePlaceOf(Figure->GetNumber()).Position != 0;
}

// The conversion error of a merge names the figure whose value it is.
void CheckCombinableAs(const IFigure& Figure, const std::string& Key) {
    try {
        CheckCombinable(Figure);
    } catch (const EConvertError& Error) {
        throw EConvertError("Figure " + Key + ": " + Error.Message());
    }
}

} // namespace

TFigListMaster::TFigListMaster(const std::string& Text) {
    FFileName = "master.xml";
    Updating([&] {
        ResetFigureRegistry();
        const auto Document = ParseXmlText(Text);
        ReadFromXml(Document->Node());
    });
    FSavedText = Serialize()->GetText();
}

void TFigListMaster::ReadFromXml(TXmlNode* Document) {
    std::vector<std::pair<IFigurePtr, TXmlNode*>> FurtherParts;
    for (TXmlNode* Entry = FirstChild(FirstChild(Document)); Entry; Entry = NextSibling(Entry)) {
        const IFigurePtr Figure = NewFigure(Entry);
        if (IsFurtherPart(Figure))
            FurtherParts.emplace_back(Figure, Entry);
        else
            AddEntry(Figure, Entry);
    }
    for (const auto& [Figure, Entry] : FurtherParts)
        AddEntry(Figure, Entry);
    MergeMultiBaseParts();
    IStringListPtr Numbers = FigureRegistry().GetKeys();
    Numbers->Sort();
    SetRegistryNumbers(Numbers);
    CollectSculptSharers();
}

IFigurePtr TFigListMaster::FindByNumber(const std::string& Number) const {
    if (IFigurePtr Figure = TFigList::FindByNumber(Number))
        return Figure;
    return FParts ? PartOf(Number) : nullptr;
}

void TFigListMaster::AddFigure(const IFigurePtr& Figure) {
    FigureRegistry().SetInterface(Figure->GetNumber(), Figure);
    SetQuantity(Figure->GetNumber(), 1);
}

IFigurePtr TFigListMaster::DeriveVariant(const IFigurePtr& Figure, int Drop,
                                         const std::string& Number, int32_t Level,
                                         const std::string& Points, const std::string& Name) {
    const IFigurePtr Variant = Figure->Clone();
    Variant->SetName(Name);
    Variant->SetNumber(Number);
    Variant->SetPoints(StrToInt(Points));
    Variant->SetLevel(Level);
    if (Drop <= 0)
        return Variant;
    Variant->StartAtClick(Drop);
    Variant->SetBaseNumber(Figure->GetNumber());
    if (const IFigurePtr Base = FindByNumber(Figure->GetNumber()))
        Base->AddVariant(Number);
    return Variant;
}

void TFigListMaster::AddHeroLevels(const IFigurePtr& Figure, TXmlNode* Entry) {
    Figure->SetLevel(5);
    AddFigure(Figure);
    for (int Drop = 1; Drop <= 4; ++Drop) {
        const std::string Level = std::to_string(5 - Drop);
        const std::string Points = std::to_string(StrToInt(GetNamedValue(Entry, "L" + Level)));
        AddFigure(DeriveVariant(Figure, Drop, Figure->GetNumber() + " L" + Level, 5 - Drop, Points,
                                Figure->GetName() + " Level " + Level));
    }
}

// The group's first part is the figure as a whole: it is registered, and every further part is
// merged into it (the part table's entry under the head number and the same suffix), so that the
// figure the saver shows carries the whole figure's life, maxima, speed and abilities. The parts
// keep their own values under their part keys.
void TFigListMaster::AddMultiBasePart(const std::string& Label, const IFigurePtr& Figure,
                                      const std::string& Points, const std::string& Suffix,
                                      int Drop) {
    Figure->SetLevel(-1);
    if (!FParts)
        FParts = NewStringHash();
    const TMultiBasePlace Place = MultiBasePlaceOf(Figure->GetNumber());
    const std::string HeadNumber = MultiBaseNumber(Place.Group);
    const std::string PartKey = MultiBaseNumber(Place.Index) + Suffix;

    IFigurePtr Part = Figure->Clone();
    Part->SetNumber(HeadNumber);
    if (Drop != 0) {
        Part = DeriveVariant(Part, Drop, PartKey, -1, Points.empty() ? "0" : Points,
                             Label + " " + Part->GetName());
    }
    FParts->SetInterface(PartKey, Part);
    if (Place.Position == 0)
        AddFigure(Part);
    else
        FPendingMerges[PartKey] = HeadNumber + Suffix;
}

// Every part is merged once, the last entry of a number being the part, after all entries are
// read. A part whose group has no first part has nothing to merge into.
void TFigListMaster::MergeMultiBaseParts() {
    for (const auto& [PartKey, WholeKey] : FPendingMerges) {
        const IFigurePtr Whole = PartOf(WholeKey);
        if (!Whole)
            continue;
        const IFigurePtr Part = PartOf(PartKey);
        CheckCombinableAs(*Whole, WholeKey);
        CheckCombinableAs(*Part, PartKey);
        Whole->Combine(*Part);
    }
    FPendingMerges.clear();
}

IFigurePtr TFigListMaster::PartOf(const std::string& Key) const {
    return std::dynamic_pointer_cast<IFigure>(FParts->GetInterface(Key));
}

// An error in the entry's values names the entry: a value that is no integer, or a variant
// starting past the entry's last click.
void TFigListMaster::AddEntry(const IFigurePtr& Figure, TXmlNode* Entry) {
    const std::string Number = Figure->GetNumber();
    if (Number.empty())
        return;
    try {
        AddFigureOfEntry(Figure, Entry);
    } catch (const EConvertError& Error) {
        throw EConvertError("Figure " + Number + ": " + Error.Message());
    } catch (const EListError& Error) {
        throw EListError("Figure " + Number + ": " + Error.Message());
    }
}

void TFigListMaster::AddFigureOfEntry(const IFigurePtr& Figure, TXmlNode* Entry) {
    const std::string Number = Figure->GetNumber();
    if (Number.starts_with("V")) {
        AddMultiBaseEntry(Figure, Entry);
    } else if (Figure->GetFactions() == FactionBit(faHero)) {
        AddHeroLevels(Figure, Entry);
    } else if (Number.starts_with("T1")) {
        AddFigure(Figure);
        AddDerivedVariant(Figure, 3, " Mature", GetNamedValue(Entry, "mature"), "Mature ");
        AddDerivedVariant(Figure, 6, " Young", GetNamedValue(Entry, "young"), "Young ");
    } else if (Number.starts_with("T") || Figure->GetKind() == fkCastlePiece) {
        AddFigure(Figure);
        AddDerivedVariant(Figure, 2, " Lite", GetNamedValue(Entry, "light"), "Light ");
    } else {
        AddFigure(Figure);
    }
}

void TFigListMaster::AddMultiBaseEntry(const IFigurePtr& Figure, TXmlNode* Entry) {
    const std::string Points = Figure->GetField(fiPoints);
    const std::string Light = GetNamedValue(Entry, "light");
    const std::string Mature = GetNamedValue(Entry, "mature");
    if (!Light.empty()) {
        AddMultiBasePart("", Figure, Points, "", 0);
        AddMultiBasePart("Light", Figure, Light, " Lite", 2);
    } else if (!Mature.empty() &&
               GetNamedValue(Entry, "name").find("Dragon") != std::string::npos) {
        AddMultiBasePart("Ancient", Figure, Points, "", 0);
        AddMultiBasePart("Mature", Figure, Mature, " Mature", 2);
        AddMultiBasePart("Young", Figure, GetNamedValue(Entry, "young"), " Young", 4);
    } else {
        AddMultiBasePart("", Figure, Points, "", 0);
    }
}

void TFigListMaster::AddDerivedVariant(const IFigurePtr& Figure, int Drop,
                                       const std::string& Suffix, const std::string& Points,
                                       const std::string& Prefix) {
    AddFigure(DeriveVariant(Figure, Drop, Figure->GetNumber() + Suffix, -1, Points,
                            Prefix + Figure->GetName()));
}

// A figure without a sculpt names itself, so it is listed among its own sharers.
void TFigListMaster::CollectSculptSharers() {
    for (int Index = LowIndex(); Index <= HighIndex(); ++Index) {
        const IFigurePtr Figure = FigureAt(Index);
        if (Figure->IsVariant())
            continue;
        if (const IFigurePtr Sculpt = FindByNumber(Figure->GetSculptNumber()))
            Sculpt->GetSculptSharers()->Add(Figure->GetNumber());
    }
    for (int Index = LowIndex(); Index <= HighIndex(); ++Index)
        FigureAt(Index)->GetSculptSharers()->Sort();
}
