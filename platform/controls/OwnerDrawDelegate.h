#pragma once

#include <QAbstractItemDelegate>

class TComboBox;

// Hands the painting of each item of a combo box's list to the box itself, at its item height.
class TOwnerDrawDelegate : public QAbstractItemDelegate {
    Q_OBJECT

public:
    // The delegate belongs to Combo.
    explicit TOwnerDrawDelegate(TComboBox& Combo);

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override;
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;

private:
    TComboBox& FCombo;
};
