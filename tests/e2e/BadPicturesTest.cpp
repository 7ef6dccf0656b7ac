#include "ProbeWindow.h"
#include "SaverTest.h"
#include "data/FigListMaster.h"
#include "tests/data/MasterText.h"
#include "tests/support/Eventually.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <regex>
#include <set>
#include <thread>

namespace {

// A card's window carries its figure's title, "RANK NAME (NUMBER)".
bool IsCard(const TTopWindow& Window) {
    static const std::regex Title(".+ \\(.+\\)");
    return std::regex_match(Window.Title, Title);
}

// A window of the saver's that is neither the saver window nor a card: an error box.
bool IsBox(const TTopWindow& Window) {
    return Window.Mapped && Window.Width > 1 && Window.Title != "ScrnFrm" && !IsCard(Window);
}

class SaverWithBadPictures : public TSaverTest {
protected:
    // A pics folder in which the photograph of every master figure is no picture.
    void SpoilEveryPhotograph() {
        ASSERT_TRUE(QDir(Folder.path()).mkdir("pics"));
        const TFigListMaster Master(MasterFileText(MASTER_XML));
        for (int Index = Master.LowIndex(); Index <= Master.HighIndex(); ++Index) {
            QFile File(Folder.filePath(
                "pics/" + QString::fromStdString(Master.FigureAt(Index)->GetNumber() + ".jpg")));
            ASSERT_TRUE(File.open(QIODevice::WriteOnly));
            File.write("no picture");
        }
    }

    // Starts the saver with every photograph spoiled and waits for its error box.
    TChildProcess& StartWithItsBoxOpen() {
        SpoilEveryPhotograph();
        Xdotool({"mousemove", "300", "360"});
        TChildProcess& Saver =
            Start({"/s"}, TVRSAVER, {Folder.path().toStdString(), /*CollectErrors=*/true});
        EXPECT_TRUE(Eventually([&] {
            const std::vector<TTopWindow> Windows = X().TopWindows();
            return std::any_of(Windows.begin(), Windows.end(), IsBox);
        }));
        return Saver;
    }

    QTemporaryDir Folder;
};

// The first error shows in a box; the others, while it waits, go to standard error. The saver
// goes on meanwhile: its cards show, with the built-in photographs, and swap.
TEST_F(SaverWithBadPictures, ShowOneErrorBoxWhileTheCardsGoOn) {
    SpoilEveryPhotograph();
    Xdotool({"mousemove", "300", "360"});
    TChildProcess& Saver =
        Start({"/s"}, TVRSAVER, {Folder.path().toStdString(), /*CollectErrors=*/true});
    std::set<unsigned long> CardsShown;
    int MostBoxes = 0;
    for (auto Waited = 0ms; Waited < 40s && CardsShown.size() < 2; Waited += 100ms) {
        const std::vector<TTopWindow> Windows = X().TopWindows();
        for (const TTopWindow& Window : Windows)
            if (Window.Mapped && IsCard(Window))
                CardsShown.insert(Window.Id);
        MostBoxes = std::max(MostBoxes, int(std::count_if(Windows.begin(), Windows.end(), IsBox)));
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(CardsShown.size(), 2u) << "no page swap";
    EXPECT_EQ(MostBoxes, 1);
    EXPECT_TRUE(Saver.Running());
    EXPECT_THAT(Saver.Errors(), testing::HasSubstr("Invalid JPG picture in pics/"));
}

// The box waits for an answer in a loop of its own; a termination request still ends the program.
TEST_F(SaverWithBadPictures, EndOnATerminationRequestWhileTheBoxWaits) {
    TChildProcess& Saver = StartWithItsBoxOpen();
    Saver.Signal(SIGTERM);
    EXPECT_EQ(Saver.WaitForExit(10s), 0);
}

// Inside XScreenSaver's window a box would be a hole in the lock screen: the errors go to
// standard error, which the daemon keeps, and the cards go on.
TEST_F(SaverWithBadPictures, AsAHackWriteErrorsToStandardErrorAndShowNoBox) {
    SpoilEveryPhotograph();
    TProbeWindow Daemon(Server().DisplayName(), 640, 480);
    Daemon.Map();
    X().WatchWindows();
    TChildProcess& Saver = Start({"-window-id", std::to_string(Daemon.Id())}, TVRSAVER,
                                 {Folder.path().toStdString(), /*CollectErrors=*/true});
    EXPECT_TRUE(Eventually(
        [&] { return Saver.Errors().find("Invalid JPG picture in pics/") != std::string::npos; }));
    EXPECT_TRUE(Saver.Running());
    EXPECT_EQ(X().MapsSinceLastAsked(), 0) << "a top-level window was shown";
    Saver.Signal(SIGTERM);
    EXPECT_EQ(Saver.WaitForExit(10s), 0) << Saver.Errors();
}

} // namespace
