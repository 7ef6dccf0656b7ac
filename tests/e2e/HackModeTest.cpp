#include "DaemonWindowTest.h"
#include "tests/support/Eventually.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <csignal>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

// After the test framework, whose names Xlib's macros would replace.
#include <X11/Xlib.h>

namespace {

std::string HexId(unsigned long Window) {
    std::ostringstream Text;
    Text << "0x" << std::hex << Window;
    return Text.str();
}

size_t ColourCount(const TPixels& Pixels, int X, int Y, int Width, int Height) {
    std::set<unsigned long> Colours;
    for (int Row = std::max(Y, 0); Row < std::min<int>(Y + Height, Pixels.size()); ++Row)
        for (int Column = std::max(X, 0); Column < std::min<int>(X + Width, Pixels[Row].size());
             ++Column)
            Colours.insert(Pixels[Row][Column]);
    return Colours.size();
}

// Whether every pixel of the rows above Top and below Bottom is black.
bool BlackAboveAndBelow(const TPixels& Pixels, int Top, int Bottom) {
    for (int Row = 0; Row < static_cast<int>(Pixels.size()); ++Row)
        if (Row < Top || Row >= Bottom)
            for (const unsigned long Pixel : Pixels[Row])
                if (Pixel != 0)
                    return false;
    return true;
}

// Every top-level window is followed from before the saver starts.
class HackMode : public TDaemonWindowTest {
protected:
    void SetUp() override {
        TDaemonWindowTest::SetUp();
        X().WatchWindows();
    }

    // Starts the saver as XScreenSaver's settings program would, with options of a hack that do
    // not apply here (a visual the screen lacks among them).
    TChildProcess& StartInto(unsigned long Window) {
        return Start({"-fps", "-window-id", HexId(Window), "-install", "-visual", "0x7ead"});
    }

    // The saver's window inside Parent and the card shown inside that, waiting up to Bound for
    // both; false when they did not come.
    bool WaitForCard(unsigned long Parent, std::chrono::milliseconds Bound = 20s) {
        return Eventually(
            [&] {
                const std::optional<TTopWindow> Saver = FirstMapped(X().ChildWindows(Parent));
                if (Saver)
                    SaverWindow = *Saver;
                return Saver && Card().Id != 0;
            },
            Bound);
    }

    // The shown card, placed relative to the saver's window.
    TTopWindow Card() {
        return FirstMapped(X().ChildWindows(SaverWindow.Id)).value_or(TTopWindow{});
    }

    TTopWindow SaverWindow;
};

// How the card drifts there is followed in HackDriftTest.cpp.
TEST_F(HackMode, DrawsTheCardInsideTheGivenWindowAndNoWindowOfItsOwn) {
    TChildProcess& Saver = StartInto(Daemon->Id());
    ASSERT_TRUE(WaitForCard(Daemon->Id()));
    EXPECT_EQ(SaverWindow.X, 0);
    EXPECT_EQ(SaverWindow.Y, 0);
    EXPECT_EQ(SaverWindow.Width, DaemonWidth);
    EXPECT_EQ(SaverWindow.Height, DaemonHeight);

    // The given window shows the card's picture and black around it: the saver fills it.
    EXPECT_TRUE(Eventually([&] {
        const TTopWindow Shown = Card();
        const TPixels Pixels = Daemon->Pixels();
        constexpr int Margin = 20;
        return ColourCount(Pixels, Shown.X + Margin, Shown.Y + Margin, Shown.Width - 2 * Margin,
                           Shown.Height - 2 * Margin) >= 64 &&
               BlackAboveAndBelow(Pixels, Shown.Y - Margin, Shown.Y + Shown.Height + Margin);
    }));

    EXPECT_EQ(X().MapsSinceLastAsked(), 0) << "a top-level window was shown";
    EXPECT_TRUE(Saver.Running());
}

// The page swap ten seconds on shows the prepared card inside the given window and hides the old
// one there.
TEST_F(HackMode, SwapsTheCardsInsideTheGivenWindow) {
    TChildProcess& Saver = StartInto(Daemon->Id());
    ASSERT_TRUE(WaitForCard(Daemon->Id()));
    const unsigned long First = Card().Id;
    ASSERT_TRUE(Eventually([&] { return Card().Id != 0 && Card().Id != First; }, 20s));
    const std::vector<TTopWindow> Cards = X().ChildWindows(SaverWindow.Id);
    EXPECT_TRUE(std::any_of(Cards.begin(), Cards.end(), [&](const TTopWindow& Window) {
        return Window.Id == First && !Window.Mapped;
    })) << "the old card is not hidden inside the saver's window";
    EXPECT_EQ(X().MapsSinceLastAsked(), 0) << "a top-level window was shown";
    EXPECT_TRUE(Saver.Running());
}

TEST_F(HackMode, GrabsNothingAndInputDoesNotEndIt) {
    TChildProcess& Saver = StartInto(Daemon->Id());
    ASSERT_TRUE(WaitForCard(Daemon->Id()));
    Xdotool({"mousemove", "--window", std::to_string(Daemon->Id()), "300", "300"});
    Xdotool({"mousemove", "--window", std::to_string(Daemon->Id()), "100", "100", "click", "1"});
    Xdotool({"key", "space"});

    // The daemon's own grabs still succeed.
    Display* DaemonConnection = XOpenDisplay(Server().DisplayName().c_str());
    ASSERT_NE(DaemonConnection, nullptr);
    const Window Root = DefaultRootWindow(DaemonConnection);
    EXPECT_EQ(XGrabPointer(DaemonConnection, Root, False, PointerMotionMask, GrabModeAsync,
                           GrabModeAsync, None, None, CurrentTime),
              GrabSuccess);
    EXPECT_EQ(
        XGrabKeyboard(DaemonConnection, Root, False, GrabModeAsync, GrabModeAsync, CurrentTime),
        GrabSuccess);
    XCloseDisplay(DaemonConnection);

    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(Saver.Running());
}

TEST_F(HackMode, EndsWhenTheGivenWindowIsDestroyed) {
    TChildProcess& Saver = StartInto(Daemon->Id());
    ASSERT_TRUE(WaitForCard(Daemon->Id()));
    Daemon->Destroy();
    EXPECT_EQ(Saver.WaitForExit(10s), 0);
}

TEST_F(HackMode, EndsOnTheDaemonsTerminationSignal) {
    TChildProcess& Saver = StartInto(Daemon->Id());
    ASSERT_TRUE(WaitForCard(Daemon->Id()));
    Saver.Signal(SIGTERM);
    EXPECT_EQ(Saver.WaitForExit(10s), 0);
    // Nothing of ours is left inside the daemon's window.
    EXPECT_FALSE(FirstMapped(X().ChildWindows(Daemon->Id())));
}

TEST_F(HackMode, FollowsTheGivenWindowsSize) {
    StartInto(Daemon->Id());
    ASSERT_TRUE(WaitForCard(Daemon->Id()));
    Daemon->Resize(640, 720);
    EXPECT_TRUE(Eventually([&] {
        const std::optional<TTopWindow> Saver = FirstMapped(X().ChildWindows(Daemon->Id()));
        return Saver && Saver->Width == 640 && Saver->Height == 720;
    }));
}

// As XScreenSaver starts its hacks: the window in XSCREENSAVER_WINDOW, standing in for the root
// window that -root names.
TEST_F(HackMode, TakesTheDaemonsWindowFromTheEnvironment) {
    Set("XSCREENSAVER_WINDOW", QString::fromStdString(HexId(Daemon->Id())));
    TChildProcess& Saver = Start({"-root"});
    EXPECT_TRUE(WaitForCard(Daemon->Id()));
    EXPECT_EQ(X().MapsSinceLastAsked(), 0);
    Saver.Signal(SIGTERM);
    EXPECT_EQ(Saver.WaitForExit(10s), 0);
}

TEST_F(HackMode, RootDrawsOverTheWholeScreen) {
    TChildProcess& Saver = Start({"-root"});
    const unsigned long Window = WaitForWindow("ScrnFrm");
    ASSERT_NE(Window, 0u);
    for (const TTopWindow& Top : X().TopWindows())
        if (Top.Id == Window) {
            EXPECT_EQ(Top.Width, ScreenWidth);
            EXPECT_EQ(Top.Height, ScreenHeight);
        }
    SaverWindow.Id = Window;
    EXPECT_TRUE(Eventually([&] { return Card().Id != 0; }));
    Saver.Signal(SIGTERM);
    EXPECT_EQ(Saver.WaitForExit(10s), 0);
}

// The daemon runs a hack on each monitor, and a saver may run beside them: no instance mark
// holds a hack back.
TEST_F(HackMode, RunsBesideASaverAndAnotherHack) {
    TChildProcess& FullScreen = Start({"/s"});
    ASSERT_NE(WaitForWindow("ScrnFrm"), 0u);
    TProbeWindow OtherMonitor(Server().DisplayName(), 600, 700);
    OtherMonitor.Map();
    TChildProcess& First = StartInto(Daemon->Id());
    TChildProcess& Second = StartInto(OtherMonitor.Id());
    EXPECT_TRUE(WaitForCard(Daemon->Id()));
    EXPECT_TRUE(WaitForCard(OtherMonitor.Id()));
    EXPECT_TRUE(First.Running());
    EXPECT_TRUE(Second.Running());
    EXPECT_TRUE(FullScreen.Running());
}

// An empty list name is no list: the hack says so and shows every figure.
TEST_F(HackMode, NamesAnEmptyListFileAndGoesOn) {
    TChildProcess& Saver = Start({"-window-id", HexId(Daemon->Id()), "-list", ""}, TVRSAVER,
                                 {"", /*CollectErrors=*/true});
    EXPECT_TRUE(WaitForCard(Daemon->Id()));
    EXPECT_EQ(Saver.Errors(), "Runeveil Screen Saver: -list takes a file name, not \"\"\n");
}

// A list file as large as a player's list never is (63 MiB) is refused by its size before a byte
// of it is read: the hack says so and shows every figure, and ends on its termination signal.
TEST_F(HackMode, RefusesAHugeListFileAtOnce) {
    const QString List = Home() + "/huge.xml";
    QFile File(List);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    const QByteArray Line = "  <figure count=\"1\" id=\"R001\"/>\r\n";
    const QByteArray Lines = Line.repeated((1 << 20) / Line.size());
    for (int Megabyte = 0; Megabyte < 63; ++Megabyte)
        ASSERT_EQ(File.write(Lines), Lines.size());
    File.close();
    TChildProcess& Saver = Start({"-window-id", HexId(Daemon->Id()), "-list", List.toStdString()},
                                 TVRSAVER, {"", /*CollectErrors=*/true});
    EXPECT_TRUE(WaitForCard(Daemon->Id()));
    EXPECT_EQ(Saver.Errors(), "Runeveil Screen Saver: " + List.toStdString() + ": the file is " +
                                  std::to_string(File.size()) +
                                  " bytes long; a list takes at most 1048576 bytes\n");
    Saver.Signal(SIGTERM);
    EXPECT_EQ(Saver.WaitForExit(10s), 0);
}

// Each way of naming no window ends the hack at once, and standard error says what was wrong.
TEST_F(HackMode, AWindowThatDoesNotExistEndsItAtOnceWithItsReason) {
    const unsigned long Gone = Daemon->Id();
    Daemon->Destroy();
    const std::vector<std::pair<std::vector<std::string>, std::string>> Cases = {
        {{"-window-id", HexId(Gone)}, "The window " + HexId(Gone) + " does not exist"},
        {{"-window-id", "abc"}, R"(-window-id takes a window id, not "abc")"},
        {{"-window-id", "0x100000000"}, R"(-window-id takes a window id, not "0x100000000")"},
        {{"-window-id"}, "-window-id needs a value"}};
    for (const auto& [Arguments, Reason] : Cases) {
        TChildProcess& Saver = Start(Arguments, TVRSAVER, {"", /*CollectErrors=*/true});
        EXPECT_EQ(Saver.WaitForExit(10s), 0) << Reason;
        EXPECT_EQ(ProgramLines(Saver.Errors()),
                  std::vector<std::string>{"Runeveil Screen Saver: " + Reason});
    }
    Set("XSCREENSAVER_WINDOW", "garbage");
    TChildProcess& Saver = Start({}, TVRSAVER, {"", /*CollectErrors=*/true});
    EXPECT_EQ(Saver.WaitForExit(10s), 0);
    EXPECT_EQ(ProgramLines(Saver.Errors()),
              std::vector<std::string>{
                  "Runeveil Screen Saver: XSCREENSAVER_WINDOW holds no window id: \"garbage\""});
    EXPECT_EQ(X().MapsSinceLastAsked(), 0);
}

} // namespace
