#include "data/FigListMaster.h"

#include "data/Exceptions.h"
#include "data/FigureRegistry.h"
#include "data/StrToInt.h"
#include "data/XmlTree.h"
#include "data/rvconsts.h"

#include <memory>

namespace {

// "V" and N, zeros put after the "V" up to four characters: 5 gives "V005".
std::string MultiBaseNumber(int64_t N) {
    std::string Number = "V" + std::to_string(N);
    while (Number.size() < 4)
        Number.insert(1, "0");
    return Number;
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
    for (TXmlNode* Entry = FirstChild(FirstChild(Document)); Entry; Entry = NextSibling(Entry))
        AddEntry(Entry);
    IStringListPtr Numbers = FigureRegistry().GetKeys();
    Numbers->Sort();
    SetRegistryNumbers(Numbers);
    CollectSculptSharers();
}

IFigurePtr TFigListMaster::FindByNumber(const std::string& Number) const {
    if (IFigurePtr Figure = TFigList::FindByNumber(Number))
        return Figure;
    if (!FParts)
        return nullptr;
    return std::dynamic_pointer_cast<IFigure>(FParts->GetInterface(Number));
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
// keep their own values under their part keys. A part whose group has no first part yet has
// nothing to merge into.
void TFigListMaster::AddMultiBasePart(const std::string& Label, const IFigurePtr& Figure,
                                      const std::string& Points, const std::string& Suffix,
                                      int Drop) {
    Figure->SetLevel(-1);
    if (!FParts)
        FParts = NewStringHash();
    const int64_t PartIndex = StrToIntDef(Figure->GetNumber().substr(1), -1);
    const int64_t Group = (PartIndex - 1) / 4 * 4 + 1;
    const int64_t Position = (PartIndex - 1) % 4;
    const std::string HeadNumber = MultiBaseNumber(Group);
    const std::string PartKey = MultiBaseNumber(PartIndex) + Suffix;

    IFigurePtr Part = Figure->Clone();
    Part->SetNumber(HeadNumber);
    if (Drop != 0) {
        Part = DeriveVariant(Part, Drop, PartKey, -1, Points.empty() ? "0" : Points,
                             Label + " " + Part->GetName());
    }
    FParts->SetInterface(PartKey, Part);
    if (Position == 0) {
        AddFigure(Part);
        return;
    }
    const auto Whole =
        std::dynamic_pointer_cast<IFigure>(FParts->GetInterface(HeadNumber + Suffix));
    if (Whole)
        Whole->Combine(*Part);
}

// A conversion error names the entry whose values failed.
void TFigListMaster::AddEntry(TXmlNode* Entry) {
    const IFigurePtr Figure = NewFigure(Entry);
    const std::string Number = Figure->GetNumber();
    if (Number.empty())
        return;
    try {
        AddFigureOfEntry(Figure, Entry);
    } catch (const EConvertError& Error) {
        throw EConvertError("Figure " + Number + ": " + Error.Message());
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
