/*
 * Runs the same checks on each kind of widget in one table: that its control can be found from the
 * widget, that it hears pointer moves, and that its hint shows on request. The fixture makes the
 * widget on a form and looks up its control; each test first asserts that one was found, as it
 * goes on to dereference it. Pointer moves are sent as synthetic events, and a recording handler
 * notes the last move and how many came.
 */
#include "tests/platform/QtPrinters.h"

#include "platform/controls/ComboBox.h"
#include "platform/controls/Control.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Memo.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/StringGrid.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct TKind {
    std::string Name;
    std::function<QWidget*(QWidget* Parent)> Make;
};

// A kind added here goes through all the EveryControl tests. Its name becomes part of the test
// names, so it must be unique and made of letters, digits and underscores.
const std::vector<TKind> Kinds = {
    {"Image", [](QWidget* Parent) { return new TImage(Parent); }},
    {"Label", [](QWidget* Parent) { return new TLabel(Parent); }},
    {"SpeedButton", [](QWidget* Parent) { return new TSpeedButton(Parent); }},
    {"Panel", [](QWidget* Parent) { return new TPanel(Parent); }},
    {"ScrollBar", [](QWidget* Parent) { return new TScrollBar(Qt::Vertical, Parent); }},
    {"StringGrid", [](QWidget* Parent) { return new TStringGrid(Parent); }},
    {"ComboBox", [](QWidget* Parent) { return new TComboBox(Parent); }},
    {"Memo", [](QWidget* Parent) { return new TMemo(Parent); }},
};

// Where pointer moves arrive: a scroll area's viewport hands them on to the area.
QWidget& MoveTarget(QWidget& Widget) {
    auto* Area = qobject_cast<QAbstractScrollArea*>(&Widget);
    return Area ? *Area->viewport() : Widget;
}

void MovePointer(QWidget& Widget, QPoint At, Qt::KeyboardModifiers Shift) {
    // No button is held, and Qt drops such a move for a widget that does not track the mouse.
    // sendEvent returns after the handlers have run, so the result can be checked at once.
    QMouseEvent Move(QEvent::MouseMove, At, Widget.mapToGlobal(At), Qt::NoButton, Qt::NoButton,
                     Shift);
    QApplication::sendEvent(&Widget, &Move);
}

struct TMove {
    QWidget* Sender = nullptr;
    Qt::KeyboardModifiers Shift;
    QPoint At;
    int Count = 0;
};

// The handler keeps a reference to Move, which must outlive any move sent to the control. The old
// Count is read before the assignment replaces the whole record, so it goes on counting.
TMouseMoveEvent Recorder(TMove& Move) {
    return [&Move](QWidget& Sender, Qt::KeyboardModifiers Shift, int X, int Y) {
        Move = {&Sender, Shift, {X, Y}, Move.Count + 1};
    };
}

class EveryControl : public testing::TestWithParam<TKind> {
protected:
    // Members are initialised in this order: the form must exist before the widget, and the widget
    // before its control is looked up. The form deletes the widget as its child.
    QWidget Form;
    QWidget* Widget = GetParam().Make(&Form);
    TControl* Control = TControl::ControlOf(Widget);
};

TEST_P(EveryControl, IsFoundFromItsWidget) {
    ASSERT_NE(Control, nullptr);
    EXPECT_EQ(&Control->Widget(), Widget);
    EXPECT_EQ(Control->Tag, 0);
}

TEST_P(EveryControl, HearsPointerMovesWithoutAButton) {
    ASSERT_NE(Control, nullptr);
    Widget->resize(60, 60);
    EXPECT_TRUE(MoveTarget(*Widget).hasMouseTracking());
    TMove Move;
    Control->OnMouseMove = Recorder(Move);
    // For a scroll area the point is sent in the viewport's coordinates, and the handler must get
    // the same 7, 9 with the area itself as sender.
    MovePointer(MoveTarget(*Widget), {7, 9}, Qt::ShiftModifier);
    EXPECT_EQ(Move.Count, 1);
    EXPECT_EQ(Move.Sender, Widget);
    EXPECT_EQ(Move.Shift, Qt::ShiftModifier);
    EXPECT_EQ(Move.At, QPoint(7, 9));
}

TEST_P(EveryControl, ShowsItsHintOnlyWhenAsked) {
    ASSERT_NE(Control, nullptr);
    // The single byte E9 must arrive as the character é. The space after it ends the escape; a
    // hexadecimal digit there would be read as part of it.
    Control->SetHint("Caf\xE9 Death");
    EXPECT_EQ(Control->Hint(), QString::fromUtf8("Café Death"));
    EXPECT_TRUE(Widget->toolTip().isEmpty());
    Control->SetShowHint(true);
    EXPECT_EQ(Widget->toolTip(), QString::fromUtf8("Café Death"));
    Control->SetShowHint(false);
    EXPECT_TRUE(Widget->toolTip().isEmpty());
    EXPECT_EQ(Control->Hint(), QString::fromUtf8("Café Death"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryControl, testing::ValuesIn(Kinds),
                         [](const auto& Info) { return Info.param.Name; });

TEST(Control, OtherWidgetsAreNoControls) {
    QWidget Plain;
    EXPECT_EQ(TControl::ControlOf(&Plain), nullptr);
    EXPECT_EQ(TControl::ControlOf(nullptr), nullptr);
}

// Only the control under the pointer hears of a move, not the panel it lies on.
TEST(Control, AMoveStopsAtTheControlUnderThePointer) {
    TPanel Panel;
    TMove PanelMove, LabelMove;
    Panel.OnMouseMove = Recorder(PanelMove);
    auto* Label = new TLabel(&Panel);
    Label->OnMouseMove = Recorder(LabelMove);
    // Qt passes a mouse event that a widget ignores on to its parent, so the panel would count
    // this move if the label did not accept it.
    MovePointer(*Label, {1, 1}, Qt::NoModifier);
    EXPECT_EQ(LabelMove.Count, 1);
    EXPECT_EQ(PanelMove.Count, 0);
}

} // namespace
