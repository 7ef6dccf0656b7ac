#include "CardPath.h"
#include "MasterFigures.h"
#include "SaverTest.h"
#include "tests/support/Eventually.h"

#include <QFile>
#include <QRect>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>

namespace {

// "W/mmWxH/mmH+X+Y" at 100 pixels per inch, as xrandr takes a monitor's geometry.
std::string MonitorGeometry(const QRect& Rect) {
    return std::to_string(Rect.width()) + "/" + std::to_string(Rect.width() / 4) + "x" +
           std::to_string(Rect.height()) + "/" + std::to_string(Rect.height() / 4) + "+" +
           std::to_string(Rect.x()) + "+" + std::to_string(Rect.y());
}

// Whether the card's left edge, seen away from Edge, came to within 3 pixels of it and went away
// again. The card may start at the edge, so only a visit after being away counts.
bool TurnedBackAt(const std::vector<int>& Lefts, int Edge) {
    const auto Away = [&](int Left) { return Left > Edge + 13; };
    const auto AtEdge = [&](int Left) { return Left <= Edge + 3; };
    const auto WentAway = std::find_if(Lefts.begin(), Lefts.end(), Away);
    const auto Reached = std::find_if(WentAway, Lefts.end(), AtEdge);
    return std::find_if(Reached, Lefts.end(), Away) != Lefts.end();
}

QRect RectOf(const TTopWindow& Window) {
    return {Window.X, Window.Y, Window.Width, Window.Height};
}

// The saver on a screen of RandR monitors that the suite sets with xrandr, as Xvfb has none but
// the screen's own output.
class TMonitorsTest : public TSaverTest {
protected:
    static void RunXrandr(std::vector<std::string> Arguments) {
        TChildProcess Xrandr(
            "xrandr", Arguments,
            {std::string("PATH=") + std::getenv("PATH"), "DISPLAY=" + Server().DisplayName()});
        if (Xrandr.WaitForExit(10s) != 0)
            throw std::runtime_error("xrandr could not set monitor " + Arguments.at(1));
    }
    // A monitor named Name ("*NAME" for the primary one) over Rect, of the output Output ("none"
    // for none).
    static void SetMonitor(const std::string& Name, const QRect& Rect,
                           const std::string& Output = "none") {
        RunXrandr({"--setmonitor", Name, MonitorGeometry(Rect), Output});
    }
    static void DeleteMonitor(const std::string& Name) { RunXrandr({"--delmonitor", Name}); }

    // Starts the saver with Arguments, the pointer on the primary monitor, and waits for its
    // window.
    void StartSaver(const std::vector<std::string>& Arguments = {"/s"}) {
        Xdotool({"mousemove", "700", "300"});
        Saver = &Start(Arguments);
        SaverWindow = WaitForWindow("ScrnFrm");
        ASSERT_NE(SaverWindow, 0u) << Saver->Errors();
    }

    // The saver's window and the cards shown over it, from the bottom of the stack to the top.
    struct TShown {
        QRect Saver;
        std::vector<TTopWindow> Cards;
    };

    TShown Shown() {
        TShown Result;
        for (const TTopWindow& Window : X().TopWindows())
            if (Window.Id == SaverWindow)
                Result.Saver = RectOf(Window);
            else if (Window.Mapped)
                Result.Cards.push_back(Window);
        return Result;
    }

    // The card on top of those shown on Monitor, where their middles lie; none when none is.
    static std::optional<TTopWindow> CardOn(const TShown& Shown, const QRect& Monitor) {
        for (auto Card = Shown.Cards.rbegin(); Card != Shown.Cards.rend(); ++Card)
            if (Monitor.contains(RectOf(*Card).center()))
                return *Card;
        return std::nullopt;
    }

    // Whether every monitor of Monitors shows a card.
    bool CardOnEach(const std::vector<QRect>& Monitors) {
        const TShown Now = Shown();
        return std::all_of(Monitors.begin(), Monitors.end(),
                           [&](const QRect& Monitor) { return CardOn(Now, Monitor).has_value(); });
    }

    // Where the card on each of Monitors stood, relative to its monitor, looked at every 50 ms
    // for Duration, every monitor at each look. A look that finds a monitor without a card counts
    // in Missed.
    std::vector<std::vector<TCardSighting>> FollowCards(const std::vector<QRect>& Monitors,
                                                        std::chrono::milliseconds Duration,
                                                        int& Missed) {
        std::vector<std::vector<TCardSighting>> Paths(Monitors.size());
        const auto Start = std::chrono::steady_clock::now();
        for (auto Elapsed = 0ms; Elapsed < Duration;
             Elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                 std::chrono::steady_clock::now() - Start)) {
            const TShown Now = Shown();
            for (size_t Index = 0; Index < Monitors.size(); ++Index) {
                const QRect& Monitor = Monitors[Index];
                const std::optional<TTopWindow> Card = CardOn(Now, Monitor);
                if (!Card) {
                    ++Missed;
                    continue;
                }
                Paths[Index].push_back({Elapsed, Card->X - Monitor.x(), Card->Y - Monitor.y(),
                                        Card->Width, Card->Height});
            }
            std::this_thread::sleep_for(50ms);
        }
        return Paths;
    }

    TChildProcess* Saver = nullptr;
    unsigned long SaverWindow = 0;
};

// Two monitors side by side, the primary one on the right and taller than the other, so that
// part of the screen lies on no monitor at all; the primary one has room for the saver's design
// size (579 x 716), by which the first card is placed, and for every card.
constexpr int ScreenWidth = 1040;
constexpr int ScreenHeight = 720;
const QRect Primary(400, 0, 640, 720);
const QRect Secondary(0, 0, 400, 300);

class EveryMonitor : public TMonitorsTest {
public:
    // The server's one output becomes the primary monitor; the other monitor has none.
    static void SetUpTestSuite() {
        StartServer(ScreenWidth, ScreenHeight);
        SetMonitor("*PRIMARY", Primary, "screen");
        SetMonitor("SECONDARY", Secondary);
    }

protected:
    // A list file of the test's own, holding Count figures once each; their card titles go to
    // Titles.
    std::string WriteList(size_t Count, std::set<std::string>& Titles) const {
        const std::string Path = QFile::encodeName(Home()).toStdString() + "/four.xml";
        std::ofstream List(Path, std::ios::binary);
        List << "<army>\r\n";
        for (size_t Index = 0; Index < Count; ++Index) {
            const TMasterFigure& Figure = MasterFigures().at(Index);
            List << "  <figure count=\"1\" id=\"" << Figure.Number << "\"/>\r\n";
            Titles.insert(Figure.Title);
        }
        List << "</army>\r\n";
        return Path;
    }
};

TEST_F(EveryMonitor, TheSaverCoversEveryMonitorInBlack) {
    ASSERT_NO_FATAL_FAILURE(StartSaver());
    const QRect Screen(0, 0, ScreenWidth, ScreenHeight);
    bool Covered = false;
    for (auto Waited = 0ms; !Covered && Waited < 10s; Waited += 100ms) {
        const TShown Now = Shown();
        Covered = Now.Saver == Screen && CardOn(Now, Primary) && CardOn(Now, Secondary);
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(Covered);

    // Black wherever no card stands, on either monitor and beside them; the cards are read
    // before and after the pixels, and a margin covers their drift meanwhile.
    const std::vector<TTopWindow> Before = Shown().Cards;
    const TPixels Pixels = X().ScreenPixels(0, 0, ScreenWidth, ScreenHeight);
    std::vector<QRect> Cards;
    for (const std::vector<TTopWindow>& Seen : {Before, Shown().Cards})
        for (const TTopWindow& Card : Seen)
            Cards.push_back(RectOf(Card));
    int Lit = 0;
    for (int Y = 0; Y < ScreenHeight; ++Y)
        for (int X = 0; X < ScreenWidth; ++X)
            if (Pixels[Y][X] != 0 && std::none_of(Cards.begin(), Cards.end(), [&](QRect Card) {
                    return Card.adjusted(-6, -6, 6, 6).contains(X, Y);
                }))
                ++Lit;
    EXPECT_EQ(Lit, 0);
    EXPECT_TRUE(Saver->Running());
}

// Both cards are followed at once: each travels and bounces inside its own monitor, the small
// one's at the smaller scale that fits it, and neither monitor is ever without its card.
TEST_F(EveryMonitor, EachMonitorsCardDriftsInsideIt) {
    ASSERT_NO_FATAL_FAILURE(StartSaver());
    ASSERT_TRUE(Eventually(
        [&] {
            return CardOnEach({Primary, Secondary});
        },
        20s))
        << Saver->Errors();
    int Missed = 0;
    const std::vector<std::vector<TCardSighting>> Paths =
        FollowCards({Primary, Secondary}, 10s, Missed);
    EXPECT_TRUE(DriftsInside(Paths[0], Primary.width(), Primary.height()));
    EXPECT_TRUE(DriftsInside(Paths[1], Secondary.width(), Secondary.height()));
    EXPECT_EQ(Missed, 0);
    EXPECT_TRUE(Saver->Running()) << Saver->Errors();
}

// With four figures to show and a card every two seconds, each monitor swaps its card again and
// again, a second away from the other's swaps, and the two never show the same figure.
TEST_F(EveryMonitor, TheMonitorsSwapInTurnWithFiguresOfTheirOwn) {
    std::set<std::string> Titles;
    const std::string List = WriteList(4, Titles);
    ASSERT_NO_FATAL_FAILURE(StartSaver({"/s", "-list", List, "-duration", "2"}));
    ASSERT_TRUE(Eventually(
        [&] {
            return CardOnEach({Primary, Secondary});
        },
        20s))
        << Saver->Errors();
    const std::vector<QRect> Monitors{Primary, Secondary};
    std::vector<std::vector<std::chrono::milliseconds>> Swaps(Monitors.size());
    std::vector<TTopWindow> Last(Monitors.size());
    const auto Start = std::chrono::steady_clock::now();
    for (auto Elapsed = 0ms; Elapsed < 9s;
         Elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now() - Start)) {
        const TShown Now = Shown();
        std::set<std::string> Showing;
        for (size_t Index = 0; Index < Monitors.size(); ++Index) {
            const std::optional<TTopWindow> Card = CardOn(Now, Monitors[Index]);
            ASSERT_TRUE(Card) << "no card on monitor " << Index << " at " << Elapsed.count();
            EXPECT_TRUE(Titles.contains(Card->Title)) << Card->Title;
            EXPECT_TRUE(Showing.insert(Card->Title).second)
                << Card->Title << " on both monitors at " << Elapsed.count() << " ms";
            if (Last[Index].Id != 0 && Card->Id != Last[Index].Id)
                Swaps[Index].push_back(Elapsed);
            Last[Index] = *Card;
        }
        std::this_thread::sleep_for(50ms);
    }
    for (size_t Index = 0; Index < Monitors.size(); ++Index)
        EXPECT_GE(Swaps[Index].size(), 3u) << "monitor " << Index;
    for (const std::chrono::milliseconds Swap : Swaps[0])
        for (const std::chrono::milliseconds Other : Swaps[1])
            EXPECT_GE(std::abs((Swap - Other).count()), 400)
                << "swaps at " << Swap.count() << " and " << Other.count() << " ms";
    EXPECT_TRUE(Saver->Running()) << Saver->Errors();
}

// The primary monitor alone has a card: followed until it has come back from the primary
// monitor's left edge, which lies in the middle of the screen.
TEST_F(EveryMonitor, WithThePrimaryOneOnlyTheCardDriftsWithinIt) {
    ASSERT_NO_FATAL_FAILURE(StartSaver({"/s", "-monitors", "primary"}));
    std::vector<int> Lefts;
    for (auto Followed = 0ms; !TurnedBackAt(Lefts, Primary.left()) && Followed < 40s;
         Followed += 20ms) {
        const std::vector<TTopWindow> Cards = Shown().Cards;
        for (const TTopWindow& Card : Cards)
            ASSERT_TRUE(Primary.adjusted(-3, -3, 3, 3).contains(RectOf(Card)))
                << Card.X << "," << Card.Y << " " << Card.Width << "x" << Card.Height;
        if (!Cards.empty())
            Lefts.push_back(Cards.back().X);
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_TRUE(TurnedBackAt(Lefts, Primary.left())) << Lefts.size() << " places followed";
}

// A 4K monitor, the primary one, beside a small one, with room to the right of both for a third
// monitor to come. The cards are sized by the rule of each monitor: twice their size on 3840 x
// 2160, their own on 1280 x 800.
const QRect Large(0, 0, 3840, 2160);
const QRect Laptop(3840, 0, 1280, 800);
const QRect Third(5120, 0, 640, 480);
constexpr int CardWidth = 506;

class MonitorsOfTwoSizes : public TMonitorsTest {
public:
    static void SetUpTestSuite() {
        StartServer(Third.right() + 1, Large.height());
        SetMonitor("*LARGE", Large, "screen");
        SetMonitor("LAPTOP", Laptop);
    }

protected:
    // The third monitor goes with the test that set it.
    void TearDown() override {
        if (ThirdSet)
            DeleteMonitor("THIRD");
    }

    bool ThirdSet = false;
};

TEST_F(MonitorsOfTwoSizes, EachCardTakesItsMonitorsScale) {
    ASSERT_NO_FATAL_FAILURE(StartSaver());
    ASSERT_TRUE(Eventually([&] { return CardOnEach({Large, Laptop}); }, 20s)) << Saver->Errors();
    int Missed = 0;
    const std::vector<std::vector<TCardSighting>> Paths = FollowCards({Large, Laptop}, 6s, Missed);
    EXPECT_TRUE(DriftsInside(Paths[0], Large.width(), Large.height()));
    EXPECT_TRUE(DriftsInside(Paths[1], Laptop.width(), Laptop.height()));
    for (const TCardSighting& Card : Paths[0])
        EXPECT_EQ(Card.Width, 2 * CardWidth);
    for (const TCardSighting& Card : Paths[1])
        EXPECT_EQ(Card.Width, CardWidth);
    EXPECT_EQ(Missed, 0);
}

// A monitor set beyond the desktop's bounds while the saver runs: the black window grows over it,
// and a card comes and drifts inside it; deleted again, it takes its card with it.
TEST_F(MonitorsOfTwoSizes, AMonitorSetWhileItRunsGetsACard) {
    ASSERT_NO_FATAL_FAILURE(StartSaver());
    ASSERT_TRUE(Eventually([&] { return CardOnEach({Large, Laptop}); }, 20s)) << Saver->Errors();
    ASSERT_FALSE(Shown().Saver.contains(Third));
    SetMonitor("THIRD", Third);
    ThirdSet = true;
    EXPECT_TRUE(Eventually([&] { return Shown().Saver.contains(Third); }));
    ASSERT_TRUE(Eventually([&] { return CardOnEach({Large, Laptop, Third}); })) << Saver->Errors();
    int Missed = 0;
    const std::vector<std::vector<TCardSighting>> Paths = FollowCards({Third}, 6s, Missed);
    EXPECT_TRUE(DriftsInside(Paths[0], Third.width(), Third.height()));

    DeleteMonitor("THIRD");
    ThirdSet = false;
    EXPECT_TRUE(Eventually([&] { return !CardOn(Shown(), Third); }));
    EXPECT_TRUE(CardOnEach({Large, Laptop}));
    EXPECT_TRUE(Saver->Running()) << Saver->Errors();
}

} // namespace
