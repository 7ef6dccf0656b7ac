/*
 * Checks a combo box whose items carry a number and are painted by a handler the form supplies.
 * The fixture fills the box and installs a handler that records each call in Drawn before it
 * paints the item green, so a test can compare what the handler was told with the pixels that came
 * out. Tests paint the closed box, single items through the view's delegate, or the whole open
 * list, and then read that record.
 */
#include "tests/platform/Rendered.h"

#include "data/Exceptions.h"
#include "platform/controls/ComboBox.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TDrawn {
    int Index;
    QRect Rect;
    bool Selected;
    QColor Brush, Pen;
    QFont Font;
};

// A list of three abilities, each item drawn as a green box.
class ComboBox : public testing::Test {
protected:
    ComboBox() {
        Combo.resize(120, 24);
        Combo.AddItem("Charge", 30);
        Combo.AddItem("Quickness", 31);
        Combo.AddItem("Caf\xE9", 32);
        Combo.OnDrawItem = [this](int Index, QPainter& Canvas, const QRect& Rect, bool Selected) {
            Drawn.push_back({Index, Rect, Selected, Canvas.brush().color(), Canvas.pen().color(),
                             Canvas.font()});
            Canvas.fillRect(Rect, Qt::green);
        };
    }

    // Paints item Index of the open list as the list's view does.
    void PaintListItem(int Index, bool Selected) {
        // Calling the delegate directly lets a test paint an item as selected without opening the
        // list or moving its selection.
        QImage Target(120, 16, QImage::Format_RGB32);
        QPainter Painter(&Target);
        QStyleOptionViewItem Option;
        Option.rect = Target.rect();
        Option.state = Selected ? QStyle::State_Selected : QStyle::State_None;
        Combo.view()->itemDelegate()->paint(&Painter, Option, Combo.model()->index(Index, 0));
    }

    TComboBox Combo;
    std::vector<TDrawn> Drawn;
};

TEST_F(ComboBox, HoldsItemsWithTheirNumbers) {
    EXPECT_EQ(Combo.count(), 3);
    EXPECT_EQ(Combo.itemText(2), QString::fromUtf8("Café"));
    EXPECT_EQ(Combo.ItemValue(1), 31);
    // Three items make 0 to 2 the valid indexes, so 3 is the first one past the end.
    EXPECT_THROW(Combo.ItemValue(3), EListError);
    EXPECT_THROW(Combo.ItemValue(-1), EListError);
}

TEST_F(ComboBox, ReportsOnlyTheUsersChoice) {
    int Changes = 0;
    Combo.OnChange = [&](QWidget&) { ++Changes; };
    // Qt emits activated for a choice by the user but not for setCurrentIndex, so neither of these
    // two changes may be counted.
    Combo.setCurrentIndex(1);
    Combo.setCurrentIndex(-1);
    EXPECT_EQ(Combo.currentIndex(), -1);
    EXPECT_EQ(Changes, 0);
    emit Combo.activated(2);
    EXPECT_EQ(Changes, 1);
}

TEST_F(ComboBox, TheFormDrawsTheSelectedItemInTheClosedBox) {
    Combo.setCurrentIndex(1);
    const QImage Shown = Rendered(Combo);
    ASSERT_EQ(Drawn.size(), 1u);
    EXPECT_EQ(Drawn[0].Index, 1);
    // Item 1 is the current one, yet in the closed box it is drawn as a plain item.
    EXPECT_FALSE(Drawn[0].Selected);
    EXPECT_EQ(Shown.pixelColor(Drawn[0].Rect.center()), Qt::green);
    EXPECT_EQ(Combo.Text(), "Quickness");
}

TEST_F(ComboBox, TheClosedBoxWithoutSelectionDrawsNoItem) {
    Combo.setCurrentIndex(-1);
    Rendered(Combo);
    EXPECT_TRUE(Drawn.empty());
}

// The canvas arrives with the list's font and the colours of a plain or a selected item.
TEST_F(ComboBox, TheFormDrawsEveryItemOfTheOpenList) {
    // The bold face differs from the font a fresh painter has, so finding it on the canvas shows
    // that the list's font was set there.
    QFont Bold = Combo.font();
    Bold.setBold(true);
    Combo.setFont(Bold);
    PaintListItem(2, true);
    PaintListItem(0, false);
    ASSERT_EQ(Drawn.size(), 2u);
    EXPECT_EQ(Drawn[0].Index, 2);
    EXPECT_TRUE(Drawn[0].Selected);
    EXPECT_EQ(Drawn[0].Brush, Combo.palette().color(QPalette::Highlight));
    EXPECT_EQ(Drawn[0].Pen, Combo.palette().color(QPalette::HighlightedText));
    EXPECT_TRUE(Drawn[0].Font.bold());
    EXPECT_EQ(Drawn[1].Index, 0);
    EXPECT_FALSE(Drawn[1].Selected);
    EXPECT_EQ(Drawn[1].Brush, Combo.palette().color(QPalette::Base));
    EXPECT_EQ(Drawn[1].Pen, Combo.palette().color(QPalette::Text));
}

TEST_F(ComboBox, TheOpenListShowsTheFormsItemsAtTheFixedHeight) {
    Combo.SetItemHeight(18);
    Combo.showPopup();
    QAbstractItemView& List = *Combo.view();
    // The item rectangles are in the viewport's coordinates, so their centres can be looked up in
    // this image unchanged.
    const QImage Shown = Rendered(*List.viewport());
    Combo.hidePopup();
    std::vector<int> Indexes;
    for (const TDrawn& Item : Drawn) {
        Indexes.push_back(Item.Index);
        EXPECT_EQ(Item.Rect.height(), 18);
        EXPECT_EQ(Shown.pixelColor(Item.Rect.center()), Qt::green);
    }
    // An item left out, painted twice or painted out of order would change this list.
    EXPECT_EQ(Indexes, (std::vector{0, 1, 2}));
}

} // namespace
