/*
 * Keeps one count for a figure and its variants on top of the base list. Loading, adding and
 * removing first let TFigList do its work, then copy the resulting count across the family through
 * SyncVariantQuantities.
 */
#include "data/FigListInventory.h"

TFigListInventory::TFigListInventory(const std::string& FileName) {
    Load(FileName);
}

// As Load leaves a list whose file is missing.
std::unique_ptr<TFigListInventory> TFigListInventory::Blank(const std::string& FileName) {
    // The default constructor is protected, so std::make_unique could not call it.
    std::unique_ptr<TFigListInventory> Inventory(new TFigListInventory);
    Inventory->FFileName = FileName;
    Inventory->FSavedText = Inventory->Serialize()->GetText();
    return Inventory;
}

void TFigListInventory::ReadFromXml(TXmlNode* Document) {
    TFigList::ReadFromXml(Document);
    for (int Index = LowIndex(); Index <= HighIndex(); ++Index) {
        const IFigurePtr Figure = FigureAt(Index);
        // The count of the figure that has the variants wins: a base stored with 1 and its variant
        // with 3 both end at 1.
        if (Figure->GetVariants())
            SyncVariantQuantities(Figure->GetNumber());
    }
}

void TFigListInventory::RemoveQuantity(const std::string& Number, int32_t N) {
    Updating([&] {
        TFigList::RemoveQuantity(Number, N);
        SyncVariantQuantities(Number);
    });
}

void TFigListInventory::AddQuantity(const std::string& Number, int32_t N) {
    Updating([&] {
        TFigList::AddQuantity(Number, N);
        SyncVariantQuantities(Number);
    });
}

void TFigListInventory::SyncVariantQuantities(const std::string& Number) {
    IFigurePtr Figure = FindByNumber(Number);
    if (!Figure || (!Figure->IsVariant() && !Figure->GetVariants()))
        return;
    // Read before Figure moves to the base, so the changed number sets the count: a variant raised
    // from 2 to 3 takes its base and siblings to 3.
    const int32_t Quantity = QuantityOf(Number);
    if (Figure->IsVariant()) {
        Figure = FindByNumber(Figure->GetBaseNumber());
        if (!Figure)
            return;
    }
    SetQuantity(Figure->GetNumber(), Quantity);
    if (const IStringListPtr Variants = Figure->GetVariants()) {
        for (int Index = 0; Index < Variants->GetCount(); ++Index)
            SetQuantity(Variants->GetString(Index), Quantity);
    }
}

bool TFigListInventory::CountsVariantsApart() const {
    return false;
}
