/*
 * Runs a renamed copy of the program, works its dialogs through the X server and then inspects
 * what it left on disk. Most tests go through Install(), which clicks the dialog, and then
 * Answer(), which settles the question that follows a successful copy. They wait for the process
 * to exit before looking at files, since until then the installer may still be writing.
 */
#include "SaverTest.h"
#include "tests/support/CaseName.h"

#include <QDir>
#include <QFile>

namespace {

const char* const InstallCaption = "Install Tavro Builder Screen Saver 1.0";
const char* const QuestionCaption = "Tavro Builder Screen Saver";
// ClickAt() gets the sums, the point 320, 168 in the dialog.
const int InstallButtonX = 283 + 37;
const int InstallButtonY = 158 + 10;

// A copy of the program under an ".exe" name, installing into the test's home.
class Installer : public TSaverTest {
protected:
    // Only the paths are composed here. Neither folder is created, so a test that needs one to
    // exist beforehand makes it with mkpath.
    void SetUp() override {
        TSaverTest::SetUp();
        WindowsDir = Home() + "/.local/share/tvrsaver";
        DesktopKey = Home() + "/.config/tvrsaver/registry/Control Panel/Desktop";
    }

    // QFile::copy does not overwrite, so each file name can be used once per test. The argument is
    // the one that starts the full-screen saver: the name alone makes the difference.
    TChildProcess& StartAs(const QString& FileName) {
        const QString Program = Home() + "/" + FileName;
        EXPECT_TRUE(QFile::copy(TVRSAVER, Program));
        return Start({"/s"}, QFile::encodeName(Program).toStdString());
    }

    // Starts the installer and presses its Install button.
    TChildProcess& Install() {
        TChildProcess& Setup = StartAs("tvrsaver.exe");
        const unsigned long Dialog = WaitForWindow(InstallCaption);
        // An ASSERT cannot stand in a function that returns a value, so a missing dialog is
        // recorded and the click is still tried.
        EXPECT_NE(Dialog, 0u);
        ClickAt(Dialog, InstallButtonX, InstallButtonY);
        return Setup;
    }

    // Return accepts and Escape declines. A failed ASSERT leaves only this helper; the calling
    // test goes on to its wait for the exit.
    void Answer(const std::string& Key) {
        const unsigned long Question = WaitForWindow(QuestionCaption);
        ASSERT_NE(Question, 0u);
        TypeInto(Question, Key);
    }

    // A file that is missing or unreadable gives an empty text, so a search in it fails as an
    // ordinary expectation.
    static QString Text(const QString& FileName) {
        QFile File(FileName);
        return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
    }

    QString Installed() const { return WindowsDir + "/tvrsaver.scr"; }
    QString SystemIni() const { return WindowsDir + "/system.ini"; }
    QString DesktopValues() const { return DesktopKey + "/values.ini"; }

    QString WindowsDir;
    QString DesktopKey;
};

TEST_F(Installer, CopiesItselfAndOnYesMakesItselfTheDefaultSaver) {
    ASSERT_TRUE(QDir().mkpath(DesktopKey));
    TChildProcess& Setup = Install();
    Answer("Return");
    EXPECT_EQ(Setup.WaitForExit(10s), 0);

    EXPECT_EQ(QFileInfo(Installed()).size(), QFileInfo(TVRSAVER).size());
    // The system file names the saver by its bare file name, the desktop key by its full path. The
    // line end in both searches rules out a longer value.
    EXPECT_TRUE(Text(SystemIni()).contains("[System]\nSCRNSAVE.EXE=tvrsaver.scr\n"))
        << Text(SystemIni()).toStdString();
    EXPECT_TRUE(Text(DesktopValues()).contains("SCRNSAVE.EXE=" + Installed() + "\n"))
        << Text(DesktopValues()).toStdString();
}

TEST_F(Installer, WritesNoDesktopKeyThatIsNotThere) {
    TChildProcess& Setup = Install();
    Answer("Return");
    EXPECT_EQ(Setup.WaitForExit(10s), 0);
    EXPECT_TRUE(Text(SystemIni()).contains("SCRNSAVE.EXE=tvrsaver.scr"));
    EXPECT_FALSE(QDir(DesktopKey).exists());
}

TEST_F(Installer, OnNoOnlyCopies) {
    ASSERT_TRUE(QDir().mkpath(DesktopKey));
    TChildProcess& Setup = Install();
    Answer("Escape");
    EXPECT_EQ(Setup.WaitForExit(10s), 0);
    EXPECT_TRUE(QFile::exists(Installed()));
    EXPECT_FALSE(QFile::exists(SystemIni()));
    EXPECT_FALSE(QFile::exists(DesktopValues()));
}

TEST_F(Installer, ReplacesAnEarlierCopy) {
    ASSERT_TRUE(QDir().mkpath(WindowsDir));
    QFile Earlier(Installed());
    ASSERT_TRUE(Earlier.open(QIODevice::WriteOnly));
    // Three bytes, so the size compared at the end can match only if the file was replaced.
    Earlier.write("old");
    Earlier.close();
    TChildProcess& Setup = Install();
    Answer("Escape");
    EXPECT_EQ(Setup.WaitForExit(10s), 0);
    EXPECT_EQ(QFileInfo(Installed()).size(), QFileInfo(TVRSAVER).size());
}

// A folder in the copy's place makes the copy fail: the installer then ends without asking.
TEST_F(Installer, EndsSilentlyWhenTheCopyFails) {
    ASSERT_TRUE(QDir().mkpath(Installed()));
    TChildProcess& Setup = Install();
    EXPECT_EQ(Setup.WaitForExit(10s), 0);
    EXPECT_FALSE(QFile::exists(SystemIni()));
}

TEST_F(Installer, AsASecondInstanceEndsAtOnceWithoutAWindow) {
    Start({"/c"});
    ASSERT_NE(WaitForWindow("Tavro Screen Saver 1.0"), 0u);
    // Watching starts once the first instance's window is up, so that the count covers the second
    // instance alone.
    X().WatchWindows();
    TChildProcess& Setup = StartAs("tvrsaver.exe");
    EXPECT_EQ(Setup.WaitForExit(10s), 0);
    EXPECT_EQ(X().MapsSinceLastAsked(), 0);
    EXPECT_FALSE(QFile::exists(Installed()));
}

// Whatever the case of ".exe", the program installs instead of running; closing the dialog
// installs nothing.
class InstallerName : public Installer, public testing::WithParamInterface<const char*> {};

TEST_P(InstallerName, OffersToInstallAndCancelInstallsNothing) {
    TChildProcess& Setup = StartAs(GetParam());
    const unsigned long Dialog = WaitForWindow(InstallCaption);
    ASSERT_NE(Dialog, 0u);
    X().RequestClose(Dialog);
    EXPECT_EQ(Setup.WaitForExit(10s), 0);
    // Holds for a folder that was never made as well as for an empty one.
    EXPECT_TRUE(QDir(WindowsDir).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Names, InstallerName,
                         testing::Values("tvrsaver.exe", "Setup.EXE", "saver.Exe"),
                         TNameAfterParam());

} // namespace
