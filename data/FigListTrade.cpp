/*
 * Loads the trade list and lowers its quantities within one update.
 */
#include "data/FigListTrade.h"

TFigListTrade::TFigListTrade(const std::string& FileName) {
    Load(FileName);
}

void TFigListTrade::RemoveQuantity(const std::string& Number, int32_t N) {
    Updating([&] {
        // Widened first, since negating the lowest int32_t would overflow.
        SetQuantity(Number, QuantityPlus(Number, -int64_t{N}));
        FListeners->NotifyListeners();
        SyncVariantQuantities(Number);
    });
}
