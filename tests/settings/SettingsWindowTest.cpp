#include "settings/SettingsWindow.h"

#include "data/PlayerFolders.h"
#include "host/SaverSettings.h"
#include "resources/EmbeddedMasterData.h"
#include "settings/MyFiguresWindow.h"
#include "settings/NumberSpinBox.h"
#include "settings/PreviewDrift.h"
#include "settings/SaverPreview.h"
#include "tests/data/ProgramFolders.h"
#include "tests/data/TempFolder.h"
#include "tests/e2e/SwayServer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Eventually.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using TTexts = std::vector<std::pair<std::string, std::string>>;

// The program's folders are below a home of the test's own.
class SettingsWindow : public testing::Test {
protected:
    static void SetUpTestSuite() { UseEmbeddedMasterData(); }

    void WriteSettings(const std::string& Text) const { Home.Write(SettingsFile, Text); }
    std::string Settings() const { return Home.Read(SettingsFile); }
    static TTexts FileTexts() {
        std::vector<std::string> Errors;
        const TTexts Texts = SettingTexts(TSaverSettings::Read(Errors));
        EXPECT_THAT(Errors, testing::IsEmpty());
        return Texts;
    }
    static TTexts Texts(const TSettingsWindow& Window) { return SettingTexts(Window.Options()); }
    static bool ApplyEnabled(const TSettingsWindow& Window) {
        return Window.Buttons->button(QDialogButtonBox::Apply)->isEnabled();
    }
    static void Click(const TSettingsWindow& Window, QDialogButtonBox::StandardButton Button) {
        Window.Buttons->button(Button)->click();
    }

    const std::string SettingsFile = "config/tvrsaver/tvrsaver.conf";
    TTempFolder Home;
    TProgramFolders Folders{Home};
};

// One control changed as a player changes it, and the setting it gives.
struct TControlCase {
    const char* Name;
    void (*Change)(TSettingsWindow& Window, const std::string& Home);
    void (*Expect)(TSaverOptions& Options, const std::string& Home);
};

void PrintTo(const TControlCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class SettingsWindowControl : public SettingsWindow,
                              public testing::WithParamInterface<TControlCase> {};

// Changed, the control enables Apply and gives its setting alone; OK writes it, and the window
// opened next shows it with Apply disabled; Restore Defaults there gives the defaults again.
TEST_P(SettingsWindowControl, SetsItsSettingAndOkWritesIt) {
    TSaverOptions Expected;
    GetParam().Expect(Expected, Home.Folder());
    {
        TSettingsWindow Window;
        EXPECT_FALSE(ApplyEnabled(Window));
        GetParam().Change(Window, Home.Folder());
        EXPECT_TRUE(ApplyEnabled(Window));
        EXPECT_EQ(Texts(Window), SettingTexts(Expected));
        Click(Window, QDialogButtonBox::Ok);
        EXPECT_EQ(Window.result(), QDialog::Accepted);
    }
    EXPECT_EQ(FileTexts(), SettingTexts(Expected));

    TSettingsWindow Again;
    EXPECT_EQ(Texts(Again), SettingTexts(Expected));
    EXPECT_FALSE(ApplyEnabled(Again));
    Click(Again, QDialogButtonBox::RestoreDefaults);
    EXPECT_EQ(Texts(Again), SettingTexts({}));
    EXPECT_TRUE(ApplyEnabled(Again));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, SettingsWindowControl,
    testing::Values(
        TControlCase{
            "FiguresIOwn",
            [](TSettingsWindow& Window, const std::string&) { Window.rbOwnFigures->click(); },
            [](TSaverOptions& Options, const std::string&) { Options.Figures.Inventory = true; }},
        TControlCase{"ListFile",
                     [](TSettingsWindow& Window, const std::string& Home) {
                         Window.rbListFigures->click();
                         QTest::keyClicks(Window.edListFile,
                                          QString::fromStdString(Home + "army.xml"));
                     },
                     [](TSaverOptions& Options, const std::string& Home) {
                         Options.Figures.ListFile = Home + "army.xml";
                     }},
        TControlCase{
            "Faction",
            [](TSettingsWindow& Window, const std::string&) {
                Window.cbFaction->setCurrentIndex(faShyft + 1);
            },
            [](TSaverOptions& Options, const std::string&) { Options.Figures.Faction = faShyft; }},
        TControlCase{"Expansion",
                     [](TSettingsWindow& Window, const std::string&) {
                         Window.cbExpansion->setCurrentIndex(exRebels + 1);
                     },
                     [](TSaverOptions& Options, const std::string&) {
                         Options.Figures.Expansion = exRebels;
                     }},
        TControlCase{
            "Duration",
            [](TSettingsWindow& Window, const std::string&) { Window.seDuration->setValue(2.5); },
            [](TSaverOptions& Options, const std::string&) { Options.Pace.PageInterval = 2500ms; }},
        TControlCase{
            "Speed",
            [](TSettingsWindow& Window, const std::string&) { Window.seSpeed->setValue(0.25); },
            [](TSaverOptions& Options, const std::string&) { Options.Pace.Speed = 0.25; }},
        TControlCase{"FixedSize",
                     [](TSettingsWindow& Window, const std::string&) {
                         Window.rbFixedSize->click();
                         Window.seScale->setValue(1.5);
                     },
                     [](TSaverOptions& Options, const std::string&) { Options.Pace.Scale = 1.5; }},
        TControlCase{"Tips",
                     [](TSettingsWindow& Window, const std::string&) { Window.chkTips->click(); },
                     [](TSaverOptions& Options, const std::string&) { Options.Tips = true; }},
        TControlCase{
            "PrimaryMonitorOnly",
            [](TSettingsWindow& Window, const std::string&) { Window.chkEveryMonitor->click(); },
            [](TSaverOptions& Options, const std::string&) {
                Options.Monitors = TMonitors::Primary;
            }}),
    [](const testing::TestParamInfo<TControlCase>& Info) { return Info.param.Name; });

// What the file held comes back in the controls; Cancel then leaves the file as it was, byte for
// byte, and without a file leaves none.
TEST_F(SettingsWindow, CancelWritesNothing) {
    {
        TSettingsWindow Window;
        Window.chkTips->click();
        Click(Window, QDialogButtonBox::Cancel);
        EXPECT_EQ(Window.result(), QDialog::Rejected);
    }
    EXPECT_FALSE(Home.Exists(SettingsFile));

    const std::string File = "[General]\nduration=3\nlist=/lists/army.xml\nfaction=shyft\n"
                             "expansion=rebels\nscale=2\ntips=true\n";
    WriteSettings(File);
    TSettingsWindow Window;
    EXPECT_TRUE(Window.rbListFigures->isChecked());
    EXPECT_EQ(Window.edListFile->text(), "/lists/army.xml");
    EXPECT_EQ(Window.cbFaction->currentText(), "Shyft");
    EXPECT_EQ(Window.cbExpansion->currentText(), "Rebels");
    EXPECT_EQ(Window.seDuration->text(), "3 s");
    EXPECT_TRUE(Window.rbFixedSize->isChecked());
    EXPECT_EQ(Window.seScale->value(), 2);
    EXPECT_TRUE(Window.chkTips->isChecked());
    Window.rbEveryFigure->click();
    Window.seSpeed->setValue(3);
    Click(Window, QDialogButtonBox::Cancel);
    EXPECT_EQ(Settings(), File);
}

// My figures opens in the settings window's own program, which another instance would find
// holding the instance lock.
TEST_F(SettingsWindow, OpensMyFiguresInItsOwnProgram) {
    TSettingsWindow Window;
    bool Opened = false;
    QTimer::singleShot(0, &Window, [&] {
        for (QWidget* Shown : QApplication::topLevelWidgets())
            if (auto* Figures = qobject_cast<TMyFiguresWindow*>(Shown);
                Figures && Figures->isVisible()) {
                Opened = true;
                Figures->reject();
            }
    });
    Window.btnMyFigures->click();
    EXPECT_TRUE(Opened);
}

// Apply writes at once and keeps the window; once written, the controls no longer differ.
TEST_F(SettingsWindow, ApplyWritesAndIsEnabledOnlyByAChange) {
    TSettingsWindow Window;
    Window.seSpeed->setValue(2);
    EXPECT_TRUE(ApplyEnabled(Window));
    Window.seSpeed->setValue(1);
    EXPECT_FALSE(ApplyEnabled(Window));
    Window.seSpeed->setValue(2);
    Click(Window, QDialogButtonBox::Apply);
    EXPECT_FALSE(ApplyEnabled(Window));
    EXPECT_THAT(Settings(), HasSubstr("speed=2\n"));
    EXPECT_EQ(Window.result(), 0);
}

// The delay has no control: the file's value goes back into the file, through Restore Defaults
// too. A value the file holds that its setting does not take is said, and its control starts at
// the default.
TEST_F(SettingsWindow, KeepsTheFilesDelayAndNamesABadValue) {
    WriteSettings("[General]\ndelay=50000\nspeed=fast\nduration=7\n");
    testing::internal::CaptureStderr();
    TSettingsWindow Window;
    const std::string Said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(Said, HasSubstr(Home.PathOf(SettingsFile) +
                                ": speed takes a number from 0.25 to 4, not \"fast\""));
    EXPECT_EQ(Window.seSpeed->value(), 1);
    EXPECT_EQ(Window.seDuration->value(), 7);
    Click(Window, QDialogButtonBox::RestoreDefaults);
    Click(Window, QDialogButtonBox::Ok);
    TSaverOptions Expected;
    Expected.Pace.MoveInterval = 50ms;
    EXPECT_EQ(FileTexts(), SettingTexts(Expected));
}

// A file that cannot be written is named, and the window stays with the player's changes.
TEST_F(SettingsWindow, NamesAFileItCannotWrite) {
    Home.Write("config/tvrsaver", "a file where the folder should be");
    TSettingsWindow Window;
    Window.chkTips->click();
    testing::internal::CaptureStderr();
    Click(Window, QDialogButtonBox::Ok);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("Cannot create file " + Home.PathOf(SettingsFile)));
    EXPECT_EQ(Window.result(), 0);
    EXPECT_TRUE(ApplyEnabled(Window));
    EXPECT_TRUE(Window.chkTips->isChecked());
}

// The list's name and chooser go with their choice, the factor with the fixed size.
TEST_F(SettingsWindow, EnablesWhatBelongsToTheChoiceMade) {
    TSettingsWindow Window;
    EXPECT_FALSE(Window.edListFile->isEnabled());
    EXPECT_FALSE(Window.btnBrowse->isEnabled());
    EXPECT_FALSE(Window.seScale->isEnabled());
    Window.rbListFigures->click();
    Window.rbFixedSize->click();
    EXPECT_TRUE(Window.edListFile->isEnabled());
    EXPECT_TRUE(Window.btnBrowse->isEnabled());
    EXPECT_TRUE(Window.seScale->isEnabled());
}

// The preview drifts at the controls' settings while the window shows, starts anew when they
// change, and is gone while the window is hidden.
TEST_F(SettingsWindow, PreviewFollowsTheControlsWhileShown) {
    TSettingsWindow Window;
    EXPECT_EQ(Window.Preview->Drift(), nullptr);
    Window.show();
    ASSERT_NE(Window.Preview->Drift(), nullptr);
    EXPECT_EQ(Window.Preview->Drift()->tmrPage.interval(), 10000);
    EXPECT_EQ(Window.Preview->Drift()->geometry(), Window.Preview->contentsRect());
    Window.seDuration->setValue(3);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return Window.Preview->Drift() && Window.Preview->Drift()->tmrPage.interval() == 3000;
    }));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return !Window.Preview->Drift()->findChildren<QWidget*>().empty();
    })) << "no card came";
    Window.hide();
    EXPECT_EQ(Window.Preview->Drift(), nullptr);
}

// A swayidle of the player's that starts the saver, told so on its command line or in its
// configuration file.
struct TIdleDaemonCase {
    const char* Name;
    std::vector<std::string> Arguments;
    const char* Configuration;
};

void PrintTo(const TIdleDaemonCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class SettingsWindowBesideSwayidle : public SettingsWindow,
                                     public testing::WithParamInterface<TIdleDaemonCase> {};

// The window says so beside its switch, so that the player does not give the saver two starters.
TEST_P(SettingsWindowBesideSwayidle, SaysThatItStartsTheSaverAlready) {
    if (*GetParam().Configuration)
        Home.Write("config/swayidle/config", GetParam().Configuration);
    const TSwayServer Sway;
    std::vector<std::string> Environment = Sway.ClientEnvironment();
    Environment.push_back("XDG_CONFIG_HOME=" + Home.PathOf("config"));
    TChildProcess Swayidle("swayidle", GetParam().Arguments, Environment,
                           {.WorkingFolder = {}, .CollectErrors = true});
    ASSERT_TRUE(Eventually([&] {
        std::string Name;
        std::ifstream("/proc/" + std::to_string(Swayidle.Pid()) + "/comm") >> Name;
        return Name == "swayidle";
    })) << Swayidle.Errors();

    const TSettingsWindow Window;
    EXPECT_TRUE(Window.lbIdleStarters->isVisibleTo(&Window));
    EXPECT_THAT(Window.lbIdleStarters->text().toStdString(),
                HasSubstr("swayidle starts the saver already"));
    EXPECT_TRUE(Swayidle.Running()) << Swayidle.Errors();
}

INSTANTIATE_TEST_SUITE_P(
    Daemons, SettingsWindowBesideSwayidle,
    testing::Values(TIdleDaemonCase{"OnItsCommandLine", {"timeout", "300", "tvrsaver /s"}, ""},
                    TIdleDaemonCase{"InItsConfiguration", {}, "timeout 300 'tvrsaver /s'\n"}),
    [](const testing::TestParamInfo<TIdleDaemonCase>& Info) { return Info.param.Name; });

} // namespace
