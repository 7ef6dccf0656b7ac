/*
 * Gives widgets their shared hint and pointer handling. The hint and its switch both end in
 * UpdateToolTip, so they may be set in either order.
 */
#include "platform/controls/Control.h"

#include "platform/system/AnsiString.h"

#include <QMouseEvent>
#include <QWidget>

TControl::TControl(QWidget& Self) : FSelf(Self) {
    FSelf.setMouseTracking(true);
}

TControl* TControl::ControlOf(QWidget* Widget) {
    // Casts sideways between two bases of one object, which static_cast cannot do.
    return dynamic_cast<TControl*>(Widget);
}

void TControl::SetHint(const std::string& Hint) {
    FHint = FromAnsi(Hint);
    UpdateToolTip();
}

void TControl::SetShowHint(bool ShowHint) {
    FShowHint = ShowHint;
    UpdateToolTip();
}

void TControl::UpdateToolTip() {
    FSelf.setToolTip(FShowHint ? FHint : QString());
}

void TControl::MouseMoved(QMouseEvent& Event) {
    if (OnMouseMove) {
        const QPoint At = Event.position().toPoint();
        OnMouseMove(FSelf, Event.modifiers(), At.x(), At.y());
    }
    Event.accept();
}
