/*
 * Forwards the drawing and height of list items to the combo box, which is also the delegate's
 * parent.
 */
#include "platform/controls/OwnerDrawDelegate.h"

#include "platform/controls/ComboBox.h"

#include <QStyle>

TOwnerDrawDelegate::TOwnerDrawDelegate(TComboBox& Combo)
    : QAbstractItemDelegate(&Combo), FCombo(Combo) {}

void TOwnerDrawDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option,
                               const QModelIndex& Index) const {
    FCombo.DrawItem(*Painter, Index.row(), Option.rect, Option.state & QStyle::State_Selected);
}

QSize TOwnerDrawDelegate::sizeHint(const QStyleOptionViewItem& Option,
                                   const QModelIndex& /*Index*/) const {
    // The width is whatever the view offers; the box decides only the height.
    return {Option.rect.width(), FCombo.ItemHeight()};
}
