#include "settings/NumberSpinBox.h"

namespace {

// The values have at most three digits before the point and three after it.
constexpr int SignificantDigits = 6;

} // namespace

TNumberSpinBox::TNumberSpinBox(double Low, double High, double Step, const QString& Suffix,
                               QWidget* Parent)
    : QDoubleSpinBox(Parent) {
    setDecimals(3);
    setRange(Low, High);
    setSingleStep(Step);
    setSuffix(Suffix);
}

QString TNumberSpinBox::textFromValue(double Value) const {
    return locale().toString(Value, 'g', SignificantDigits);
}
