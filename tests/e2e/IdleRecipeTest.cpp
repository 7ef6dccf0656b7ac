#include "CardOnBlack.h"
#include "KWinServer.h"
#include "ProcessNamespace.h"
#include "Processes.h"
#include "ReadmeBlock.h"
#include "SwayServer.h"
#include "XvfbServer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Eventually.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr uid_t Nobody = 65534;

const std::string WaylandSection = "## On a Wayland desktop";

// The README's recipes wait minutes; the tests wait a second for each minute, so that
// "timeout 300" becomes "timeout 5". Nothing else of a recipe changes.
std::string SecondsForMinutes(const std::string& Recipe) {
    static const std::regex Timeout(R"(timeout (\d+))");
    std::string Shortened;
    auto Rest = Recipe.cbegin();
    for (std::sregex_iterator Match(Recipe.begin(), Recipe.end(), Timeout), End; Match != End;
         ++Match) {
        Shortened.append(Rest, (*Match)[0].first);
        Shortened += "timeout " + std::to_string(std::stoi((*Match)[1]) / 60);
        Rest = (*Match)[0].second;
    }
    return Shortened.append(Rest, Recipe.cend());
}

// The block of the README's Wayland section after the line that holds Lead, as one text.
std::string Block(const std::string& Lead) {
    std::string Text;
    for (const std::string& Line : ReadmeBlock(README, WaylandSection, Lead))
        Text += Line + "\n";
    return Text;
}

// The words of the Exec line of a desktop entry that quotes nothing.
std::vector<std::string> ExecWords(const std::string& Entry) {
    std::istringstream Lines(Entry);
    for (std::string Line; std::getline(Lines, Line);)
        if (Line.starts_with("Exec=")) {
            std::istringstream Words(Line.substr(5));
            return {std::istream_iterator<std::string>(Words),
                    std::istream_iterator<std::string>()};
        }
    return {};
}

bool Filled(const QImage& Shot, QRgb Colour) {
    if (Shot.isNull())
        return false;
    for (int Y = 0; Y < Shot.height(); ++Y)
        for (int X = 0; X < Shot.width(); ++X)
            if (Shot.pixel(X, Y) != Colour)
                return false;
    return true;
}

// What swaylock shows without its prompt: its background, white unless told otherwise.
constexpr QRgb LockWhite = 0xffffffff;

// The player's desktop session runs the README's recipe with the player's own copy of the saver
// on its PATH, on a machine of its own: a process namespace, in which pkill sees no process of
// other tests (the recipes end every saver of their user), and whose end ends every process the
// session left (swayidle runs its resume command once more as its compositor goes). Another user
// is logged in there too, with a saver of their own on a display of theirs (an X server), which
// the player's recipe must leave alone.
class IdleRecipe : public testing::Test {
protected:
    void SetUp() override {
        if (geteuid() != 0)
            GTEST_SKIP() << "the recipes run on a process namespace of their own, which takes root";
        ASSERT_TRUE(FFolder.isValid());
        // The compositor's user runs the saver from here and keeps its home here.
        QFile::setPermissions(FFolder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther);
        ASSERT_TRUE(QDir(FFolder.path()).mkpath("bin"));
        ASSERT_TRUE(QDir(FFolder.path()).mkpath("home"));
        std::filesystem::copy_file(TVRSAVER, Path("bin/tvrsaver"));
        FMachine = std::make_unique<TProcessNamespace>();
    }

    std::string Path(const std::string& Name) const {
        return QFile::encodeName(FFolder.filePath(QString::fromStdString(Name))).toStdString();
    }
    std::filesystem::path Program() const {
        return std::filesystem::canonical(Path("bin/tvrsaver"));
    }
    std::vector<std::string> Enter() const { return FMachine->Enter(); }
    // Starts the program and arguments in Words on the session's machine.
    std::unique_ptr<TChildProcess> OnTheMachine(const std::vector<std::string>& Words,
                                                const std::vector<std::string>& Environment) const {
        std::vector<std::string> Command = Enter();
        Command.insert(Command.end(), Words.begin(), Words.end());
        return std::make_unique<TChildProcess>(
            Command.front(), std::vector<std::string>(Command.begin() + 1, Command.end()),
            Environment, TChildOptions{.WorkingFolder = {}, .CollectErrors = true});
    }

    // Environment with the player's home and PATH, where the player's saver comes first.
    std::vector<std::string> PlayersEnvironment(std::vector<std::string> Environment) const {
        std::erase_if(Environment, [](const std::string& Variable) {
            return Variable.starts_with("PATH=") || Variable.starts_with("HOME=");
        });
        Environment.push_back("HOME=" + Path("home"));
        Environment.push_back("PATH=" + Path("bin") + ":" + std::getenv("PATH"));
        return Environment;
    }

    // Makes the home the player's, once the compositor says who the player is (nothing of the
    // player's reads the home before the first timeout), and starts the other user's saver: root's
    // beside nobody, or nobody's beside root.
    void LogIn(uid_t Player) {
        ASSERT_EQ(chown(Path("home").c_str(), Player, Player), 0);
        const uid_t Other = Player == 0 ? Nobody : 0;
        FOthersDisplay = std::make_unique<TXvfbServer>();
        FOthersSaver = OnTheMachine({"setpriv", "--reuid=" + std::to_string(Other),
                                     "--regid=" + std::to_string(Other), "--clear-groups",
                                     Program().string(), "-root"},
                                    {"DISPLAY=" + FOthersDisplay->DisplayName(), "HOME=/"});
        ASSERT_TRUE(Eventually([&] { return Savers(Other).size() == 1; }))
            << FOthersSaver->Errors();
    }

    // The running savers of User.
    std::vector<pid_t> Savers(uid_t User) const {
        std::vector<pid_t> Pids = ProcessesOf(Program());
        std::erase_if(Pids, [&](pid_t Pid) { return OwnerOf(Pid) != User; });
        return Pids;
    }

    // Once the resume command has run to its end, the other user's saver still runs and nothing
    // tried to end it: pkill names each process it could not signal in Log.
    void ExpectTheOthersSaverLeftAlone(const std::string& Log) {
        // The resume command insists a second after it asked.
        std::this_thread::sleep_for(2s);
        EXPECT_TRUE(FOthersSaver->Running()) << FOthersSaver->Errors();
        EXPECT_EQ(Log.find("Operation not permitted"), std::string::npos) << Log;
    }

private:
    QTemporaryDir FFolder;
    std::unique_ptr<TProcessNamespace> FMachine;
    std::unique_ptr<TXvfbServer> FOthersDisplay;
    std::unique_ptr<TChildProcess> FOthersSaver;
};

// Whether the card shows on the screen that Screenshot reads, waiting as long as the idle time
// and the saver's start may take.
bool CardComes(const std::function<QImage()>& Screenshot) {
    return Eventually([&] { return CardIn(Screenshot()).has_value(); }, 30s);
}

// The seat has its pointer before the saver comes, as a user's has. A move of two pixels wakes
// the seat but is too small for the saver to end on: the idle daemon's resume command ends it.
TEST_F(IdleRecipe, SwayStartsTheSaverWhenIdleAndItsResumeEndsOnlyThePlayersSaver) {
    const std::string Config = SecondsForMinutes(Block("**sway**"));
    ASSERT_NE(Config, "") << "no sway recipe in " << README;
    const auto Start = std::chrono::steady_clock::now();
    const TSwayServer Sway(1280, 800, {Config, PlayersEnvironment({}), Enter()});
    ASSERT_NO_FATAL_FAILURE(LogIn(Sway.User()));
    TChildProcess Pointer(VIRTUAL_POINTER, {"hold"}, Sway.ClientEnvironment());
    ASSERT_TRUE(Eventually([&] { return Pointer.Output() == "ready\n"; }));

    ASSERT_TRUE(CardComes([&] { return Sway.Screenshot("HEADLESS-1"); })) << Sway.Log();
    EXPECT_GE(std::chrono::steady_clock::now() - Start, 5s);
    EXPECT_EQ(Savers(Sway.User()).size(), 1u);

    ASSERT_EQ(Sway.RunClient(VIRTUAL_POINTER, {"move", "2", "2"}).ExitCode, 0);
    EXPECT_TRUE(Eventually([&] { return Savers(Sway.User()).empty(); })) << Sway.Log();
    ExpectTheOthersSaverLeftAlone(Sway.Log());
}

// What the player sees: the card over black from the fifth second, then swaylock's screen in its
// place, not the card above it. The lock then takes the keys: its ring shows at the first.
TEST_F(IdleRecipe, SwayWithSwaylockShowsTheSaverAndThenTheLockInItsPlace) {
    const std::string Config = SecondsForMinutes(Block("**sway, locked later**"));
    ASSERT_NE(Config, "") << "no sway recipe with swaylock in " << README;
    const auto Start = std::chrono::steady_clock::now();
    const TSwayServer Sway(1280, 800, {Config, PlayersEnvironment({}), Enter()});
    ASSERT_NO_FATAL_FAILURE(LogIn(Sway.User()));
    const auto Shot = [&] { return Sway.Screenshot("HEADLESS-1"); };

    ASSERT_TRUE(CardComes(Shot)) << Sway.Log();
    ASSERT_TRUE(Eventually([&] { return Filled(Shot(), LockWhite); }, 20s))
        << "no lock in the card's place\n"
        << Sway.Log();
    EXPECT_GE(std::chrono::steady_clock::now() - Start, 10s);
    EXPECT_TRUE(Savers(Sway.User()).empty());

    ASSERT_EQ(Sway.RunClient("wtype", {"-s", "500", "a"}).ExitCode, 0);
    EXPECT_TRUE(Eventually([&] { return !Filled(Shot(), LockWhite); }));
}

// The session starts the desktop entry's command as the player, with the player's home.
TEST_F(IdleRecipe, KdeStartsTheSaverWhenIdleAndItsResumeEndsOnlyThePlayersSaver) {
    const std::string Config = SecondsForMinutes(Block("`~/.config/swayidle/config`"));
    const std::vector<std::string> Exec =
        ExecWords(Block("`~/.config/autostart/swayidle.desktop`"));
    ASSERT_NE(Config, "") << "no swayidle config for KDE in " << README;
    ASSERT_FALSE(Exec.empty()) << "no desktop entry for KDE in " << README;
    const TKWinServer KWin(1280, 800, Enter());
    ASSERT_NO_FATAL_FAILURE(LogIn(KWin.User()));
    ASSERT_TRUE(QDir(QString::fromStdString(Path("home"))).mkpath(".config/swayidle"));
    std::ofstream(Path("home/.config/swayidle/config")) << Config;

    const auto Start = std::chrono::steady_clock::now();
    const std::unique_ptr<TChildProcess> Idle =
        OnTheMachine(Exec, PlayersEnvironment(KWin.ClientEnvironment()));
    ASSERT_TRUE(CardComes([&] { return KWin.Screenshot(); })) << Idle->Errors();
    EXPECT_GE(std::chrono::steady_clock::now() - Start, 5s);
    EXPECT_EQ(Savers(KWin.User()).size(), 1u);

    // KWin offers fake input only to a client whose program it can look up, in its namespace.
    const std::unique_ptr<TChildProcess> Move =
        OnTheMachine({FAKE_INPUT, "move", "2", "2"}, KWin.ClientEnvironment());
    ASSERT_EQ(Move->WaitForExit(10s), 0) << Move->Errors();
    EXPECT_TRUE(Eventually([&] { return Savers(KWin.User()).empty(); })) << Idle->Errors();
    ExpectTheOthersSaverLeftAlone(Idle->Errors());
}

} // namespace
