#pragma once

#include "data/FigListInventory.h"

#include <cstdint>
#include <string>

// Figures offered (positive quantities) or wanted (negative ones); variants are kept with their
// figure as in an inventory.
class TFigListTrade : public TFigListInventory {
public:
    explicit TFigListTrade(const std::string& FileName);

    // Lowers the quantity without stopping at 0.
    void RemoveQuantity(const std::string& Number, int32_t N) override;
};
