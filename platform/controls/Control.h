#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <string>

class QMouseEvent;
class QWidget;

// Pointer movement over a control, with or without a button down: the control, the modifier keys
// and the position in the control.
using TMouseMoveEvent =
    std::function<void(QWidget& Sender, Qt::KeyboardModifiers Shift, int X, int Y)>;
// Something happened to the control (a click, a change, a resize).
using TControlEvent = std::function<void(QWidget& Sender)>;

// What every control of the forms carries besides its widget: the tag and hint that the card's
// hover logic reads, the pointer-movement handler, and what an inspection of a window reports
// (text, picture name, text colour). Each control is a widget that also derives from this class;
// ControlOf finds it again from the widget.
class TControl {
public:
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    // The control of a widget, or null when the widget is none of ours.
    static TControl* ControlOf(QWidget* Widget);

    QWidget& Widget() const { return FSelf; }

    int Tag = 0;
    TMouseMoveEvent OnMouseMove;

    // The hint is kept whether or not it is shown; it is the tooltip only while ShowHint is on.
    void SetHint(const std::string& Hint);
    QString Hint() const { return FHint; }
    void SetShowHint(bool ShowHint);
    bool ShowHint() const { return FShowHint; }

    // The text the control shows (caption, lines, cells, selected item); empty when none.
    virtual QString Text() const { return {}; }
    // The name of the picture the control shows, as its caller gave it; empty when none.
    virtual QString PictureName() const { return {}; }
    // The colour of the control's text; invalid when it has no text of its own.
    virtual QColor TextColor() const { return {}; }

protected:
    // Self is the widget this object is part of; pointer moves without a button reach it from now.
    explicit TControl(QWidget& Self);
    // Runs OnMouseMove for a pointer move that reached the control. The move goes no further: as
    // on the original platform, only the control under the pointer hears of it.
    void MouseMoved(QMouseEvent& Event);

private:
    void UpdateToolTip();

    QWidget& FSelf;
    QString FHint;
    bool FShowHint = false;
};
