/*
 * Passes Qt's value changes to OnChange, which is looked up at each change and may stay unset or
 * be replaced.
 */
#include "platform/controls/ScrollBar.h"

TScrollBar::TScrollBar(Qt::Orientation Kind, QWidget* Parent)
    : QScrollBar(Kind, Parent), TControl(static_cast<QWidget&>(*this)) {
    connect(this, &QAbstractSlider::valueChanged, this, [this] {
        if (OnChange)
            OnChange(*this);
    });
}

void TScrollBar::mouseMoveEvent(QMouseEvent* Event) {
    QScrollBar::mouseMoveEvent(Event);
    MouseMoved(*Event);
}
