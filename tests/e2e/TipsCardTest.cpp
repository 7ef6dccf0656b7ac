#include "CardPath.h"
#include "SaverTest.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Eventually.h"

#include <QDir>
#include <QImage>
#include <QSize>
#include <QTemporaryDir>

#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <string>

namespace {

// The card shown over the saver, named by its window's title "RANK NAME (NUMBER)".
struct TShownCard {
    std::string Number;
    TCardSighting Place;
};

// The saver with the play tips on a screen of the suite's size.
template <int Width, int Height> class TipsOnAScreenOf : public TSaverTest {
public:
    static void SetUpTestSuite() { StartServer(Width, Height); }

protected:
    void SetUp() override {
        TSaverTest::SetUp();
        ASSERT_TRUE(Pictures.isValid());
        Xdotool({"mousemove", "5", "5"});
        Start({"/s", "-tips", "-duration", "1"});
        ASSERT_NE(WaitForWindow("ScrnFrm"), 0u);
        ASSERT_TRUE(Eventually([&] { return Shown().has_value(); }, 20s));
    }

    std::optional<TShownCard> Shown() {
        static const std::regex Title(".+ \\((.+)\\)");
        std::optional<TShownCard> Card;
        for (const TTopWindow& Window : X().TopWindows()) {
            std::smatch Match;
            if (Window.Mapped && std::regex_match(Window.Title, Match, Title))
                Card = {Match[1], {{}, Window.X, Window.Y, Window.Width, Window.Height}};
        }
        return Card;
    }

    // The size of the figure's picture as the card tool draws it with its tips beside it, at the
    // card's design size.
    QSize ToolPicture(const std::string& Number) {
        const QString File = Pictures.filePath(QString::fromStdString(Number) + ".png");
        TChildProcess Tool(TVRCARD, {"png", Number, File.toStdString(), "--tips-beside"},
                           {"QT_QPA_PLATFORM=offscreen"});
        EXPECT_EQ(Tool.WaitForExit(60s), 0) << Number;
        return QImage(File).size();
    }

    // Over a few swaps every card shown has the shape of the whole card with its tips, at one
    // scale for all; and it drifts inside the screen.
    void ExpectWholeCardsWithTips() {
        std::map<std::string, QSize> Seen;
        for (auto Waited = 0ms; Waited < 8s; Waited += 200ms) {
            if (const std::optional<TShownCard> Card = Shown())
                Seen[Card->Number] = QSize(Card->Place.Width, Card->Place.Height);
            std::this_thread::sleep_for(200ms);
        }
        ASSERT_GE(Seen.size(), 3u) << "too few swaps";
        std::optional<double> Scale;
        for (const auto& [Number, Size] : Seen) {
            const QSize Picture = ToolPicture(Number);
            const double CardScale = double(Size.width()) / Picture.width();
            EXPECT_NEAR(Size.height(), Picture.height() * CardScale, 1.5) << Number;
            EXPECT_NEAR(CardScale, Scale.value_or(CardScale), 0.002) << Number;
            Scale = CardScale;
        }
        EXPECT_TRUE(DriftsInside(FollowCard(
                                     [&]() -> std::optional<TCardSighting> {
                                         const std::optional<TShownCard> Card = Shown();
                                         return Card ? std::optional(Card->Place) : std::nullopt;
                                     },
                                     8s),
                                 Width, Height));
    }

    QTemporaryDir Pictures;
};

using TipsOnAWideScreen = TipsOnAScreenOf<1920, 1200>;
using TipsOnALaptopScreen = TipsOnAScreenOf<1280, 800>;

TEST_F(TipsOnAWideScreen, EveryCardShowsItsWholeTipsAndDrifts) {
    ExpectWholeCardsWithTips();
}

TEST_F(TipsOnALaptopScreen, EveryCardShowsItsWholeTipsAndDrifts) {
    ExpectWholeCardsWithTips();
}

} // namespace
