#include "ProbeWindow.h"
#include "SaverTest.h"
#include "tests/support/Eventually.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char Reason[] = "config.xml: Invalid XML: the file holds no element";

// The program's error box, named as the program is.
bool IsBox(const TTopWindow& Window) {
    return Window.Mapped && Window.Width > 1 && Window.Title == "Runeveil Screen Saver";
}

// A folder holding an empty config.xml, as another program may leave in a home folder, where a
// daemon starts the saver.
class SaverWithBadPreferences : public TSaverTest {
protected:
    void SetUp() override {
        TSaverTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        ASSERT_TRUE(QFile(Folder.filePath("config.xml")).open(QIODevice::WriteOnly));
    }

    TChildProcess& StartIn(const std::vector<std::string>& Arguments) {
        return Start(Arguments, TVRSAVER, {Folder.path().toStdString(), /*CollectErrors=*/true});
    }

    QTemporaryDir Folder;
};

// The saver says what is wrong as it starts, in its box over the drifting card, and a
// termination request still ends it at once, box and all.
TEST_F(SaverWithBadPreferences, SaysSoAtTheStartAndEndsOnATerminationRequest) {
    Xdotool({"mousemove", "300", "360"});
    TChildProcess& Saver = StartIn({"/s"});
    ASSERT_TRUE(Eventually([&] {
        const std::vector<TTopWindow> Windows = X().TopWindows();
        return std::any_of(Windows.begin(), Windows.end(), IsBox);
    })) << Saver.Errors();
    Saver.Signal(SIGTERM);
    EXPECT_EQ(Saver.WaitForExit(5s), 0) << Saver.Errors();
}

// As a display mode, the reason goes to standard error once, as the mode starts, on a line of
// its own; the end adds nothing to it.
TEST_F(SaverWithBadPreferences, AsAHackSaysSoOnceOnStandardErrorAtTheStart) {
    TProbeWindow Daemon(Server().DisplayName(), 640, 480);
    Daemon.Map();
    TChildProcess& Saver = StartIn({"-window-id", std::to_string(Daemon.Id())});
    ASSERT_TRUE(Eventually([&] { return Saver.Errors().find(Reason) != std::string::npos; }))
        << Saver.Errors();
    EXPECT_EQ(Saver.Errors(), "Runeveil Screen Saver: " + std::string(Reason) + "\n");
    Saver.Signal(SIGTERM);
    ASSERT_EQ(Saver.WaitForExit(5s), 0) << Saver.Errors();
    EXPECT_EQ(ProgramLines(Saver.Errors()),
              std::vector<std::string>{"Runeveil Screen Saver: " + std::string(Reason)});
    EXPECT_THAT(Saver.Errors(), Not(HasSubstr("\r")));
}

} // namespace
