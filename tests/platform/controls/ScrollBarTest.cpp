/*
 * Checks that a scroll bar reports a new position, whether set directly or forced by a smaller
 * range, and not a value it already has.
 */
#include "platform/controls/ScrollBar.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ScrollBar, ReportsEveryChangeOfItsPosition) {
    TScrollBar Bar(Qt::Vertical);
    std::vector<int> Positions;
    Bar.OnChange = [&](QWidget& Sender) {
        Positions.push_back(static_cast<QScrollBar&>(Sender).value());
    };
    Bar.setRange(0, 50);
    Bar.setValue(20);
    Bar.setValue(20);
    // A smaller range pulls the position in.
    Bar.setMaximum(10);
    EXPECT_EQ(Positions, (std::vector{20, 10}));
}

} // namespace
