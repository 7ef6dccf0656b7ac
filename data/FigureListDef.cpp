#include "data/FigureListDef.h"

#include "data/AnsiText.h"
#include "data/CheckedInt.h"
#include "data/Exceptions.h"
#include "data/FigureNumber.h"
#include "data/FigureRegistry.h"
#include "data/SaveDifferences.h"
#include "data/StrToInt.h"
#include "data/XmlTree.h"
#include "data/rvconsts.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

namespace {

const char* const EmptyListText = "<army/>";
// A list names each figure at most once, in a line of some forty bytes: a list of every figure of
// today's master list takes some 25 KB, and the limit holds 25,000 lines. Reading a list costs
// several times its size in memory (the text, the parsed document, the quantities and the text it
// is saved as), which a larger file would make felt, and every monitor's display mode reads it.
constexpr TReadLimit ListFileLimit{1 << 20, "a list takes"};

// A list file id as the lists know it: "*" starts a multi-base part ("V"), whose fifth
// character names the variant; a leading digit means the Rebels' "R".
std::string NormalisedId(std::string Id) {
    if (Id[0] == '*') {
        Id[0] = 'V';
        if (Id.size() >= 5) {
            switch (std::toupper(static_cast<unsigned char>(Id[4]))) {
            case 'L':
                Id += " Lite";
                break;
            case 'M':
                Id += " Mature";
                break;
            case 'Y':
                Id += " Young";
                break;
            default:
                break;
            }
            Id.erase(4, 1);
        }
    } else if (LacksExpansionLetter(Id)) {
        Id.insert(0, "R");
    }
    return Id;
}

// The list document of FileName, or an empty list's when there is no such file.
std::unique_ptr<TXmlDocument> ReadListDocument(const std::string& FileName) {
    if (!std::filesystem::exists(FileName))
        return ParseXmlText(EmptyListText);
    return LoadXmlFile(FileName, ListFileLimit);
}

// "%3d %s %s": the change right-aligned in three places, the rank and the name.
std::string DifferenceLine(const IFigure& Figure, int64_t Difference) {
    char Amount[24];
    std::snprintf(Amount, sizeof Amount, "%3lld", static_cast<long long>(Difference));
    return std::string(Amount) + " " + std::string(RankNames[Figure.GetRank()]) + " " +
           Figure.GetName();
}

} // namespace

TFigList::TFigList() : FQuantities(NewStringHash()), FListeners(NewListenerManager(this)) {}

TFigList::TFigList(const std::string& FileName) : TFigList() {
    Load(FileName);
}

TFigList::~TFigList() = default;

IStringListPtr TFigList::Serialize() const {
    const auto Document = ParseXmlText(EmptyListText);
    TXmlNode* Root = FirstChild(Document->Node());
    for (int Index = LowIndex(); Index <= HighIndex(); ++Index) {
        const int32_t Quantity = QuantityAt(Index);
        if (Quantity == 0)
            continue;
        TXmlNode* Figure = AddChild(Root, "figure");
        SetAttributeValue(ForceAttribute(Figure, "id"), FigureAt(Index)->GetNumber());
        SetAttributeValue(ForceAttribute(Figure, "count"), std::to_string(Quantity));
    }
    IStringListPtr Lines = NewStringList();
    Lines->SetText(AsXml(Root));
    return Lines;
}

void TFigList::ReadFromXml(TXmlNode* Document) {
    const IStringHashPtr Read = ReadQuantities(Document);
    const IStringListPtr Numbers = Read->GetKeys();
    for (int Index = 0; Index < Numbers->GetCount(); ++Index) {
        const std::string Number = Numbers->GetString(Index);
        SetQuantity(Number, Read->GetInteger(Number));
    }
}

IFigurePtr TFigList::FindByNumber(const std::string& Number) const {
    if (!FQuantities->GetExists(Number))
        return nullptr;
    return RegisteredFigure(Number);
}

void TFigList::RemoveQuantity(const std::string& Number, int32_t N) {
    SetQuantity(Number, std::max<int32_t>(0, QuantityPlus(Number, -int64_t{N})));
    FListeners->NotifyListeners();
}

void TFigList::AddQuantity(const std::string& Number, int32_t N) {
    SetQuantity(Number, QuantityPlus(Number, N));
    FListeners->NotifyListeners();
}

int TFigList::FigureCount() const {
    const IStringListPtr& Numbers = RegistryNumbers();
    return Numbers ? Numbers->GetCount() : 0;
}

IFigurePtr TFigList::FigureAt(int Index) const {
    if (Index < LowIndex() || Index > HighIndex())
        return nullptr;
    return RegisteredFigure(RegistryNumbers()->GetString(Index));
}

int TFigList::LowIndex() const {
    return 0;
}

int TFigList::HighIndex() const {
    return FigureCount() - 1;
}

int32_t TFigList::QuantityOf(const std::string& Number) const {
    return FQuantities->GetInteger(Number);
}

int32_t TFigList::QuantityAt(int Index) const {
    if (Index < LowIndex() || Index > HighIndex())
        throw EListError(Index);
    return QuantityOf(RegistryNumbers()->GetString(Index));
}

// The new file is read whole into fresh quantities before anything of the list changes, so a
// file that cannot be read never leaves an empty list behind that the next save question would
// offer to write over the old file.
void TFigList::Load(const std::string& FileName) {
    CheckSaveDifferences();
    const auto Document = ReadListDocument(FileName);
    try {
        Updating([&] {
            IStringHashPtr Previous = std::exchange(FQuantities, NewStringHash());
            try {
                ReadFromXml(Document->Node());
            } catch (...) {
                FQuantities = std::move(Previous);
                throw;
            }
        });
    } catch (const EConvertError& Error) {
        throw EConvertError(Utf8ToAnsi(FileName) + ": " + Error.Message());
    }
    FFileName = FileName;
    FSavedText = Serialize()->GetText();
}

void TFigList::Save() {
    const IStringListPtr Lines = Serialize();
    Lines->SaveToFile(FFileName);
    FSavedText = Lines->GetText();
}

void TFigList::CheckSaveDifferences() {
    if (FSavedText.empty() || FSavedText == Serialize()->GetText())
        return;
    AskToSaveDifferences(*this, FFileName, Differences());
}

IStringHashPtr TFigList::ReadQuantities(TXmlNode* Document) const {
    IStringHashPtr Read = NewStringHash();
    for (TXmlNode* Entry = FirstChild(FirstChild(Document)); Entry; Entry = NextSibling(Entry)) {
        const std::string Id = GetNamedValue(Entry, "id");
        if (Id.size() < 2)
            continue;
        Read->SetInteger(NormalisedId(Id), StrToInt(GetNamedValue(Entry, "count")));
    }
    return Read;
}

void TFigList::Updating(const std::function<void()>& Change) {
    FListeners->BeginUpdate();
    try {
        Change();
    } catch (...) {
        FListeners->EndUpdate();
        throw;
    }
    FListeners->EndUpdate();
}

void TFigList::SetQuantity(const std::string& Number, int32_t Quantity) {
    FQuantities->SetInteger(Number, Quantity);
}

int32_t TFigList::QuantityPlus(const std::string& Number, int64_t Delta) const {
    return CheckedInt(int64_t{QuantityOf(Number)} + Delta, "quantity of figure " + Number);
}

bool TFigList::CountsVariantsApart() const {
    return true;
}

// The saved quantities against the present ones, one line per figure that changed.
IStringListPtr TFigList::Differences() const {
    const auto Saved = ParseXmlText(FSavedText);
    const IStringHashPtr Old = ReadQuantities(Saved->Node());
    IStringListPtr Lines = NewStringList();
    for (int Index = LowIndex(); Index <= HighIndex(); ++Index) {
        const IFigurePtr Figure = FigureAt(Index);
        const std::string Number = Figure->GetNumber();
        const int64_t Difference = int64_t{QuantityOf(Number)} - Old->GetInteger(Number);
        if (Difference != 0 && (!Figure->IsVariant() || CountsVariantsApart()))
            Lines->Add(DifferenceLine(*Figure, Difference));
    }
    return Lines;
}
