/*
 * Runs the saver program with different command lines and judges it from outside: by its windows
 * on the X server, its exit code, its standard error and the record that the test provider writes.
 * Tests that expect no window call WatchWindows before the start and ask MapsSinceLastAsked after
 * the exit, so that a window shown only for a moment counts too. Tests with a running first
 * instance wait for its window before they start the second, because the window shows that the
 * first one is up.
 */
#include "SaverTest.h"
#include "tests/support/CaseName.h"
#include "tests/support/Eventually.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

const char* const SettingsCaption = "Tavro Screen Saver 1.0";
const char* const ErrorCaption = "Tavro Builder Screen Saver";

// Where the Ok button sits in the settings dialog.
const int OkX = 283 + 37;
const int OkY = 158 + 10;

class SettingsMode : public TSaverTest,
                     public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(SettingsMode, OpensTheDialogAndOkEndsTheProgram) {
    TChildProcess& Saver = Start(GetParam());
    const unsigned long Dialog = WaitForWindow(SettingsCaption);
    ASSERT_NE(Dialog, 0u);
    // Checked before the click, so that the exit below can be put down to the Ok button.
    EXPECT_TRUE(Saver.Running());
    ClickAt(Dialog, OkX, OkY);
    EXPECT_EQ(Saver.WaitForExit(10s), 0);
}

// Besides the spellings of /c, a missing, an empty and an unknown argument lead to the dialog too;
// "//s" counts as unknown and does not start the saver.
INSTANTIATE_TEST_SUITE_P(Arguments, SettingsMode,
                         testing::Values(std::vector<std::string>{}, std::vector<std::string>{"/c"},
                                         std::vector<std::string>{"/c:1234"},
                                         std::vector<std::string>{"-C", "1234"},
                                         std::vector<std::string>{"/x"},
                                         std::vector<std::string>{"//s"},
                                         std::vector<std::string>{""}),
                         TNameAfterParam());

using RunModes = TSaverTest;

TEST_F(RunModes, SettingsCloseBoxEndsTheProgram) {
    TChildProcess& Saver = Start({"/c"});
    const unsigned long Dialog = WaitForWindow(SettingsCaption);
    ASSERT_NE(Dialog, 0u);
    X().RequestClose(Dialog);
    EXPECT_EQ(Saver.WaitForExit(10s), 0);
}

TEST_F(RunModes, NoWindowOfTheProgramGoesToTheTaskbar) {
    Start({"/c"});
    const unsigned long Dialog = WaitForWindow(SettingsCaption);
    ASSERT_NE(Dialog, 0u);
    const std::string States = X().WindowStates(Dialog);
    EXPECT_NE(States.find("_NET_WM_STATE_SKIP_TASKBAR"), std::string::npos) << States;
    EXPECT_NE(States.find("_NET_WM_STATE_SKIP_PAGER"), std::string::npos) << States;
}

TEST_F(RunModes, PreviewWithoutAWindowEndsAtOnceWithoutShowingOne) {
    X().WatchWindows();
    // A window number that is missing, zero or negative gives the preview nothing to draw in.
    for (const std::vector<std::string>& Arguments :
         {std::vector<std::string>{"/p"}, std::vector<std::string>{"/p:0"},
          std::vector<std::string>{"/l", "-5"}}) {
        TChildProcess& Saver = Start(Arguments);
        EXPECT_EQ(Saver.WaitForExit(10s), 0) << Arguments[0];
    }
    // Asked once after the loop, so a window mapped by any of the three runs fails the test.
    EXPECT_EQ(X().MapsSinceLastAsked(), 0);
}

// The password hand-over, with the test provider standing in for the system's.
class PasswordMode : public TSaverTest {
protected:
    void SetUp() override {
        TSaverTest::SetUp();
        Record = Home() + "/record.txt";
        Set("TVR_PROVIDER_RECORD", Record);
    }

    // A record that was never written reads as empty, which is how a test sees that the provider
    // was not called.
    QString Recorded() const {
        QFile File(Record);
        return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
    }

    QString Record;
};

TEST_F(PasswordMode, HandsTheSecondArgumentsWindowToTheProviderAndEnds) {
    Set("TVR_SYSTEM_DIR", PROVIDER_DIR);
    X().WatchWindows();
    TChildProcess& Saver = Start({"/a", "1234"});
    EXPECT_EQ(Saver.WaitForExit(10s), 0);
    EXPECT_EQ(Recorded(), "SCRSAVE 1234 0 0\n");
    EXPECT_EQ(X().MapsSinceLastAsked(), 0);
}

TEST_F(PasswordMode, ReportsAMissingProviderInAnErrorBoxAndEnds) {
    // The test's home folder stands in as the system folder; it holds no provider, so loading one
    // fails.
    Set("TVR_SYSTEM_DIR", Home());
    TChildProcess& Saver = Start({"/a", "1234"});
    const unsigned long Box = WaitForWindow(ErrorCaption);
    ASSERT_NE(Box, 0u);
    TypeInto(Box, "Return");
    EXPECT_EQ(Saver.WaitForExit(10s), 0);
}

// Unlike "/c:1234", a number joined to /a by a colon is no window argument: only a separate second
// word counts. The provider is in place here, so an empty record means that it was not called.
TEST_F(PasswordMode, ReportsAMissingWindowArgumentAndDoesNotCallTheProvider) {
    Set("TVR_SYSTEM_DIR", PROVIDER_DIR);
    TChildProcess& Saver = Start({"/a:1234"});
    const unsigned long Box = WaitForWindow(ErrorCaption);
    ASSERT_NE(Box, 0u);
    TypeInto(Box, "Return");
    EXPECT_EQ(Saver.WaitForExit(10s), 0);
    EXPECT_EQ(Recorded(), "");
}

// While one instance runs, a second one of any window mode ends at once without a window; the
// password hand-over is not held back.
class SecondInstance : public TSaverTest,
                       public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(SecondInstance, EndsAtOnceWithoutAWindow) {
    TChildProcess& First = Start({"/c"});
    ASSERT_NE(WaitForWindow(SettingsCaption), 0u);
    // Watching starts only once the first dialog is up, or its own mapping would be counted
    // against the second instance.
    X().WatchWindows();
    TChildProcess& Second = Start(GetParam());
    EXPECT_EQ(Second.WaitForExit(10s), 0);
    EXPECT_EQ(X().MapsSinceLastAsked(), 0);
    EXPECT_TRUE(First.Running());
}

INSTANTIATE_TEST_SUITE_P(Arguments, SecondInstance,
                         testing::Values(std::vector<std::string>{"/s"},
                                         std::vector<std::string>{"/c"},
                                         std::vector<std::string>{}),
                         TNameAfterParam());

TEST_F(RunModes, SecondSaverEndsAtOnceWhileASaverRuns) {
    TChildProcess& First = Start({"/s"});
    ASSERT_NE(WaitForWindow("ScrnFrm"), 0u);
    // The first saver's card, "RANK NAME (NUMBER)", comes a while after its black window; its
    // window is no window of the second saver's.
    ASSERT_TRUE(Eventually([&] {
        const std::vector<TTopWindow> Windows = X().TopWindows();
        return std::any_of(Windows.begin(), Windows.end(), [](const TTopWindow& Window) {
            return Window.Mapped && Window.Title.ends_with(")");
        });
    }));
    X().WatchWindows();
    TChildProcess& Second = Start({"/s"});
    EXPECT_EQ(Second.WaitForExit(10s), 0);
    EXPECT_EQ(X().MapsSinceLastAsked(), 0);
    EXPECT_TRUE(First.Running());
}

// One step decides which of two savers started at once runs: each lets go of its lock slowly, so
// that a second step would find the lock free for both.
TEST_F(RunModes, OfTwoSaversStartedAtOnceOneAloneRuns) {
    Set("LD_PRELOAD", SLOW_LOCK_RELEASE);
    const char* Sanitizer = std::getenv("ASAN_OPTIONS");
    // AddressSanitizer stops a program when a preloaded library comes ahead of its runtime, so
    // that check is turned off. The option is appended after a colon to keep those already set:
    // "detect_leaks=0" becomes "detect_leaks=0:verify_asan_link_order=0".
    Set("ASAN_OPTIONS", QString(Sanitizer ? Sanitizer : "") + ":verify_asan_link_order=0");
    // Neither start waits for a window, so that the two savers compete for the lock.
    std::vector<TChildProcess*> Savers{&Start({"/s"}), &Start({"/s"})};
    ASSERT_TRUE(Eventually([&] {
        return std::ranges::count_if(Savers,
                                     [](TChildProcess* Saver) { return !Saver->Running(); }) == 1;
    })) << "both savers run";
    // Counted again after a pause, so that a survivor that gives up a little later fails the test
    // as well.
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(std::ranges::count_if(Savers, [](TChildProcess* Saver) { return Saver->Running(); }),
              1);
}

// A lock that cannot be made keeps no saver from running; standard error says why another may
// run beside it.
TEST_F(RunModes, ALockThatCannotBeMadeIsNamedAndTheSaverRuns) {
    const QString Runtime = Home() + "/runtime";
    // A folder under the lock file's name makes opening it for writing fail even for root, whom
    // file permissions would not stop.
    ASSERT_TRUE(QDir(Runtime).mkdir("Tavro Builder Screen Saver.lock"));
    TChildProcess& Saver = Start({"/s"}, TVRSAVER, {"", /*CollectErrors=*/true});
    EXPECT_NE(WaitForWindow("ScrnFrm"), 0u);
    EXPECT_THAT(Saver.Errors(),
                testing::HasSubstr("Tavro Builder Screen Saver: Cannot lock " +
                                   Runtime.toStdString() +
                                   "/Tavro Builder Screen Saver.lock: Is a directory\n"));
    EXPECT_TRUE(Saver.Running());
}

TEST_F(PasswordMode, IsNotHeldBackByARunningInstance) {
    Set("TVR_SYSTEM_DIR", PROVIDER_DIR);
    Start({"/c"});
    ASSERT_NE(WaitForWindow(SettingsCaption), 0u);
    TChildProcess& Second = Start({"/a", "77"});
    EXPECT_EQ(Second.WaitForExit(10s), 0);
    EXPECT_EQ(Recorded(), "SCRSAVE 77 0 0\n");
}

TEST_F(RunModes, TheInstanceMarkGoesWithTheProgram) {
    TChildProcess& First = Start({"/c"});
    const unsigned long Dialog = WaitForWindow(SettingsCaption);
    ASSERT_NE(Dialog, 0u);
    // SIGKILL leaves the program no chance to clean up, so the mark has to vanish with the process
    // itself.
    First.Signal(SIGKILL);
    // Without this wait the second start could still meet the first instance's mark, or the search
    // below could find the old dialog.
    First.WaitForExit(10s);
    Start({"/c"});
    EXPECT_NE(WaitForWindow(SettingsCaption), 0u);
}

} // namespace
