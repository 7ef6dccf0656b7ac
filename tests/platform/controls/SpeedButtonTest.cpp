/*
 * Checks buttons that act as a choice of one: putting a button down raises the others with the
 * same group number on the same form. The fixture logs the clicks of its buttons in one list, in
 * order, so that tests can compare which button is down with which clicks were reported.
 */
#include "tests/platform/QtPrinters.h"

#include "platform/controls/SpeedButton.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Three buttons of group 1 and one of group 2 on one form, one of group 1 on another.
class SpeedButtons : public testing::Test {
protected:
    SpeedButtons() {
        for (TSpeedButton* Button : Group)
            Button->SetGroupIndex(1);
        Other.SetGroupIndex(2);
        Elsewhere.SetGroupIndex(1);
        for (TSpeedButton* Button : {Group[0], Group[1], Group[2], &Other, &Elsewhere})
            Button->OnClick = [this](QWidget& Sender) { Clicks.push_back(&Sender); };
    }

    std::array<bool, 3> DownInGroup() const {
        return {Group[0]->Down(), Group[1]->Down(), Group[2]->Down()};
    }

    // The forms own the buttons made on them and delete them, so the pointers and references below
    // need no clean-up.
    QWidget Form, OtherForm;
    std::array<TSpeedButton*, 3> Group{new TSpeedButton(&Form), new TSpeedButton(&Form),
                                       new TSpeedButton(&Form)};
    TSpeedButton& Other = *new TSpeedButton(&Form);
    TSpeedButton& Elsewhere = *new TSpeedButton(&OtherForm);
    std::vector<QWidget*> Clicks;
};

TEST_F(SpeedButtons, AClickPutsOneButtonOfItsGroupDown) {
    // One button differs in its group and the other in its form. Both go down first, so the clicks
    // below would show if they reached too far.
    Other.SetDown(true);
    Elsewhere.SetDown(true);
    Group[1]->click();
    EXPECT_EQ(DownInGroup(), (std::array{false, true, false}));
    Group[2]->click();
    EXPECT_EQ(DownInGroup(), (std::array{false, false, true}));
    EXPECT_TRUE(Other.Down());
    EXPECT_TRUE(Elsewhere.Down());
    EXPECT_EQ(Clicks, (std::vector<QWidget*>{Group[1], Group[2]}));
}

TEST_F(SpeedButtons, ADownButtonStaysDownAndStillReportsItsClick) {
    Group[0]->SetDown(true);
    Group[0]->click();
    // The group keeps its button down until another takes its place, so this call changes nothing.
    Group[0]->SetDown(false);
    EXPECT_EQ(DownInGroup(), (std::array{true, false, false}));
    EXPECT_EQ(Clicks, std::vector<QWidget*>{Group[0]});
}

TEST_F(SpeedButtons, PuttingOneDownFromTheProgramPutsTheOthersUp) {
    Group[0]->SetDown(true);
    Group[2]->SetDown(true);
    EXPECT_EQ(DownInGroup(), (std::array{false, false, true}));
    // SetDown changes the state without calling OnClick.
    EXPECT_TRUE(Clicks.empty());
}

TEST_F(SpeedButtons, AButtonWithoutGroupNeverStaysDown) {
    TSpeedButton Plain;
    int PlainClicks = 0;
    Plain.OnClick = [&](QWidget&) { ++PlainClicks; };
    // Plain is given no group number, so neither SetDown nor a click leaves it down, though the
    // click is still reported.
    Plain.SetDown(true);
    Plain.click();
    EXPECT_FALSE(Plain.Down());
    EXPECT_EQ(PlainClicks, 1);
}

TEST_F(SpeedButtons, ShowTheirCaption) {
    Group[0]->SetCaption("Front");
    EXPECT_EQ(Group[0]->Caption(), "Front");
    EXPECT_EQ(Group[0]->Text(), "Front");
}

} // namespace
