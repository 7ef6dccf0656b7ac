/*
 * Checks a panel's fill, its raised edge and its reports of a new size.
 */
#include "tests/platform/Rendered.h"

#include "platform/controls/Panel.h"

#include <gtest/gtest.h>

namespace {

TEST(Panel, FillsItselfWithItsColour) {
    TPanel Panel;
    Panel.resize(20, 20);
    // The raised edge is 1 pixel wide and would cover the corner pixel checked below.
    Panel.SetBevelOuter(bvNone);
    Panel.SetColor(Qt::blue);
    EXPECT_EQ(Panel.Color(), Qt::blue);
    EXPECT_EQ(Rendered(Panel).pixelColor(0, 0), Qt::blue);
    EXPECT_EQ(Rendered(Panel).pixelColor(10, 10), Qt::blue);
}

TEST(Panel, HasARaisedEdgeUnlessToldOtherwise) {
    TPanel Panel;
    EXPECT_EQ(Panel.BevelOuter(), bvRaised);
    EXPECT_EQ(Panel.frameWidth(), 1);
    Panel.SetBevelOuter(bvNone);
    EXPECT_EQ(Panel.frameWidth(), 0);
}

TEST(Panel, ReportsResizesOnceShown) {
    QWidget Form;
    auto& Panel = *new TPanel(&Form);
    int Resizes = 0;
    Panel.OnResize = [&](QWidget& Sender) {
        EXPECT_EQ(&Sender, &Panel);
        ++Resizes;
    };
    // Qt holds back the resize event of a widget that has not been shown. Showing the form
    // delivers it, so the count goes from 0 to 1, and a later resize reports at once.
    Panel.resize(30, 30);
    EXPECT_EQ(Resizes, 0);
    Form.show();
    EXPECT_EQ(Resizes, 1);
    Panel.resize(40, 30);
    EXPECT_EQ(Resizes, 2);
}

} // namespace
