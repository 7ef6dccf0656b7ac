#include "SaverTest.h"

#include <QRect>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace {

// Two monitors side by side, the primary one on the right and taller than the other, so that
// part of the screen lies on no monitor at all; the primary one has room for the saver's design
// size (579 x 716), by which the first card is placed, and for every card.
constexpr int ScreenWidth = 1040;
constexpr int ScreenHeight = 720;
const QRect Primary(400, 0, 640, 720);
const QRect Secondary(0, 0, 400, 300);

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

class EveryMonitor : public TSaverTest {
public:
    // The server's one output becomes the primary monitor; the other monitor has none.
    static void SetUpTestSuite() {
        StartServer(ScreenWidth, ScreenHeight);
        SetMonitor({"*PRIMARY", MonitorGeometry(Primary), "screen"});
        SetMonitor({"SECONDARY", MonitorGeometry(Secondary), "none"});
    }

protected:
    static void SetMonitor(const std::vector<std::string>& Monitor) {
        std::vector<std::string> Arguments{"--setmonitor"};
        Arguments.insert(Arguments.end(), Monitor.begin(), Monitor.end());
        TChildProcess Xrandr(
            "xrandr", Arguments,
            {std::string("PATH=") + std::getenv("PATH"), "DISPLAY=" + Server().DisplayName()});
        if (Xrandr.WaitForExit(10s) != 0)
            throw std::runtime_error("xrandr could not set monitor " + Monitor[0]);
    }

    void SetUp() override {
        TSaverTest::SetUp();
        Xdotool({"mousemove", "700", "300"});
        Saver = &Start({"/s"});
        SaverWindow = WaitForWindow("ScrnFrm");
        ASSERT_NE(SaverWindow, 0u);
    }

    // The saver's window and the cards shown over it.
    struct TShown {
        QRect Saver;
        std::vector<QRect> Cards;
    };

    TShown Shown() {
        TShown Result;
        for (const TTopWindow& Window : X().TopWindows())
            if (Window.Id == SaverWindow)
                Result.Saver = RectOf(Window);
            else if (Window.Mapped)
                Result.Cards.push_back(RectOf(Window));
        return Result;
    }

    TChildProcess* Saver = nullptr;
    unsigned long SaverWindow = 0;
};

TEST_F(EveryMonitor, TheSaverCoversEveryMonitorInBlack) {
    const QRect Screen(0, 0, ScreenWidth, ScreenHeight);
    bool Covered = false;
    for (auto Waited = 0ms; !Covered && Waited < 10s; Waited += 100ms) {
        Covered = Shown().Saver == Screen && !Shown().Cards.empty();
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(Covered);

    // Black wherever no card stands, on either monitor and beside them; the cards are read
    // before and after the pixels, and a margin covers their drift meanwhile.
    const std::vector<QRect> Before = Shown().Cards;
    const TPixels Pixels = X().ScreenPixels(0, 0, ScreenWidth, ScreenHeight);
    std::vector<QRect> Cards = Shown().Cards;
    Cards.insert(Cards.end(), Before.begin(), Before.end());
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

// Followed until the card has come back from the primary monitor's left edge, which lies in the
// middle of the screen.
TEST_F(EveryMonitor, TheCardDriftsWithinThePrimaryMonitor) {
    std::vector<int> Lefts;
    for (auto Followed = 0ms; !TurnedBackAt(Lefts, Primary.left()) && Followed < 40s;
         Followed += 20ms) {
        const std::vector<QRect> Cards = Shown().Cards;
        for (const QRect& Card : Cards)
            ASSERT_TRUE(Primary.adjusted(-3, -3, 3, 3).contains(Card))
                << Card.x() << "," << Card.y() << " " << Card.width() << "x" << Card.height();
        if (!Cards.empty())
            Lefts.push_back(Cards.front().left());
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_TRUE(TurnedBackAt(Lefts, Primary.left())) << Lefts.size() << " places followed";
}

} // namespace
