#include "CardPath.h"
#include "Processes.h"
#include "ReadmeBlock.h"
#include "TestDisplay.h"
#include "XvfbServer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Eventually.h"
#include "tests/support/ToolRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The user the daemon runs as when the tests run as root: the daemon refuses to run display
// modes for root, as it should on a desktop.
constexpr uid_t Nobody = 65534;

// The smallest rectangle holding every pixel that is not black.
struct TBounds {
    int Left = 0;
    int Top = 0;
    int Right = -1;
    int Bottom = -1;

    bool Empty() const { return Right < Left; }
    int Width() const { return Right - Left + 1; }
    int Height() const { return Bottom - Top + 1; }
};

TBounds NonBlackBounds(const TPixels& Pixels) {
    TBounds Bounds{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), -1, -1};
    for (int Y = 0; Y < static_cast<int>(Pixels.size()); ++Y)
        for (int X = 0; X < static_cast<int>(Pixels[Y].size()); ++X)
            if (Pixels[Y][X] != 0) {
                Bounds.Left = std::min(Bounds.Left, X);
                Bounds.Top = std::min(Bounds.Top, Y);
                Bounds.Right = std::max(Bounds.Right, X);
                Bounds.Bottom = std::max(Bounds.Bottom, Y);
            }
    return Bounds;
}

void PrintTo(const TBounds& Bounds, std::ostream* Out) {
    *Out << '(' << Bounds.Left << ", " << Bounds.Top << ")-(" << Bounds.Right << ", "
         << Bounds.Bottom << ')';
}

// For a failure message: each process with its state and where each of its threads waits.
std::string Described(const std::vector<pid_t>& Pids) {
    std::ostringstream Text;
    for (const pid_t Pid : Pids) {
        Text << "process " << Pid << ", " << StatusLine(Pid, "State:") << ", "
             << StatusLine(Pid, "PPid:") << ", threads waiting in:";
        std::error_code Error;
        const std::string Tasks = "/proc/" + std::to_string(Pid) + "/task";
        for (const auto& Task : std::filesystem::directory_iterator(Tasks, Error)) {
            std::ifstream Channel(Task.path() / "wchan");
            std::string Name;
            std::getline(Channel, Name);
            Text << ' ' << (Name.empty() ? "-" : Name);
        }
        Text << '\n';
    }
    return Text.str();
}

// The value of Name in the environment the process started with; empty when it has none.
std::string EnvironmentOf(pid_t Pid, const std::string& Name) {
    std::ifstream Environ("/proc/" + std::to_string(Pid) + "/environ");
    for (std::string Entry; std::getline(Environ, Entry, '\0');)
        if (Entry.starts_with(Name + "="))
            return Entry.substr(Name.size() + 1);
    return {};
}

} // namespace

// The package's files installed into a prefix of the test's own, a user whose ~/.xscreensaver
// selects the saver, and the real XScreenSaver daemon of that user on a virtual X server.
class XScreenSaverDaemon : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FRoot.isValid());
        // The daemon's user reads the installed files through the test's folder.
        QFile::setPermissions(FRoot.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadOther | QFile::ExeOther);
        const TToolRun Install = RunTool(CMAKE_COMMAND, FRoot.path().toStdString(),
                                         {"--install", BUILD_DIR, "--prefix", Path("prefix")},
                                         std::chrono::seconds(120));
        ASSERT_EQ(Install.ExitCode, 0) << Install.Out << Install.Err;
        MakeUserFolder("home");
        MakeUserFolder("runtime");
        MakeUserFolder("tmp");
        FServer = std::make_unique<TXvfbServer>();
        FDisplay = std::make_unique<TTestDisplay>(FServer->DisplayName());
    }

    void TearDown() override {
        // A saver the daemon failed to end would outlive the test.
        for (pid_t Pid : EveryProcessOf(Program()))
            kill(Pid, SIGKILL);
    }

    std::string Path(const std::string& Name) const {
        return FRoot.filePath(QString::fromStdString(Name)).toStdString();
    }
    // The installed program, where the display mode's link leads.
    std::filesystem::path Program() const {
        return std::filesystem::weakly_canonical(Path("prefix/libexec/xscreensaver/tvrsaver"));
    }
    bool Root() const { return geteuid() == 0; }

    // Starts the program and arguments in Words as the daemon's user, in that user's session.
    std::unique_ptr<TChildProcess> AsUser(std::vector<std::string> Words) {
        if (Root())
            Words.insert(Words.begin(), {"setpriv", "--reuid=" + std::to_string(Nobody),
                                         "--regid=" + std::to_string(Nobody), "--clear-groups"});
        const std::string Program = Words.front();
        Words.erase(Words.begin());
        return std::make_unique<TChildProcess>(
            Program, Words,
            std::vector<std::string>{"PATH=" + Path("prefix/bin") + ":" + std::getenv("PATH"),
                                     "DISPLAY=" + FServer->DisplayName(), "HOME=" + Path("home"),
                                     "XDG_RUNTIME_DIR=" + Path("runtime"), "TMPDIR=" + Path("tmp")},
            TChildOptions{.WorkingFolder = {}, .CollectErrors = true});
    }

    // Runs xscreensaver-command with Option; whether the daemon took it.
    bool Command(const std::string& Option) {
        return AsUser({"xscreensaver-command", Option})->WaitForExit(10s) == 0;
    }

    // The names in Folder, each followed by a blank.
    std::string Entries(const std::string& Folder) const {
        std::string Names;
        for (const auto& Entry : std::filesystem::directory_iterator(Path(Folder)))
            Names += Entry.path().filename().string() + ' ';
        return Names;
    }

    // The mapped top-level windows that are not the daemon's, by title and place.
    std::string ForeignWindowsShown() {
        std::ostringstream Shown;
        for (const TTopWindow& Window : FDisplay->TopWindows())
            if (Window.Mapped && Window.Title != "XScreenSaver")
                Shown << '"' << Window.Title << "\" " << Window.Width << 'x' << Window.Height << '+'
                      << Window.X << '+' << Window.Y << "; ";
        return Shown.str();
    }

    TPixels Screen() { return FDisplay->ScreenPixels(0, 0, FServer->Width(), FServer->Height()); }

    // The one saver the daemon runs; fails the test when none or several come.
    pid_t RunningSaver() {
        std::vector<pid_t> Savers;
        EXPECT_TRUE(Eventually([&] { return !(Savers = ProcessesOf(Program())).empty(); }));
        EXPECT_EQ(Savers.size(), 1u) << Described(Savers);
        return Savers.empty() ? 0 : Savers.front();
    }

    // The card the saver shows in the daemon's window, in that window's coordinates.
    std::optional<TCardSighting> ShownCard(unsigned long DaemonWindow) {
        for (const TTopWindow& Saver : FDisplay->ChildWindows(DaemonWindow))
            for (const TTopWindow& Card : FDisplay->ChildWindows(Saver.Id))
                if (Saver.Mapped && Card.Mapped)
                    return TCardSighting{
                        {}, Saver.X + Card.X, Saver.Y + Card.Y, Card.Width, Card.Height};
        return std::nullopt;
    }

    // Where the daemon's window stands on the screen.
    std::optional<TTopWindow> WindowOnScreen(unsigned long Window) {
        for (const TTopWindow& Top : FDisplay->TopWindows())
            if (Top.Id == Window)
                return Top;
        return std::nullopt;
    }

    // The user's settings: the one display mode is the saver, by the full path of its link; no
    // fade, lock or power saving, so that activation and deactivation take effect at once.
    void WriteSettings() {
        std::ofstream Settings(Path("home/.xscreensaver"));
        Settings << "timeout: 1:00:00\n"
                    "cycle: 0\n"
                    "lock: False\n"
                    "fade: False\n"
                    "unfade: False\n"
                    "splash: False\n"
                    "dpmsEnabled: False\n"
                    "mode: one\n"
                    "selected: 0\n"
                    "programs: "
                 << Path("prefix/libexec/xscreensaver/tvrsaver") << " -root\n";
    }

private:
    void MakeUserFolder(const std::string& Name) {
        ASSERT_TRUE(QDir(FRoot.path()).mkdir(QString::fromStdString(Name)));
        QFile::setPermissions(QString::fromStdString(Path(Name)),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (Root()) {
            ASSERT_EQ(chown(Path(Name).c_str(), Nobody, Nobody), 0);
        }
    }

    QTemporaryDir FRoot;
    std::unique_ptr<TXvfbServer> FServer;
    std::unique_ptr<TTestDisplay> FDisplay;
};

TEST_F(XScreenSaverDaemon, RunsTheSaverInItsWindowAndEndsIt) {
    WriteSettings();
    const std::unique_ptr<TChildProcess> Daemon = AsUser({"xscreensaver", "-no-splash"});
    ASSERT_TRUE(Eventually([&] { return Command("-time"); })) << Daemon->Errors();

    ASSERT_TRUE(Command("-activate")) << Daemon->Errors();
    std::vector<pid_t> Savers;
    ASSERT_TRUE(Eventually([&] { return !(Savers = ProcessesOf(Program())).empty(); }))
        << Daemon->Errors();
    ASSERT_EQ(Savers.size(), 1u);
    EXPECT_NE(EnvironmentOf(Savers[0], "XSCREENSAVER_WINDOW"), "");
    if (Root()) {
        EXPECT_EQ(OwnerOf(Savers[0]), Nobody);
    }

    TBounds Card;
    ASSERT_TRUE(Eventually([&] { return !(Card = NonBlackBounds(Screen())).Empty(); }, 20s))
        << "the screen stays black";
    // The same card a few pixels on: drawn whole, and not yet swapped for the next one.
    const auto Drifted = [&] {
        const TBounds Before = std::exchange(Card, NonBlackBounds(Screen()));
        return !Card.Empty() && Card.Width() == Before.Width() &&
               Card.Height() == Before.Height() &&
               (Card.Left != Before.Left || Card.Top != Before.Top);
    };
    EXPECT_TRUE(Eventually(Drifted, 5s)) << "the card stays at " << testing::PrintToString(Card);

    // No window of ours over the daemon's: the card is drawn inside them.
    EXPECT_EQ(ForeignWindowsShown(), "");

    ASSERT_TRUE(Command("-deactivate"));
    EXPECT_TRUE(Eventually([&] { return ProcessesOf(Program()).empty(); }, 5s))
        << "the saver still runs after the daemon deactivated:\n"
        << Described(ProcessesOf(Program()));
    EXPECT_EQ(Entries("tmp"), "");
    EXPECT_EQ(Entries("runtime"), "");

    EXPECT_TRUE(Command("-exit"));
    EXPECT_TRUE(Daemon->WaitForExit(10s).has_value()) << Daemon->Errors();
}

// The player's watcher of idle time leaves the screen to XScreenSaver while its daemon runs,
// saying so once however many idle times pass, and starts the saver once the daemon has gone.
TEST_F(XScreenSaverDaemon, TheIdleWatcherLeavesTheScreenToItWhileItRuns) {
    const std::unique_ptr<TChildProcess> Daemon = AsUser({"xscreensaver", "-no-splash"});
    ASSERT_TRUE(Eventually([&] { return Command("-time"); })) << Daemon->Errors();
    const std::unique_ptr<TChildProcess> Watcher =
        AsUser({Path("prefix/bin/tvrsaver"), "-idle", "1"});
    std::this_thread::sleep_for(4s);
    EXPECT_TRUE(ChildrenOf(Watcher->Pid()).empty());
    const std::string Said = Watcher->Errors();
    const std::string Leaves = "XScreenSaver runs on this display and blanks it itself";
    ASSERT_NE(Said.find(Leaves), std::string::npos) << Said;
    EXPECT_EQ(Said.find(Leaves, Said.find(Leaves) + 1), std::string::npos) << Said;

    EXPECT_TRUE(Command("-exit"));
    EXPECT_TRUE(Daemon->WaitForExit(10s).has_value()) << Daemon->Errors();
    EXPECT_TRUE(Eventually([&] { return !ChildrenOf(Watcher->Pid()).empty(); }))
        << Watcher->Errors();
}

namespace {

// The commands of the README's block for choosing the saver in XScreenSaver, one a line.
std::vector<std::string> ReadmeSteps() {
    std::vector<std::string> Steps = ReadmeBlock(README, "### Choosing it in XScreenSaver");
    std::erase(Steps, "");
    return Steps;
}

} // namespace

// A new user who follows the README: no settings file yet, the commands typed one after the
// other, the programs found on the PATH as the package installs them. The daemon then shows the
// card drifting across its window.
TEST_F(XScreenSaverDaemon, TheReadmeStepsShowTheCardDrifting) {
    const std::vector<std::string> Steps = ReadmeSteps();
    ASSERT_FALSE(Steps.empty()) << "no steps in " << README;
    std::vector<std::unique_ptr<TChildProcess>> Started;
    for (const std::string& Step : Steps) {
        if (Step.ends_with("&") || Step.find("& ") != std::string::npos) {
            Started.push_back(AsUser({"sh", "-c", Step}));
            // A player types the next line a moment later.
            ASSERT_TRUE(Eventually([&] { return Command("-time"); })) << Step;
            continue;
        }
        const std::unique_ptr<TChildProcess> Run = AsUser({"sh", "-c", Step});
        ASSERT_EQ(Run->WaitForExit(30s), 0) << Step << '\n' << Run->Errors();
    }

    const pid_t Saver = RunningSaver();
    ASSERT_NE(Saver, 0);
    const unsigned long DaemonWindow =
        std::stoul(EnvironmentOf(Saver, "XSCREENSAVER_WINDOW"), 0, 0);
    const std::optional<TTopWindow> Area = WindowOnScreen(DaemonWindow);
    ASSERT_TRUE(Area);
    ASSERT_TRUE(Eventually([&] { return ShownCard(DaemonWindow).has_value(); }, 20s));
    EXPECT_TRUE(DriftsInside(FollowCard([&] { return ShownCard(DaemonWindow); }, 8s), Area->Width,
                             Area->Height));
    EXPECT_EQ(ForeignWindowsShown(), "");

    // Taken out again, the daemon shows another display mode and the saver no more. The daemon
    // left the settings file as add made it, so it goes again.
    ASSERT_TRUE(Command("-deactivate"));
    ASSERT_TRUE(Eventually([&] { return ProcessesOf(Program()).empty(); }, 15s))
        << Described(ProcessesOf(Program()));
    EXPECT_EQ(AsUser({"tvrsaver-xscreensaver", "remove"})->WaitForExit(10s), 0);
    EXPECT_FALSE(std::filesystem::exists(Path("home/.xscreensaver")));
    ASSERT_TRUE(Command("-activate"));
    std::this_thread::sleep_for(2s);
    EXPECT_TRUE(ProcessesOf(Program()).empty());
    EXPECT_TRUE(Command("-exit"));
}
