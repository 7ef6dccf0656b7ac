#include "data/FigureRegistry.h"

#include <memory>
#include <utility>

namespace {

struct TFigureRegistry {
    IStringHashPtr Figures = NewStringHash();
    IStringListPtr Numbers;
};

// Built on first use and released with the other statics at exit; no list touches it on its way
// out.
TFigureRegistry& Registry() {
    static TFigureRegistry Instance;
    return Instance;
}

} // namespace

IStringHash& FigureRegistry() {
    return *Registry().Figures;
}

IFigurePtr RegisteredFigure(const std::string& Number) {
    return std::dynamic_pointer_cast<IFigure>(FigureRegistry().GetInterface(Number));
}

const IStringListPtr& RegistryNumbers() {
    return Registry().Numbers;
}

void SetRegistryNumbers(IStringListPtr Numbers) {
    Registry().Numbers = std::move(Numbers);
}

void ResetFigureRegistry() {
    Registry().Figures->Clear();
    Registry().Numbers.reset();
}
