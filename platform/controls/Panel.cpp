/*
 * Builds the panel on a Qt frame: the colour is kept in the palette and the edge in the frame
 * style, with the bevel remembered beside it.
 */
#include "platform/controls/Panel.h"

TPanel::TPanel(QWidget* Parent) : QFrame(Parent), TControl(static_cast<QWidget&>(*this)) {
    // A child widget otherwise lets its parent show through, and the colour from SetColor would
    // not appear.
    setAutoFillBackground(true);
    SetBevelOuter(bvRaised);
}

void TPanel::SetColor(const QColor& Color) {
    QPalette Colours = palette();
    Colours.setColor(QPalette::Window, Color);
    setPalette(Colours);
}

QColor TPanel::Color() const {
    return palette().color(QPalette::Window);
}

void TPanel::SetBevelOuter(TBevelCut Bevel) {
    FBevelOuter = Bevel;
    switch (Bevel) {
    case bvNone:
        setFrameStyle(QFrame::NoFrame);
        break;
    case bvLowered:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case bvRaised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    }
    setLineWidth(1);
}

void TPanel::resizeEvent(QResizeEvent* Event) {
    QFrame::resizeEvent(Event);
    if (OnResize)
        OnResize(*this);
}

void TPanel::mouseMoveEvent(QMouseEvent* Event) {
    MouseMoved(*Event);
}
