#include "card/CardView.h"

#include "card/CardImages.h"
#include "card/PlayerPhotographs.h"
#include "data/FigureDef.h"
#include "data/XmlTree.h"
#include "data/rvconsts.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ScrollBar.h"
#include "tests/platform/QtPrinters.h"
#include "tests/platform/Rendered.h"

#include <QRect>
#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;
using testing::Not;

// A figure of Clicks plain clicks, each with Extra, and the child elements Children.
IFigurePtr Figure(const std::string& Attributes, int Clicks, const std::string& Extra = "",
                  const std::string& Children = "") {
    std::string Text = "<fig " + Attributes + ">" + Children;
    for (int N = 0; N < Clicks; ++N)
        Text += "<stats hits=\"" + std::to_string(N) +
                R"(" speed="8" attack="9" defense="16" damage="2" )" + Extra + "/>";
    const auto Document = ParseXmlText(Text + "</fig>");
    return NewFigure(FirstChild(Document->Node()));
}

// Card views in a window, each in a viewport of 500 x 600.
class CardView : public testing::Test {
protected:
    TCardView& NewView(bool ShowTips) {
        return NewView(ShowTips ? TTipsPlace::Below : TTipsPlace::None);
    }
    TCardView& NewView(TTipsPlace Tips) {
        auto& View = *Views.emplace_back(
            std::make_unique<TCardView>(Window, Tips, QSize(500, QWIDGETSIZE_MAX), Photographs));
        View.PlaceViewport({0, 0, 500, 600});
        return View;
    }
    template <class T> static T& Find(const TCardView& View, const char* Name) {
        if (auto* Control = View.Viewport().findChild<T*>(Name))
            return *Control;
        throw std::runtime_error(std::string("no control ") + Name);
    }
    static TLabel& Tips(const TCardView& View) { return Find<TLabel>(View, "lblPlaytip"); }

    TPlayerPhotographs Photographs;
    QWidget Window;
    std::vector<std::unique_ptr<TCardView>> Views;
};

// The second tip only after the first, the figure in the world, its factions; only when the
// command line asks for tips.
TEST_F(CardView, TheTipsBlock) {
    const std::string Attributes = R"(num="R010" name="Raider Chief" faction="Orc Raiders")";
    const std::string Flavor = "<flavor><line>Born in ash.</line><line>Feared.</line></flavor>";
    TCardView& WithoutTips = NewView(false);
    WithoutTips.Arrange(Figure(Attributes, 2, "", "<tip>Charge first.</tip>"), nullptr);
    EXPECT_EQ(Tips(WithoutTips).Caption(), "");

    TCardView& View = NewView(true);
    View.Arrange(Figure(Attributes, 2, "", "<tip>Charge first.</tip><tip2>Hold.</tip2>" + Flavor),
                 nullptr);
    TLabel& Block = Tips(View);
    EXPECT_EQ(Block.Caption().toStdString(),
              "Play Tips:\r\nCharge first.\r\n\r\nUnlimited Tip:\r\nHold.\r\n\r\n"
              "Raider Chief in the Runeveil world:\r\nBorn in ash.\r\nFeared.\r\n\r\n" +
                  std::string(FactionInfo.at(faOrcRaiders)));
    EXPECT_EQ(Block.width(), 483 - 26);
    EXPECT_EQ(Block.height(), Block.MeasuredHeight(483 - 26));

    View.Arrange(Figure(Attributes, 2, "", "<tip2>Hold.</tip2>"), nullptr);
    EXPECT_THAT(Block.Caption().toStdString(), Not(HasSubstr("Tip")));
    EXPECT_THAT(Block.Caption().toStdString(), Not(HasSubstr("Hold.")));

    View.Arrange(nullptr, nullptr);
    EXPECT_EQ(Block.Caption(), "\r\n\r\n");
}

// Beside the card the tips take a column of their own at its right, level with its header, and
// the click's ability texts keep to the card's part of the panel.
TEST_F(CardView, TipsBesideTheCardTakeAColumnAtItsRight) {
    TCardView& View = NewView(TTipsPlace::Beside);
    View.PlaceViewport({0, 0, 506 + TCardTips::ColumnWidth, 600});
    const IFigurePtr Lorekeeper =
        Figure(R"(num="R001" name="Guild Lorekeeper")", 3, R"(magicblast="true" charge="true")",
               "<tip>Hold the line.</tip>");
    // Fitted into the viewport by the first, the card has its width for the second, as the
    // window's card has for every figure but its first.
    View.Arrange(Lorekeeper, Lorekeeper);
    View.Arrange(Lorekeeper, Lorekeeper);
    const TLabel& Block = Tips(View);
    EXPECT_TRUE(Block.Caption().startsWith("Play Tips:"));
    EXPECT_GE(Block.x(), 506);
    EXPECT_LT(Block.y(), 40);
    EXPECT_LE(Block.geometry().right(), View.Card().width());
    EXPECT_LE(Find<TLabel>(View, "DialRow0.AbilityText").geometry().right(), 506);
}

// A treasure chest's clicks have no ability texts.
TEST_F(CardView, ChestsHaveNoAbilityTexts) {
    const IFigurePtr Chest = Figure(R"(num="D101 Chest" name="Coffer")", 2, R"(charge="true")");
    ASSERT_EQ(Chest->GetKind(), fkTreasureChest);
    TCardView& View = NewView(false);
    View.Arrange(Chest, Chest);
    EXPECT_TRUE(Find<TLabel>(View, "DialRow0.AbilityText").isHidden());
    EXPECT_TRUE(Find<TLabel>(View, "DialRow1.AbilityText").isHidden());
}

// The card scrolls when the row of skulls, or the tips block when shown, reaches further down
// than the viewport; the extent leaves 4 pixels below it.
TEST_F(CardView, TheCardScrollsWhenItIsTallerThanItsViewport) {
    const IFigurePtr Twelve =
        Figure(R"(num="R001" name="Guild Lorekeeper")", 12, "", "<tip>Hold the line.</tip>");
    const int DialExtent = 40 + 32 * 12 + 28 + 4; // the row of skulls' cells, the margin
    const struct {
        int ViewportHeight;
        bool ShowTips;
        int TipsTop;
        bool Scrolls;
    } Cases[] = {
        {DialExtent, false, 900, false},
        {DialExtent - 1, false, 900, true},
        {DialExtent, true, 100, false},
        {DialExtent, true, DialExtent, true},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(testing::Message()
                     << Case.ViewportHeight << " " << Case.ShowTips << " " << Case.TipsTop);
        TCardView& View = NewView(Case.ShowTips);
        View.PlaceViewport({0, 0, 500, Case.ViewportHeight});
        TPanel& Card = View.Card();
        auto& Vertical = Find<TScrollBar>(View, "ScrollBar1");
        auto& Horizontal = Find<TScrollBar>(View, "ScrollBar2");
        Vertical.setRange(0, 1000);
        Vertical.setValue(500);
        Horizontal.show();
        Card.setGeometry(1, 1, 483, 648);
        Tips(View).move(8, Case.TipsTop);
        View.Arrange(Twelve, Twelve);

        const TLabel& Block = Tips(View);
        const int Extent =
            Case.ShowTips ? std::max(DialExtent, Block.y() + Block.height() + 4) : DialExtent;
        EXPECT_EQ(Card.pos(), QPoint(0, 0));
        EXPECT_TRUE(Horizontal.isHidden());
        EXPECT_EQ(Vertical.isHidden(), !Case.Scrolls);
        if (!Case.Scrolls) {
            EXPECT_EQ(Card.size(), View.Viewport().size());
            continue;
        }
        EXPECT_EQ(Card.size(), QSize(500 - 17, Extent));
        EXPECT_EQ(Vertical.minimum(), 0);
        EXPECT_EQ(Vertical.maximum(), Extent - Case.ViewportHeight);
        EXPECT_EQ(Vertical.pageStep(), Vertical.maximum());
        EXPECT_EQ(Vertical.value(), 0);
    }
}

// The scroll bars stand at the viewport's right and bottom edges; the vertical one leaves room
// for the horizontal one only while that one shows.
TEST_F(CardView, TheScrollBarsFollowTheViewport) {
    TCardView& View = NewView(false);
    auto& Vertical = Find<TScrollBar>(View, "ScrollBar1");
    auto& Horizontal = Find<TScrollBar>(View, "ScrollBar2");
    View.PlaceViewport({0, 0, 300, 200});
    EXPECT_EQ(Horizontal.geometry(), QRect(0, 187, 300, 13));
    EXPECT_EQ(Vertical.geometry(), QRect(283, 0, 17, 200));
    Horizontal.show();
    View.PlaceViewport({0, 0, 300, 200});
    EXPECT_EQ(Vertical.geometry(), QRect(283, 0, 17, 187));

    Vertical.setRange(0, 100);
    Vertical.setValue(30);
    EXPECT_EQ(View.Card().pos(), QPoint(1, -30));
    Horizontal.setRange(0, 100);
    Horizontal.setValue(20);
    EXPECT_EQ(View.Card().pos(), QPoint(-20, -30));
}

// A run that draws its cards larger gives them the pictures of twice the pixels: each picture
// control keeps its place, its room and its picture's name.
class DenseCard : public CardView {
protected:
    ~DenseCard() override { UsePictureScale(1); }

    // A card view showing the Guild Lorekeeper, its pictures chosen for Scale.
    TCardView& Lorekeeper(double Scale) {
        UsePictureScale(Scale);
        const IFigurePtr Shown =
            Figure(R"(num="R001" name="Guild Lorekeeper" rank="Weak" faction="Atlantis Guild" )"
                   R"(range="8" rangedtargets="1" arc="90")",
                   4, R"(magicblast="true")");
        TCardView& View = NewView(false);
        View.ShowViewButtons(false);
        View.Fill(Shown, Shown);
        return View;
    }
};

TEST_F(DenseCard, PictureControlsHoldTwiceThePixelsInTheSameRoom) {
    const QList<TImage*> Plain = Lorekeeper(1).Card().findChildren<TImage*>();
    const QList<TImage*> Dense = Lorekeeper(2).Card().findChildren<TImage*>();
    ASSERT_EQ(Dense.size(), Plain.size());
    for (qsizetype Index = 0; Index < Plain.size(); ++Index) {
        const TImage& Original = *Plain[Index];
        const TImage& Image = *Dense[Index];
        SCOPED_TRACE(Original.objectName().toStdString());
        EXPECT_EQ(Image.geometry(), Original.geometry());
        EXPECT_EQ(Image.isHidden(), Original.isHidden());
        EXPECT_EQ(Image.PictureName(), Original.PictureName());
        if (Original.Picture().isNull())
            continue;
        EXPECT_EQ(Image.Picture().devicePixelRatio(), 2);
        EXPECT_EQ(Image.Picture().size(), Original.Picture().size() * 2);
    }
}

// Drawn at twice the pixels, the photograph and the icons are sharper than those of the card at
// scale 1 drawn at twice the pixels (smoothly blown up): neighbouring pixels differ more. Halved
// again, they differ from the card at scale 1 less than that differs from itself one pixel over.
TEST_F(DenseCard, ShowsSharperPicturesWhenDrawnAtTwiceThePixels) {
    TCardView& PlainView = Lorekeeper(1);
    const QImage Plain = Rendered(PlainView.Card());
    const QImage Blown = Rendered(PlainView.Card(), Qt::white, 2);
    const QImage Dense = Rendered(Lorekeeper(2).Card(), Qt::white, 2);
    for (const char* Name : {"ImgFigure", "ImgFaction", "ArcImage", "ImgAttack"}) {
        SCOPED_TRACE(Name);
        const QRect Place = Find<TImage>(PlainView, Name).geometry();
        const QRect Doubled(Place.topLeft() * 2, Place.size() * 2);
        EXPECT_GT(OnePixelOver(Dense.copy(Doubled)), 1.15 * OnePixelOver(Blown.copy(Doubled)));
        EXPECT_LE(MeanDifference(Halved(Dense.copy(Doubled)), Plain.copy(Place)),
                  OnePixelOver(Plain.copy(Place)));
    }
}

} // namespace
