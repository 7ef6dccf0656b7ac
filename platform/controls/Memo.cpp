/*
 * Shows read-only lines, kept in a list from which the document's text is built. ClearLines and
 * AddLine change both, which keeps the two in step.
 */
#include "platform/controls/Memo.h"

#include "platform/system/AnsiString.h"

TMemo::TMemo(QWidget* Parent) : QPlainTextEdit(Parent), TControl(static_cast<QWidget&>(*this)) {
    // Pointer moves arrive at the viewport, a widget with a tracking flag of its own.
    viewport()->setMouseTracking(true);
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void TMemo::ClearLines() {
    FLines.clear();
    clear();
}

void TMemo::AddLine(const std::string& Line) {
    QString Text = FromAnsi(Line);
    FLines << Text.replace("\r\n", "\n").replace('\r', '\n').split('\n');
    setPlainText(FLines.join('\n'));
}

void TMemo::mouseMoveEvent(QMouseEvent* Event) {
    QPlainTextEdit::mouseMoveEvent(Event);
    MouseMoved(*Event);
}
