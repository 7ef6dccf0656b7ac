#include "CardOnBlack.h"
#include "CardPath.h"
#include "MasterFigures.h"
#include "SwayServer.h"
#include "TestDisplay.h"
#include "TestHome.h"
#include "WestonServer.h"
#include "XvfbServer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Eventually.h"
#include "tests/support/ToolRun.h"

#include <QByteArrayView>
#include <QFile>
#include <QHashFunctions>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The card's width at its own size, in pixels.
constexpr int CardWidth = 506;

// Whether the process Pid has ended; one that waits for its parent to reap it has.
bool Ended(pid_t Pid) {
    std::ifstream Stat("/proc/" + std::to_string(Pid) + "/stat");
    std::string Number, Name, State;
    return !(Stat >> Number >> Name >> State) || State == "Z";
}

// The real program on a compositor of the test's own, with a home of the test's own.
class WaylandSaverTest : public testing::Test {
protected:
    // Starts the program (the built one unless Program names another file) with Arguments, a mode
    // and its options; Extra adds to the compositor's client environment and goes before the
    // sanitizer settings the tests run under.
    TChildProcess& StartSaver(const TWaylandServer& Compositor,
                              const std::vector<std::string>& Arguments = {"/s"},
                              const std::vector<std::string>& Extra = {},
                              const std::string& Program = TVRSAVER) {
        std::vector<std::string> Environment = ClientEnvironment(Compositor);
        Environment.insert(Environment.end(), Extra.begin(), Extra.end());
        Saver = std::make_unique<TChildProcess>(
            Program, Arguments, Environment,
            TChildOptions{.WorkingFolder = {}, .CollectErrors = true});
        return *Saver;
    }

    // A client of the compositor with the test's home.
    std::vector<std::string> ClientEnvironment(const TWaylandServer& Compositor) const {
        std::vector<std::string> Environment = Compositor.ClientEnvironment();
        Environment.push_back("HOME=" + QFile::encodeName(Home.Path()).toStdString());
        return Environment;
    }

    // Where the card stands on Output once it shows, waiting for it; none when it did not come.
    std::optional<QRect> WaitForCard(const TSwayServer& Sway, const std::string& Output) {
        std::optional<QRect> Card;
        Eventually([&] {
            Card = CardIn(Sway.Screenshot(Output));
            return Card.has_value();
        });
        return Card;
    }

    TTestHome Home;
    std::unique_ptr<TChildProcess> Saver;
};

class WaylandSaver : public WaylandSaverTest {};

// The card's place on the output, as the drift's rules judge it.
std::optional<TCardSighting> CardSighting(const TSwayServer& Sway, const std::string& Output) {
    const std::optional<QRect> Card = CardIn(Sway.Screenshot(Output));
    if (!Card)
        return std::nullopt;
    return TCardSighting{
        .At = {}, .X = Card->x(), .Y = Card->y(), .Width = Card->width(), .Height = Card->height()};
}

// Whether the card, followed along Path, went back the way it came on an axis at some point.
bool Turned(const std::vector<TCardSighting>& Path) {
    for (size_t Look = 2; Look < Path.size(); ++Look) {
        const int BeforeX = Path[Look - 1].X - Path[Look - 2].X;
        const int AfterX = Path[Look].X - Path[Look - 1].X;
        const int BeforeY = Path[Look - 1].Y - Path[Look - 2].Y;
        const int AfterY = Path[Look].Y - Path[Look - 1].Y;
        if (BeforeX * AfterX < 0 || BeforeY * AfterY < 0)
            return true;
    }
    return false;
}

// On this screen the card has less than a hundred pixels of room beside it, so it turns within
// seconds.
TEST_F(WaylandSaver, DriftsTheCardOverBlackAndTurnsAtTheEdges) {
    const TSwayServer Sway(600, 800);
    StartSaver(Sway);
    ASSERT_TRUE(WaitForCard(Sway, "HEADLESS-1")) << Saver->Errors();
    const std::vector<TCardSighting> Path =
        FollowCard([&] { return CardSighting(Sway, "HEADLESS-1"); }, 8s);
    EXPECT_TRUE(DriftsInside(Path, 600, 800));
    EXPECT_TRUE(Turned(Path));
    EXPECT_TRUE(Saver->Running()) << Saver->Errors();
}

// The card as Shot shows it wholly; nothing where it stands at an edge, cut by it.
std::optional<QImage> WholeCard(const QImage& Shot) {
    const std::optional<QRect> Card = CardIn(Shot);
    if (!Card || !Shot.rect().adjusted(1, 1, -1, -1).contains(*Card))
        return std::nullopt;
    return Shot.copy(*Card).convertToFormat(QImage::Format_RGB32);
}

// A key for the card's picture as Shot shows it wholly.
std::optional<size_t> WholeCardPicture(const QImage& Shot) {
    const std::optional<QImage> Picture = WholeCard(Shot);
    if (!Picture)
        return std::nullopt;
    return qHash(QByteArrayView(Picture->constBits(), Picture->sizeInBytes()));
}

// Another card takes the place of the one shown every ten seconds. Two swaps are followed, so
// that a swap that happens to bring the same figure again cannot hide them.
TEST_F(WaylandSaver, SwapsTheCardEveryTenSeconds) {
    const TSwayServer Sway(1280, 800);
    StartSaver(Sway);
    ASSERT_TRUE(WaitForCard(Sway, "HEADLESS-1")) << Saver->Errors();
    std::set<size_t> Pictures;
    const auto End = std::chrono::steady_clock::now() + 21s;
    while (std::chrono::steady_clock::now() < End) {
        if (const std::optional<size_t> Picture = WholeCardPicture(Sway.Screenshot("HEADLESS-1")))
            Pictures.insert(*Picture);
        std::this_thread::sleep_for(200ms);
    }
    EXPECT_GE(Pictures.size(), 2u);
    EXPECT_TRUE(Saver->Running()) << Saver->Errors();
}

// The cards of a faction's figures as tvrcard draws them, with the saver's renderer at the card's
// own size and with its caption strip, each cut to what is not black, as the saver's black shows
// it. A card seen that is one of them is a card of that faction.
class TFactionCards {
public:
    explicit TFactionCards(TFaction Faction) {
        const QTemporaryDir Folder;
        for (const TMasterFigure& Figure : MasterFigures()) {
            if (!(Figure.Factions & FactionBit(Faction)))
                continue;
            const TToolRun Run = RunTool(TVRCARD, QFile::encodeName(Folder.path()).toStdString(),
                                         {"png", Figure.Number, "card.png"}, 30s);
            const QImage Card(Folder.filePath("card.png"));
            if (Run.ExitCode != 0 || Card.isNull())
                throw std::runtime_error("tvrcard draws no card of " + Figure.Number + ": " +
                                         Run.Err);
            FCards.emplace(Figure.Number,
                           Card.copy(NotBlack(Card)).convertToFormat(QImage::Format_RGB32));
        }
    }

    // The number of the figure whose card Picture is; empty when it is none of them.
    std::string FigureOf(const QImage& Picture) const {
        for (const auto& [Number, Card] : FCards)
            if (Card == Picture)
                return Number;
        return {};
    }

private:
    std::map<std::string, QImage> FCards;
};

// The cards seen whole on a screen: the figures of those that are cards of a faction, and how
// many were none of them.
struct TCardsSeen {
    std::set<std::string> Figures;
    int Others = 0;
};

// Looks at the screen that Shot gives every 200 ms for Duration.
TCardsSeen CardsSeen(const TFactionCards& Cards, const std::function<QImage()>& Shot,
                     std::chrono::milliseconds Duration) {
    TCardsSeen Seen;
    const auto End = std::chrono::steady_clock::now() + Duration;
    while (std::chrono::steady_clock::now() < End) {
        if (const std::optional<QImage> Card = WholeCard(Shot())) {
            const std::string Figure = Cards.FigureOf(*Card);
            if (Figure.empty())
                ++Seen.Others;
            else
                Seen.Figures.insert(Figure);
        }
        std::this_thread::sleep_for(200ms);
    }
    return Seen;
}

// A card stays a second: over eight, several figures come, each of the faction.
TEST_F(WaylandSaver, ShowsOnlyTheFactionChosenOnTheCommandLine) {
    const TFactionCards Shyft(faShyft);
    const TSwayServer Sway(1280, 800);
    StartSaver(Sway, {"/s", "-faction", "shyft", "-duration", "1"});
    ASSERT_TRUE(WaitForCard(Sway, "HEADLESS-1")) << Saver->Errors();
    const TCardsSeen Seen = CardsSeen(
        Shyft, [&] { return Sway.Screenshot("HEADLESS-1"); }, 8s);
    EXPECT_EQ(Seen.Others, 0) << "cards of other figures were seen";
    EXPECT_GE(Seen.Figures.size(), 2u);
    EXPECT_TRUE(Saver->Running()) << Saver->Errors();
}

// The widths a card followed along Path showed where no edge of an output Width wide cut it.
std::set<int> WidthsAwayFromTheEdges(const std::vector<TCardSighting>& Path, int Width) {
    std::set<int> Widths;
    for (const TCardSighting& Card : Path)
        if (Card.X > 0 && Card.X + Card.Width < Width)
            Widths.insert(Card.Width);
    return Widths;
}

// A card on each of two outputs, the second of scale 2 (2560 x 1600 pixels, 1280 x 800 in the
// compositor's space): each card drifts inside its own output, the second with twice the pixels.
TEST_F(WaylandSaver, DriftsACardOnEachOutputAtItsScale) {
    TSwayServer Sway(1280, 800);
    const std::string Dense = Sway.CreateOutput(2560, 1600);
    Sway.SetScale(Dense, 2);
    StartSaver(Sway);
    ASSERT_TRUE(Eventually([&] {
        return CardIn(Sway.Screenshot("HEADLESS-1")) && CardIn(Sway.Screenshot(Dense));
    })) << Saver->Errors();
    const std::vector<TCardSighting> OnFirst =
        FollowCard([&] { return CardSighting(Sway, "HEADLESS-1"); }, 6s);
    const std::vector<TCardSighting> OnDense =
        FollowCard([&] { return CardSighting(Sway, Dense); }, 6s);
    EXPECT_TRUE(DriftsInside(OnFirst, 1280, 800));
    EXPECT_TRUE(DriftsInside(OnDense, 2560, 1600));
    EXPECT_EQ(WidthsAwayFromTheEdges(OnFirst, 1280), std::set<int>{CardWidth});
    EXPECT_EQ(WidthsAwayFromTheEdges(OnDense, 2560), std::set<int>{2 * CardWidth});
    EXPECT_TRUE(Saver->Running()) << Saver->Errors();
}

// Sway shows an output that nothing covers in grey: the card comes on the saver's black.
TEST_F(WaylandSaver, AnOutputThatComesWhileItRunsGetsACard) {
    TSwayServer Sway(1280, 800);
    StartSaver(Sway);
    ASSERT_TRUE(WaitForCard(Sway, "HEADLESS-1")) << Saver->Errors();
    const std::string Added = Sway.CreateOutput(1024, 768);
    const std::optional<QRect> First = WaitForCard(Sway, Added);
    ASSERT_TRUE(First) << Saver->Errors();
    EXPECT_TRUE(Eventually([&] {
        const std::optional<QRect> Now = CardIn(Sway.Screenshot(Added));
        return Now && Now->topLeft() != First->topLeft();
    }));
    EXPECT_TRUE(CardIn(Sway.Screenshot("HEADLESS-1")));
}

TEST_F(WaylandSaver, DrawsTheCardWithTwiceThePixelsOnAScaleTwoOutput) {
    TSwayServer Sway(2560, 1600);
    Sway.SetScale("HEADLESS-1", 2);
    StartSaver(Sway);
    const std::optional<QRect> Card = WaitForCard(Sway, "HEADLESS-1");
    ASSERT_TRUE(Card) << Saver->Errors();
    EXPECT_EQ(Card->width(), 2 * CardWidth);
}

TEST_F(WaylandSaver, EndsOnATerminationSignal) {
    const TSwayServer Sway;
    StartSaver(Sway);
    ASSERT_TRUE(WaitForCard(Sway, "HEADLESS-1")) << Saver->Errors();
    Saver->Signal(SIGTERM);
    EXPECT_EQ(Saver->WaitForExit(10s), 0) << Saver->Errors();
}

TEST_F(WaylandSaver, EndsWhenTheCompositorGoes) {
    TSwayServer Sway;
    StartSaver(Sway);
    ASSERT_TRUE(WaitForCard(Sway, "HEADLESS-1")) << Saver->Errors();
    Sway.Kill();
    EXPECT_EQ(Saver->WaitForExit(10s), 0) << Saver->Errors();
}

// Only the saver draws on the compositor: the settings dialog, as every other mode, is an X11
// window, through Xwayland in a Wayland session.
TEST_F(WaylandSaver, OtherModesDrawOnX11) {
    const TSwayServer Sway;
    const TXvfbServer Xwayland;
    TTestDisplay X(Xwayland.DisplayName());
    StartSaver(Sway, {"/c"}, {"DISPLAY=" + Xwayland.DisplayName()});
    unsigned long Dialog = 0;
    ASSERT_TRUE(Eventually([&] {
        for (const TTopWindow& Window : X.TopWindows())
            if (Window.Mapped && Window.Title == "Tavro Screen Saver 1.0")
                Dialog = Window.Id;
        return Dialog != 0;
    })) << Saver->Errors();
    X.RequestClose(Dialog);
    EXPECT_EQ(Saver->WaitForExit(10s), 0) << Saver->Errors();
}

// Started under an ".exe" name in any case, the program is the installer, whose dialog is an X11
// window in a Wayland session too, never one nobody sees.
TEST_F(WaylandSaver, TheInstallersDialogIsAnX11Window) {
    const TSwayServer Sway;
    const TXvfbServer Xwayland;
    TTestDisplay X(Xwayland.DisplayName());
    const QString Program = Home.Path() + "/TVRSAVER.EXE";
    ASSERT_TRUE(QFile::copy(TVRSAVER, Program));
    StartSaver(Sway, {"/s"}, {"DISPLAY=" + Xwayland.DisplayName()},
               QFile::encodeName(Program).toStdString());
    unsigned long Dialog = 0;
    ASSERT_TRUE(Eventually([&] {
        for (const TTopWindow& Window : X.TopWindows())
            if (Window.Mapped && Window.Title == "Install Tavro Builder Screen Saver 1.0")
                Dialog = Window.Id;
        return Dialog != 0;
    })) << Saver->Errors();
    X.RequestClose(Dialog);
    EXPECT_EQ(Saver->WaitForExit(10s), 0) << Saver->Errors();
}

// The idle daemon runs its command through the shell, which says the saver's id before it
// becomes the saver.
TEST_F(WaylandSaver, StartsWhenSwayidleFindsTheSeatIdle) {
    const TSwayServer Sway;
    const std::string PidFile = QFile::encodeName(Home.Path()).toStdString() + "/saver.pid";
    TChildProcess Idle("swayidle",
                       {"timeout", "2", "echo $$ > '" + PidFile + "'; exec '" TVRSAVER "' /s"},
                       ClientEnvironment(Sway));
    pid_t Started = 0;
    ASSERT_TRUE(Eventually([&] { return static_cast<bool>(std::ifstream(PidFile) >> Started); }));
    EXPECT_TRUE(WaitForCard(Sway, "HEADLESS-1"));
    kill(Started, SIGTERM);
    EXPECT_TRUE(Eventually([&] { return Ended(Started); }));
}

// A user's input to the running saver, given with a tool that works the compositor's seat, and
// whether it ends the saver.
struct TWaylandInput {
    const char* Name;
    std::vector<std::string> Command;
    bool Ends;
};

void PrintTo(const TWaylandInput& Input, std::ostream* Out) {
    *Out << Input.Name;
}

class WaylandSaverInput : public WaylandSaverTest,
                          public testing::WithParamInterface<TWaylandInput> {};

// The seat has its pointer before the saver comes, as a user's has. A keyboard comes with the tool
// that types, and the saver asks for it only once the seat has it: the tool waits a moment before
// it types.
TEST_P(WaylandSaverInput, EndsTheSaverOrNot) {
    const TSwayServer Sway;
    TChildProcess Pointer(VIRTUAL_POINTER, {"hold"}, Sway.ClientEnvironment());
    ASSERT_TRUE(Eventually([&] { return Pointer.Output() == "ready\n"; }));
    StartSaver(Sway);
    ASSERT_TRUE(WaitForCard(Sway, "HEADLESS-1")) << Saver->Errors();
    const std::vector<std::string>& Command = GetParam().Command;
    ASSERT_EQ(Sway.RunClient(Command[0], {Command.begin() + 1, Command.end()}).ExitCode, 0);
    if (GetParam().Ends) {
        EXPECT_EQ(Saver->WaitForExit(10s), 0) << Saver->Errors();
        return;
    }
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(Saver->Running()) << Saver->Errors();
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, WaylandSaverInput,
    testing::Values(TWaylandInput{"Key", {"wtype", "-s", "500", "a"}, true},
                    TWaylandInput{"Button", {VIRTUAL_POINTER, "button"}, true},
                    TWaylandInput{
                        "MotionBeyondTenPixels", {VIRTUAL_POINTER, "move", "11", "0"}, true},
                    TWaylandInput{"MotionOfTwoPixels", {VIRTUAL_POINTER, "move", "2", "2"}, false}),
    [](const testing::TestParamInfo<TWaylandInput>& Info) { return Info.param.Name; });

// Weston has no overlay layer: the saver is a full-screen window, black but for the card, which
// drifts there too.
TEST_F(WaylandSaverTest, FallsBackToAFullScreenWindowWithoutTheOverlayLayer) {
    const TWestonServer Weston(1280, 800);
    StartSaver(Weston, {"/s"}, FullLeakStacks());
    std::optional<QRect> First;
    ASSERT_TRUE(Eventually([&] {
        const QImage Shot = Weston.Screenshot();
        First = CardIn(Shot);
        return First && First->width() == CardWidth && Shot.pixel(0, 0) != TWestonServer::Desktop;
    })) << Saver->Errors();
    EXPECT_TRUE(Eventually([&] {
        const std::optional<QRect> Now = CardIn(Weston.Screenshot());
        return Now && Now->topLeft() != First->topLeft();
    }));
    Saver->Signal(SIGTERM);
    EXPECT_EQ(Saver->WaitForExit(10s), 0) << Saver->Errors();
}

TEST_F(WaylandSaverTest, TheFullScreenWindowShowsOnlyTheFactionChosen) {
    const TFactionCards Solonavi(faSolonavi);
    const TWestonServer Weston(1280, 800);
    StartSaver(Weston, {"/s", "-faction", "solonavi", "-duration", "1"}, FullLeakStacks());
    ASSERT_TRUE(Eventually([&] { return CardIn(Weston.Screenshot()).has_value(); }))
        << Saver->Errors();
    const TCardsSeen Seen = CardsSeen(
        Solonavi, [&] { return Weston.Screenshot(); }, 8s);
    EXPECT_EQ(Seen.Others, 0) << "cards of other figures were seen";
    EXPECT_GE(Seen.Figures.size(), 2u);
    EXPECT_TRUE(Saver->Running()) << Saver->Errors();
}

} // namespace
