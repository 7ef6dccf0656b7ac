#include "TestHome.h"
#include "XvfbServer.h"
#include "data/FigListMaster.h"
#include "tests/data/MasterText.h"
#include "tests/support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// After the test framework, whose names Xlib's macros would spoil.
#include <X11/Xlib.h>

using namespace std::chrono_literals;

namespace {

// The program runs on an X server of its own, and the server goes away under it.
struct TRunningMode {
    const char* Name;
    // "WINDOW" stands for a window that is never shown, so that a preview waits for it.
    std::vector<std::string> Arguments;
    // Every figure's photograph is no picture, so that an error box waits in its own event loop.
    bool SpoiledPictures;
    // A window whose name says the program is under way, and whether it is shown. Qt names its
    // selection owner window (never shown) after the program as soon as it has connected; the
    // preview shows no window of its own.
    const char* Sign;
    bool SignShown;
};

void PrintTo(const TRunningMode& Mode, std::ostream* Out) {
    *Out << Mode.Name;
}

// A window that stays when the connection that made it closes, so that the test holds no
// connection of its own when the server goes.
std::string RetainedWindow(const std::string& DisplayName) {
    Display* Connection = XOpenDisplay(DisplayName.c_str());
    if (!Connection)
        return "0";
    XSetCloseDownMode(Connection, RetainPermanent);
    const Window Id =
        XCreateSimpleWindow(Connection, DefaultRootWindow(Connection), 0, 0, 300, 100, 0, 0, 0);
    XCloseDisplay(Connection);
    return std::to_string(Id);
}

class DisplayGone : public testing::TestWithParam<TRunningMode> {
protected:
    void SetUp() override {
        ASSERT_TRUE(Folder.isValid());
        if (GetParam().SpoiledPictures)
            SpoilFirstPhotograph();
    }

    // Waits up to Bound for the mode's sign.
    bool SignAppears(const TRunningMode& Mode, std::chrono::milliseconds Bound) const {
        std::vector<std::string> Arguments{"search", "--sync"};
        if (Mode.SignShown)
            Arguments.push_back("--onlyvisible");
        Arguments.insert(Arguments.end(), {"--name", "^" + std::string(Mode.Sign) + "$"});
        TChildProcess Search("xdotool", Arguments, Home.Environment(Server->DisplayName()));
        return Search.WaitForExit(Bound) == 0;
    }

    std::unique_ptr<TXvfbServer> Server = std::make_unique<TXvfbServer>();
    TTestHome Home;
    QTemporaryDir Folder;

private:
    // A new card first shows the master list's first figure: its photograph is no picture.
    void SpoilFirstPhotograph() const {
        const TFigListMaster Master(MasterFileText(MASTER_XML));
        const QString Number = QString::fromStdString(Master.FigureAt(0)->GetNumber());
        ASSERT_TRUE(QDir(Folder.path()).mkpath("pics"));
        QFile File(Folder.filePath("pics/" + Number + ".jpg"));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    }
};

// The program ends by itself (no signal) soon after the server goes, as a screen saver ends: no
// hang, no busy loop, exit code 0.
TEST_P(DisplayGone, EndsTheProgramWithExitCodeZero) {
    std::vector<std::string> Arguments = GetParam().Arguments;
    for (std::string& Argument : Arguments)
        if (Argument == "WINDOW")
            Argument = RetainedWindow(Server->DisplayName());
    TChildProcess Program(TVRSAVER, Arguments, Home.Environment(Server->DisplayName()),
                          {Folder.path().toStdString(), /*CollectErrors=*/true});
    ASSERT_TRUE(SignAppears(GetParam(), 20s)) << "the program did not get under way";
    ASSERT_TRUE(Program.Running());
    Server.reset();
    EXPECT_EQ(Program.WaitForExit(10s), 0) << Program.Errors();
}

INSTANTIATE_TEST_SUITE_P(
    Modes, DisplayGone,
    testing::Values(TRunningMode{"Saver", {"/s"}, false, "ScrnFrm", true},
                    TRunningMode{
                        "SaverShowingAnErrorBox", {"/s"}, true, "Runeveil Screen Saver", true},
                    TRunningMode{"PreviewWaitingForItsWindow",
                                 {"/p", "WINDOW"},
                                 false,
                                 "Qt Selection Owner for tvrsaver",
                                 false}),
    [](const testing::TestParamInfo<TRunningMode>& Info) { return std::string(Info.param.Name); });

} // namespace
