#include "CardPath.h"
#include "SaverTest.h"
#include "tests/support/Eventually.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

// The largest card alone at its design size, and the caption strip above it where no title bar
// names the figure (no window manager runs on the test's server).
constexpr int CardWidth = 506;
constexpr int CaptionHeight = 22;

int Scaled(int Length, double Scale) {
    return static_cast<int>(std::ceil(Length * Scale));
}

// The saver on a screen of the suite's size (Xvfb's, in device pixels), with Qt's scale factor
// ScaleFactor, so that the display's device pixel ratio is ScaleFactor.
template <int Width, int Height, int ScaleFactor = 1> class ScreenOfSize : public TSaverTest {
public:
    static void SetUpTestSuite() { StartServer(Width, Height); }

protected:
    void SetUp() override {
        TSaverTest::SetUp();
        if (ScaleFactor != 1)
            Set("QT_SCALE_FACTOR", QString::number(ScaleFactor));
        Xdotool({"mousemove", "5", "5"});
        Start({"/s"});
        ASSERT_NE(WaitForWindow("ScrnFrm"), 0u);
        ASSERT_TRUE(Eventually([&] { return ShownCard().has_value(); }, 20s));
    }

    // The card shown over the saver: the mapped top-level window that is not the saver's.
    std::optional<TCardSighting> ShownCard() {
        std::optional<TCardSighting> Card;
        for (const TTopWindow& Window : X().TopWindows())
            if (Window.Mapped && Window.Title != "ScrnFrm")
                Card = TCardSighting{{}, Window.X, Window.Y, Window.Width, Window.Height};
        return Card;
    }
};

// A netbook's screen is lower than the tallest card: the cards shrink so that every one fits,
// over page swaps, and drift as on any screen.
using Netbook = ScreenOfSize<1024, 600>;

TEST_F(Netbook, CardsShrinkToFitAndDriftInside) {
    const double Scale = 600 / (1.1 * (652 + CaptionHeight));
    EXPECT_EQ(ShownCard()->Width, Scaled(CardWidth, Scale));
    EXPECT_TRUE(DriftsInside(FollowCard([&] { return ShownCard(); }, 12s), 1024, 600));
}

// At 3840 x 2160 the card keeps the share of the screen it has at 1920 x 1080: twice its size.
using UltraHd = ScreenOfSize<3840, 2160>;

TEST_F(UltraHd, CardsAreTwiceTheirDesignSize) {
    const TCardSighting Card = *ShownCard();
    EXPECT_EQ(Card.Width, 2 * CardWidth);
    // Every card is at least 320 high before its caption strip.
    EXPECT_GE(Card.Height, 2 * (320 + CaptionHeight));
    EXPECT_EQ(Card.Height % 2, 0);
}

// A display of twice the pixels per window pixel (Xft.dpi 192, or Qt's scale factor) gives the
// card twice its pixels, not a card of twice the window pixels that does not fit.
using TwiceTheDensity = ScreenOfSize<2560, 1600, 2>;

TEST_F(TwiceTheDensity, CardsHaveTwiceTheirDesignPixels) {
    EXPECT_EQ(ShownCard()->Width, 2 * CardWidth);
}

} // namespace
