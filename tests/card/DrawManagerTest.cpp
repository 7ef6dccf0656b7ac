/*
 * Checks the picture cells and value labels that a draw manager puts on a card panel: their
 * geometry, look, stacking order and ownership. The fixture joins a panel to a manager whose
 * pointer handler stores the sender in Moved, so a test can make a control, send it a mouse move
 * and see whether the manager wired it up. The last test does without the fixture because it has
 * to end the manager and the panel at different moments.
 */
#include "card/DrawManager.h"

#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "tests/platform/QtPrinters.h"

#include <QApplication>
#include <QFontInfo>
#include <QMouseEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A manager on a panel of the card, with a pointer handler that counts what it hears.
class DrawManager : public testing::Test {
protected:
    // sendEvent delivers at once, so Moved is already set when this returns; neither a shown
    // window nor a real pointer is needed.
    void MovePointerOver(QWidget& Control) {
        QMouseEvent Move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&Control, &Move);
    }

    TPanel Panel;
    QWidget* Moved = nullptr;
    // Declared after Panel and Moved because it is built on the one and its handler writes to the
    // other; it is also destroyed before them.
    TDrawManager Manager{
        Panel, [this](QWidget& Sender, Qt::KeyboardModifiers, int, int) { Moved = &Sender; }};
};

TEST_F(DrawManager, CellImagesAreBlankPicturesBehindTheirSiblings) {
    auto& Label = *new TLabel(&Panel);
    const struct {
        bool Wide;
        QSize Size;
        const char* Name;
    } Cases[] = {{false, {28, 28}, "blank_jpg"}, {true, {56, 28}, "wideblank_jpg"}};
    for (const auto& Case : Cases) {
        TImage& Cell = *Manager.NewCellImage(nullptr, Case.Wide, false);
        EXPECT_EQ(Cell.parent(), &Panel);
        EXPECT_EQ(Cell.size(), Case.Size);
        EXPECT_EQ(Cell.Picture().size(), Case.Size);
        EXPECT_EQ(Cell.PictureName(), Case.Name);
        EXPECT_TRUE(Cell.ShowHint());
        EXPECT_FALSE(Cell.isHidden());
        // Qt keeps children in stacking order, the first at the bottom, so a new cell goes behind
        // the label and behind the cell made before it.
        EXPECT_EQ(Panel.children().first(), &Cell);
        MovePointerOver(Cell);
        EXPECT_EQ(Moved, &Cell);
    }
    EXPECT_EQ(Panel.children().last(), &Label);
}

// The cell takes the anchor's place; the anchor takes the cell's width and, centred, moves down
// to the cell's middle: 100 + 28 div 2 - 16 div 2 = 106.
TEST_F(DrawManager, ACellImageTakesItsAnchorsPlace) {
    for (const bool Centre : {false, true}) {
        auto& Anchor = *new TLabel(&Panel);
        Anchor.setGeometry(230, 100, 21, 16);
        const TImage& Cell = *Manager.NewCellImage(&Anchor, false, Centre);
        EXPECT_EQ(Cell.geometry(), QRect(230, 100, 28, 28));
        EXPECT_EQ(Anchor.geometry(), QRect(230, Centre ? 106 : 100, 28, 16)) << Centre;
    }
}

TEST_F(DrawManager, ValueLabelsAreBoldCentredTensOnTheCard) {
    TLabel& Value = *Manager.NewValueLabel(21);
    EXPECT_EQ(Value.parent(), &Panel);
    EXPECT_EQ(Value.size(), QSize(21, 20));
    EXPECT_EQ(Value.Caption(), "10");
    EXPECT_EQ(Value.Alignment(), Qt::AlignHCenter);
    EXPECT_FALSE(Value.AutoSize());
    EXPECT_TRUE(Value.Transparent());
    EXPECT_TRUE(Value.ShowHint());
    EXPECT_FALSE(Value.isHidden());
    EXPECT_EQ(Value.font().families().first(), "MS Sans Serif");
    // The font asks for one family and QFontInfo tells which one Qt really uses, so this depends
    // on the font substitution where the test runs.
    EXPECT_EQ(QFontInfo(Value.font()).family(), "Liberation Sans");
    EXPECT_EQ(Value.font().pixelSize(), 16);
    EXPECT_TRUE(Value.font().bold());
    EXPECT_EQ(Value.FontColor(), QApplication::palette().color(QPalette::Text));
    MovePointerOver(Value);
    EXPECT_EQ(Moved, &Value);
}

// The controls belong to the panel: they outlive the manager and go with the panel.
TEST(DrawManagerControls, BelongToThePanel) {
    auto Panel = std::make_unique<TPanel>();
    QPointer<TImage> Cell;
    QPointer<TLabel> Value;
    {
        TDrawManager Manager(*Panel, nullptr);
        Cell = Manager.NewCellImage(nullptr, false, false);
        Value = Manager.NewValueLabel(21);
    }
    EXPECT_FALSE(Cell.isNull());
    EXPECT_FALSE(Value.isNull());
    Panel.reset();
    EXPECT_TRUE(Cell.isNull());
    EXPECT_TRUE(Value.isNull());
}

} // namespace
