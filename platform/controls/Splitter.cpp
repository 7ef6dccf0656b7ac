/*
 * Turns a left-button drag into steps: a press records the pointer's x, moves report the distance
 * since the last one, and the release ends the drag.
 */
#include "platform/controls/Splitter.h"

#include <QMouseEvent>

TSplitter::TSplitter(QWidget* Parent) : QWidget(Parent), TControl(static_cast<QWidget&>(*this)) {
    setCursor(Qt::SizeHorCursor);
}

void TSplitter::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton)
        FDragFrom = qRound(Event->globalPosition().x());
}

void TSplitter::mouseMoveEvent(QMouseEvent* Event) {
    MouseMoved(*Event);
    if (FDragFrom < 0)
        return;
    // Screen coordinates stay steady while the bar itself moves; going from 500 to 490 reports 10.
    const int To = qRound(Event->globalPosition().x());
    if (To != FDragFrom && OnDrag)
        OnDrag(FDragFrom - To);
    FDragFrom = To;
}

void TSplitter::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton || FDragFrom < 0)
        return;
    FDragFrom = -1;
    if (OnMoved)
        OnMoved(*this);
}
