#include "Processes.h"
#include "SaverTest.h"
#include "tests/support/Eventually.h"

#include <QDir>

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using std::chrono::steady_clock;

// tvrsaver -idle on the suite's X server, which counts xdotool's input as the user's.
class IdleWatcher : public TSaverTest {
protected:
    TChildProcess& StartWatcher(const std::vector<std::string>& Arguments) {
        return Start(Arguments, TVRSAVER, {.WorkingFolder = {}, .CollectErrors = true});
    }

    // The saver windows that cover the whole screen.
    int SaversShown() {
        const std::vector<TTopWindow> Windows = X().TopWindows();
        return int(std::ranges::count_if(Windows, [](const TTopWindow& Window) {
            return Window.Mapped && Window.Title == "ScrnFrm" && Window.X == 0 && Window.Y == 0 &&
                   Window.Width == Server().Width() && Window.Height == Server().Height();
        }));
    }
    bool SaverComes(std::chrono::milliseconds Bound = 15s) {
        return Eventually([&] { return SaversShown() == 1; }, Bound);
    }
    bool SaverGoes() {
        return Eventually([&] { return SaversShown() == 0; });
    }

    // Input each second for Duration, the last a second before the end, each made by Give with
    // the second's number: no idle time comes meanwhile. When the last input was sent.
    steady_clock::time_point InputEverySecondFor(std::chrono::seconds Duration,
                                                 const std::function<void(int)>& Give) {
        steady_clock::time_point Sent;
        for (int Second = 0; Second < Duration.count(); ++Second) {
            Sent = steady_clock::now();
            Give(Second);
            EXPECT_EQ(SaversShown(), 0) << "a saver came after " << Second << " s of input";
            std::this_thread::sleep_for(1s);
        }
        return Sent;
    }
    steady_clock::time_point MovePointerEverySecondFor(std::chrono::seconds Duration) {
        return InputEverySecondFor(Duration, [&](int Second) {
            Xdotool({"mousemove", std::to_string(100 + Second % 2 * 50), "100"});
        });
    }

    void WriteSettings(const std::string& Text) {
        QDir().mkpath(Home() + "/.config/tvrsaver");
        std::ofstream(QFile::encodeName(Home() + "/.config/tvrsaver/tvrsaver.conf").toStdString())
            << Text;
    }
};

// The player goes and comes back twice, then logs out: the saver comes after each idle time, a
// key ends it while the watcher goes on, and the end of the watcher ends its saver.
TEST_F(IdleWatcher, StartsTheSaverAfterEachIdleTimeAndEndsItWithItself) {
    TChildProcess& Watcher = StartWatcher({"-idle", "3"});
    auto LastInput = MovePointerEverySecondFor(6s);
    ASSERT_TRUE(SaverComes()) << Watcher.Errors();
    EXPECT_GE(steady_clock::now() - LastInput, 3s);
    const std::vector<pid_t> Savers = ChildrenOf(Watcher.Pid());
    ASSERT_EQ(Savers.size(), 1u);
    EXPECT_EQ(ArgumentsOf(Savers.front()), std::vector<std::string>{"/s"});

    LastInput = steady_clock::now();
    Xdotool({"key", "space"});
    ASSERT_TRUE(SaverGoes());
    EXPECT_TRUE(Watcher.Running()) << Watcher.Errors();
    ASSERT_TRUE(SaverComes()) << Watcher.Errors();
    EXPECT_GE(steady_clock::now() - LastInput, 3s);

    const std::vector<pid_t> Second = ChildrenOf(Watcher.Pid());
    ASSERT_EQ(Second.size(), 1u);
    Watcher.Signal(SIGTERM);
    EXPECT_EQ(Watcher.WaitForExit(10s), 0);
    EXPECT_TRUE(SaverGoes());
    EXPECT_TRUE(Eventually([&] { return ArgumentsOf(Second.front()).empty(); }));
    EXPECT_THAT(Watcher.Errors(), testing::Not(testing::HasSubstr("Tavro Builder Screen Saver: ")));
}

// A video player keeps the screen from blanking by resetting the server's screen saver now and
// then, as xset does here: that holds the watcher's saver back too.
TEST_F(IdleWatcher, AResetOfTheServersScreenSaverHoldsTheSaverBack) {
    TChildProcess& Watcher = StartWatcher({"-idle", "3"});
    const auto LastReset = InputEverySecondFor(6s, [&](int) {
        TChildProcess Reset(
            "xset", {"s", "reset"},
            {"PATH=" + std::string(std::getenv("PATH")), "DISPLAY=" + Server().DisplayName()});
        EXPECT_EQ(Reset.WaitForExit(10s), 0);
    });
    ASSERT_TRUE(SaverComes()) << Watcher.Errors();
    EXPECT_GE(steady_clock::now() - LastReset, 3s);
}

// A lone -idle takes the time from the settings file, and the saver it starts takes the options
// that follow, over the file's, as every saver does.
TEST_F(IdleWatcher, TakesTheTimeFromTheFileAndGivesTheSaverTheOptionsThatFollow) {
    WriteSettings("[General]\nidle=2\nduration=5\n");
    TChildProcess& Watcher = StartWatcher({"-idle", "-faction", "shyft"});
    ASSERT_TRUE(SaverComes()) << Watcher.Errors();
    const std::vector<pid_t> Savers = ChildrenOf(Watcher.Pid());
    ASSERT_EQ(Savers.size(), 1u);
    EXPECT_EQ(ArgumentsOf(Savers.front()), (std::vector<std::string>{"/s", "-faction", "shyft"}));
    EXPECT_THAT(Watcher.Errors(), testing::Not(testing::HasSubstr("Tavro Builder Screen Saver: ")));
}

// A saver the player started runs on alone through the idle times; once it ends, the watcher's
// comes after the next.
TEST_F(IdleWatcher, LeavesARunningSaverAlone) {
    TChildProcess& Saver = Start({"/s"});
    ASSERT_TRUE(SaverComes());
    TChildProcess& Watcher = StartWatcher({"-idle", "1"});
    std::this_thread::sleep_for(4s);
    EXPECT_EQ(SaversShown(), 1);
    EXPECT_TRUE(Saver.Running());

    Xdotool({"key", "space"});
    EXPECT_EQ(Saver.WaitForExit(10s), 0);
    ASSERT_TRUE(SaverComes()) << Watcher.Errors();
    EXPECT_EQ(ChildrenOf(Watcher.Pid()).size(), 1u);
}

TEST_F(IdleWatcher, ASecondWatcherEndsAtOnce) {
    TChildProcess& First = StartWatcher({"-idle", "60"});
    ASSERT_TRUE(Eventually(
        [&] { return QFile::exists(Home() + "/runtime/Tavro Builder Screen Saver idle.lock"); }));
    TChildProcess& Second = StartWatcher({"-idle", "60"});
    EXPECT_EQ(Second.WaitForExit(10s), 0);
    EXPECT_THAT(Second.Errors(), testing::HasSubstr("tvrsaver -idle runs already"));
    EXPECT_TRUE(First.Running());
}

// What keeps the watcher from waiting, and what it says then.
struct TNoWait {
    const char* Name;
    // Variables that env takes away, then the watcher's arguments.
    std::vector<std::string> Unset;
    std::vector<std::string> Arguments;
    const char* Says;
};

void PrintTo(const TNoWait& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class IdleWatcherCannotWait : public IdleWatcher, public testing::WithParamInterface<TNoWait> {};

TEST_P(IdleWatcherCannotWait, SaysWhyAndEnds) {
    std::vector<std::string> Command;
    for (const std::string& Variable : GetParam().Unset)
        Command.insert(Command.end(), {"-u", Variable});
    Command.push_back(TVRSAVER);
    Command.insert(Command.end(), GetParam().Arguments.begin(), GetParam().Arguments.end());
    TChildProcess& Watcher = Start(Command, "env", {.WorkingFolder = {}, .CollectErrors = true});
    EXPECT_EQ(Watcher.WaitForExit(10s), 0);
    EXPECT_THAT(Watcher.Errors(), testing::HasSubstr(GetParam().Says));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IdleWatcherCannotWait,
    testing::Values(TNoWait{"NoDesktop",
                            {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"},
                            {"-idle", "60"},
                            "No idle time can be had on this desktop"},
                    TNoWait{"NoTimeInTheFile", {}, {"-idle"}, "No idle time to wait for"},
                    TNoWait{"TimeZero", {}, {"--idle", "0"}, "No idle time to wait for"},
                    TNoWait{"TimeNoNumber",
                            {},
                            {"-idle", "soon"},
                            "-idle takes a number from 0 to 86400, not \"soon\""}),
    [](const testing::TestParamInfo<TNoWait>& Info) { return Info.param.Name; });

} // namespace
