#pragma once

#include "platform/controls/Control.h"

#include <QToolButton>

#include <string>

// A button that can stay down. Buttons of one parent with the same group index other than 0 form
// a group of which exactly one is down once one has been put down: clicking a button puts it
// down and the others up, and a down button does not go up by itself. A button of group 0 never
// stays down. OnClick runs on every click, also of a button that is down already.
class TSpeedButton : public QToolButton, public TControl {
    Q_OBJECT

public:
    explicit TSpeedButton(QWidget* Parent = nullptr);

    void SetCaption(const std::string& Caption);
    QString Caption() const { return text(); }
    void SetGroupIndex(int GroupIndex);
    int GroupIndex() const { return FGroupIndex; }
    // Putting a button of a group up is refused: another button goes down instead.
    void SetDown(bool Down);
    bool Down() const { return isChecked(); }

    TControlEvent OnClick;

    QString Text() const override { return text(); }

protected:
    void nextCheckState() override;
    void mouseMoveEvent(QMouseEvent* Event) override;

private:
    void ReleaseOthers();

    int FGroupIndex = 0;
};
