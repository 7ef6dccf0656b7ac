#pragma once

#include "data/FigureListDef.h"

#include <cstdint>
#include <memory>
#include <string>

// The figures a player owns. A figure and its level, age and " Lite" variants are one physical
// miniature, so their quantities are kept equal.
class TFigListInventory : public TFigList {
public:
    explicit TFigListInventory(const std::string& FileName);
    // An empty inventory on FileName, which is not read: for a file that cannot be read and that
    // the player chose to replace with the list's next Save.
    static std::unique_ptr<TFigListInventory> Blank(const std::string& FileName);

    void ReadFromXml(TXmlNode* Document) override;
    void RemoveQuantity(const std::string& Number, int32_t N) override;
    void AddQuantity(const std::string& Number, int32_t N) override;

    // Gives the figure's base and every variant of that base the quantity of Number.
    void SyncVariantQuantities(const std::string& Number);

protected:
    TFigListInventory() = default;

    bool CountsVariantsApart() const override;
};
