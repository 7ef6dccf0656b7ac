/*
 * Draws items through one method, DrawItem, which sets up font, brush and pen and then calls the
 * handler or writes the plain text. For the closed box, paintEvent first lets the style draw the
 * frame and then passes the text field's rectangle to DrawItem. An item's number travels as its
 * user data, stored by AddItem and read back by ItemValue.
 */
#include "platform/controls/ComboBox.h"

#include "data/Exceptions.h"
#include "platform/controls/OwnerDrawDelegate.h"
#include "platform/system/AnsiString.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

TComboBox::TComboBox(QWidget* Parent) : QComboBox(Parent), TControl(static_cast<QWidget&>(*this)) {
    setItemDelegate(new TOwnerDrawDelegate(*this));
    // Qt sends activated even when the user picks the item already selected, so OnChange may run
    // without a change.
    connect(this, &QComboBox::activated, this, [this] {
        if (OnChange)
            OnChange(*this);
    });
}

void TComboBox::AddItem(const std::string& Text, int Value) {
    addItem(FromAnsi(Text), Value);
}

int TComboBox::ItemValue(int Index) const {
    // Without this check an index outside the list would yield 0, which looks like a real item's
    // number.
    if (Index < 0 || Index >= count())
        throw EListError(Index);
    return itemData(Index).toInt();
}

void TComboBox::SetItemHeight(int Height) {
    FItemHeight = Height;
    updateGeometry();
}

void TComboBox::DrawItem(QPainter& Canvas, int Index, const QRect& Rect, bool Selected) const {
    // Saved so that pen, brush and font changes made for one item do not carry over to the next
    // drawing.
    Canvas.save();
    Canvas.setFont(font());
    Canvas.setBrush(palette().brush(Selected ? QPalette::Highlight : QPalette::Base));
    Canvas.setPen(palette().color(Selected ? QPalette::HighlightedText : QPalette::Text));
    if (OnDrawItem) {
        OnDrawItem(Index, Canvas, Rect, Selected);
    } else {
        Canvas.fillRect(Rect, Canvas.brush());
        Canvas.drawText(Rect, Qt::AlignLeft | Qt::AlignVCenter, itemText(Index));
    }
    Canvas.restore();
}

// The box is drawn by the style with an empty text field, which the item then fills, shown as
// selected while the box has the focus.
void TComboBox::paintEvent(QPaintEvent* /*Event*/) {
    QStylePainter Painter(this);
    QStyleOptionComboBox Option;
    initStyleOption(&Option);
    Option.currentText.clear();
    Option.currentIcon = QIcon();
    Painter.drawComplexControl(QStyle::CC_ComboBox, Option);
    if (currentIndex() < 0)
        return;
    const QRect Field =
        style()->subControlRect(QStyle::CC_ComboBox, &Option, QStyle::SC_ComboBoxEditField, this);
    DrawItem(Painter, currentIndex(), Field, hasFocus());
}

void TComboBox::mouseMoveEvent(QMouseEvent* Event) {
    QComboBox::mouseMoveEvent(Event);
    MouseMoved(*Event);
}
