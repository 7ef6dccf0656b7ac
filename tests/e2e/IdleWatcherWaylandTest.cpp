#include "CardOnBlack.h"
#include "CardPath.h"
#include "KWinServer.h"
#include "MutterServer.h"
#include "Processes.h"
#include "SwayServer.h"
#include "TestHome.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Eventually.h"

#include <QFile>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

using std::chrono::steady_clock;
using testing::HasSubstr;
using testing::Not;

constexpr auto IdleTime = 3s;
// A compositor's timer may end its idle time a little early (KWin's, coarse, by up to a
// twentieth).
constexpr auto TimerSlack = 300ms;

// A desktop the watcher runs on, as a test reaches it: a client's environment, a key typed there
// as its user types it, and its screen, where it gives screenshots.
struct TIdleDesktop {
    std::vector<std::string> Environment;
    std::function<void()> PressKey;
    std::function<QImage()> Screenshot;
};

std::optional<TCardSighting> CardSighting(const QImage& Shot) {
    const std::optional<QRect> Card = CardIn(Shot);
    if (!Card)
        return std::nullopt;
    return TCardSighting{
        .At = {}, .X = Card->x(), .Y = Card->y(), .Width = Card->width(), .Height = Card->height()};
}

class IdleWatcherOn : public testing::Test {
protected:
    std::vector<std::string> ClientEnvironment(const TWaylandServer& Compositor) const {
        std::vector<std::string> Environment = Compositor.ClientEnvironment();
        Environment.push_back("HOME=" + QFile::encodeName(Home.Path()).toStdString());
        return Environment;
    }

    // The saver the watcher started, once it has started one within Bound; 0 when none came.
    static pid_t SaverOf(TChildProcess& Watcher, std::chrono::milliseconds Bound = 15s) {
        std::vector<pid_t> Savers;
        Eventually([&] { return !(Savers = ChildrenOf(Watcher.Pid())).empty(); }, Bound);
        return Savers.size() == 1 ? Savers.front() : 0;
    }
    static bool Ended(pid_t Process, std::chrono::milliseconds Bound = 10s) {
        return Eventually([&] { return ArgumentsOf(Process).empty(); }, Bound);
    }
    // Where no screenshot shows the saver's window, a key may come before it: one comes each
    // second until the saver ends. LastKey is when the last one was sent.
    static bool EndedByKey(const TIdleDesktop& Desktop, pid_t Saver,
                           steady_clock::time_point& LastKey) {
        for (int Key = 0; Key < 10; ++Key) {
            LastKey = steady_clock::now();
            Desktop.PressKey();
            if (Ended(Saver, 1s))
                return true;
        }
        return false;
    }
    // Where the desktop gives screenshots: the card over black comes, or the desktop's own
    // screen shows again.
    static void ExpectTheScreen(const TIdleDesktop& Desktop, bool Saver) {
        if (!Desktop.Screenshot)
            return;
        EXPECT_TRUE(Eventually(
            [&] { return CardSighting(Desktop.Screenshot()).has_value() == Saver; }, 15s))
            << (Saver ? "no card over black" : "the saver's black stayed");
    }

    // The player types for a while, goes twice and comes back, then logs out: the saver comes
    // after each idle time and goes on a key while the watcher goes on, and the end of the
    // watcher ends its saver.
    void ExpectTheSaverAfterEachIdleTime(const TIdleDesktop& Desktop) {
        TChildProcess Watcher(TVRSAVER, {"-idle", std::to_string(IdleTime.count())},
                              Desktop.Environment,
                              TChildOptions{.WorkingFolder = {}, .CollectErrors = true});
        // A key counts from when it is sent: the compositor may take it before the sender ends.
        steady_clock::time_point LastKey;
        for (int Second = 0; Second < 6; ++Second) {
            LastKey = steady_clock::now();
            Desktop.PressKey();
            std::this_thread::sleep_for(1s);
            ASSERT_TRUE(ChildrenOf(Watcher.Pid()).empty())
                << "a saver came after " << Second << " s of keys\n"
                << Watcher.Errors();
        }
        for (int Time = 1; Time <= 2; ++Time) {
            const pid_t Saver = SaverOf(Watcher);
            ASSERT_NE(Saver, 0) << Watcher.Errors();
            EXPECT_GE(steady_clock::now() - LastKey, IdleTime - TimerSlack);
            ExpectTheScreen(Desktop, true);
            if (Time == 2) {
                Watcher.Signal(SIGTERM);
                EXPECT_EQ(Watcher.WaitForExit(10s), 0);
                EXPECT_TRUE(Ended(Saver));
                break;
            }
            ASSERT_TRUE(EndedByKey(Desktop, Saver, LastKey)) << Watcher.Errors();
            ExpectTheScreen(Desktop, false);
            EXPECT_TRUE(Watcher.Running()) << Watcher.Errors();
        }
        EXPECT_THAT(Watcher.Errors(), Not(HasSubstr("Tavro Builder Screen Saver: ")));
    }

    TTestHome Home;
};

// sway 1.7 offers KDE's idle protocol; wtype's keys are a virtual keyboard's, which the seat
// counts as activity.
TEST_F(IdleWatcherOn, Sway) {
    const TSwayServer Sway;
    ExpectTheSaverAfterEachIdleTime(
        {ClientEnvironment(Sway),
         [&] { ASSERT_EQ(Sway.RunClient("wtype", {"a"}).ExitCode, 0) << Sway.Log(); },
         [&] { return Sway.Screenshot("HEADLESS-1"); }});
}

TEST_F(IdleWatcherOn, KWin) {
    const TKWinServer KWin;
    ExpectTheSaverAfterEachIdleTime(
        {ClientEnvironment(KWin),
         [&] { ASSERT_EQ(KWin.RunClient(FAKE_INPUT, {"key"}).ExitCode, 0) << KWin.Log(); },
         [&] { return KWin.Screenshot(); }});
}

// mutter offers no idle protocol: the watcher asks its idle monitor on the session bus, and the
// saver is the full-screen window. mutter shows its screen only through PipeWire, so the test
// sees the saver by its process, and by its ending on a key, which only a window that has the
// keyboard gets.
TEST_F(IdleWatcherOn, Mutter) {
    const TMutterServer Mutter;
    std::vector<std::string> Environment = ClientEnvironment(Mutter);
    std::ranges::copy(FullLeakStacks(), std::back_inserter(Environment));
    ExpectTheSaverAfterEachIdleTime({Environment, [&] { Mutter.PressKey(); }, {}});
}

// Plasma's compositor offers the overlay layer: the saver covers its output in black and the card
// drifts there.
TEST(OverlayOnKWin, CoversTheOutputInBlackAndDriftsTheCard) {
    const TKWinServer KWin(1280, 800);
    const TTestHome Home;
    std::vector<std::string> Environment = KWin.ClientEnvironment();
    Environment.push_back("HOME=" + QFile::encodeName(Home.Path()).toStdString());
    TChildProcess Saver(TVRSAVER, {"/s"}, Environment,
                        TChildOptions{.WorkingFolder = {}, .CollectErrors = true});
    ASSERT_TRUE(Eventually([&] { return CardSighting(KWin.Screenshot()).has_value(); }, 15s))
        << Saver.Errors();
    const std::vector<TCardSighting> Path =
        FollowCard([&] { return CardSighting(KWin.Screenshot()); }, 8s);
    EXPECT_TRUE(DriftsInside(Path, 1280, 800));
    EXPECT_TRUE(Saver.Running()) << Saver.Errors();
}

} // namespace
