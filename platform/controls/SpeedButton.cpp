/*
 * Builds grouped buttons on Qt's checkable ones: the checked state is the down state, and a click
 * reaches SetDown through nextCheckState before OnClick runs. Groups are found by searching the
 * parent's direct children, so there is no list to maintain.
 */
#include "platform/controls/SpeedButton.h"

#include "platform/system/AnsiString.h"

TSpeedButton::TSpeedButton(QWidget* Parent)
    : QToolButton(Parent), TControl(static_cast<QWidget&>(*this)) {
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (OnClick)
            OnClick(*this);
    });
}

void TSpeedButton::SetCaption(const std::string& Caption) {
    setText(FromAnsi(Caption));
}

void TSpeedButton::SetGroupIndex(int GroupIndex) {
    FGroupIndex = GroupIndex;
    setCheckable(GroupIndex != 0);
    // A button that is down when it changes group stays down and lifts those of the new group.
    if (Down())
        ReleaseOthers();
}

void TSpeedButton::SetDown(bool Down) {
    if (!Down || FGroupIndex == 0)
        return;
    setChecked(true);
    ReleaseOthers();
}

void TSpeedButton::ReleaseOthers() {
    if (!parentWidget())
        return;
    // Calls setChecked directly, since SetDown refuses to put a button up.
    for (auto* Other : parentWidget()->findChildren<TSpeedButton*>(Qt::FindDirectChildrenOnly))
        if (Other != this && Other->FGroupIndex == FGroupIndex)
            Other->setChecked(false);
}

// A click puts a grouped button down; it never toggles it up.
void TSpeedButton::nextCheckState() {
    SetDown(true);
}

void TSpeedButton::mouseMoveEvent(QMouseEvent* Event) {
    QToolButton::mouseMoveEvent(Event);
    MouseMoved(*Event);
}
