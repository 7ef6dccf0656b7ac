#pragma once

#include <QDoubleSpinBox>

// A spin box for a setting's number, shown as short as it goes ("10 s", "2.5 s", "0.25") but kept
// to the thousandth, so that a value of the file shows as it is there.
class TNumberSpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    TNumberSpinBox(double Low, double High, double Step, const QString& Suffix,
                   QWidget* Parent = nullptr);

    QString textFromValue(double Value) const override;
};
