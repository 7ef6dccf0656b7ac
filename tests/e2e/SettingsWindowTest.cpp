#include "CardPath.h"
#include "MasterFigures.h"
#include "Processes.h"
#include "SaverTest.h"
#include "tests/support/Eventually.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gmock/gmock.h>
#include <signal.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

const char* const WindowTitle = "Tavro Builder Screen Saver Settings";

bool IsCardTitle(const std::string& Title) {
    static const std::regex Card("(Weak|Standard|Tough|Unique) .+ \\(.+\\)");
    return std::regex_match(Title, Card);
}

// The player's settings window, worked from the keyboard as a player works it: a control is
// reached by the letter its label underlines (Alt+letter), a combo box steps with the arrow
// keys, a number is typed over the one that shows.
class SettingsWindow : public TSaverTest {
protected:
    unsigned long Open() {
        Start({"--settings"});
        const unsigned long Window = WaitForWindow(WindowTitle);
        EXPECT_NE(Window, 0u) << "no settings window";
        // As a window manager gives a window that comes the focus; nobody does on this display.
        Xdotool({"windowfocus", "--sync", std::to_string(Window)});
        return Window;
    }
    void Keys(const std::vector<std::string>& Keys) {
        std::vector<std::string> Arguments{"key", "--delay", "40"};
        Arguments.insert(Arguments.end(), Keys.begin(), Keys.end());
        Xdotool(Arguments);
        // The window takes its keys in a moment of its own.
        std::this_thread::sleep_for(300ms);
    }
    // Types Text over the number of the spin box that Letter reaches.
    void TypeNumber(const std::string& Letter, const std::string& Text) {
        Keys({"alt+" + Letter, "ctrl+a"});
        Xdotool({"type", "--delay", "40", Text});
        std::this_thread::sleep_for(300ms);
    }
    bool Closed(unsigned long Window) {
        return Eventually([&] {
            const std::vector<TTopWindow> Windows = X().TopWindows();
            return std::none_of(Windows.begin(), Windows.end(), [&](const TTopWindow& Top) {
                return Top.Id == Window && Top.Mapped;
            });
        });
    }

    QString SettingsPath() const { return Home() + "/.config/tvrsaver/tvrsaver.conf"; }
    std::string SettingsText() const {
        QFile File(SettingsPath());
        return File.open(QIODevice::ReadOnly) ? File.readAll().toStdString() : "";
    }
    QString Setting(const QString& Key) const {
        return QSettings(SettingsPath(), QSettings::IniFormat).value(Key).toString();
    }
    void WriteSettings(const std::string& Text) const {
        QDir().mkpath(Home() + "/.config/tvrsaver");
        std::ofstream(SettingsPath().toStdString(), std::ios::binary) << Text;
    }

    // A list file of the test's own, holding Figures once each.
    std::string WriteList(const std::vector<TMasterFigure>& Figures) const {
        const std::string Path = Home().toStdString() + "/raiders.xml";
        std::vector<std::string> Numbers;
        for (const TMasterFigure& Figure : Figures)
            Numbers.push_back(Figure.Number);
        std::ofstream(Path, std::ios::binary) << ListFileText(Numbers);
        return Path;
    }

    // The card the saver shows on the screen: the topmost mapped window titled as a card.
    std::optional<TTopWindow> SaversCard() {
        std::vector<TTopWindow> Windows = X().TopWindows();
        std::reverse(Windows.begin(), Windows.end());
        for (const TTopWindow& Window : Windows)
            if (Window.Mapped && IsCardTitle(Window.Title))
                return Window;
        return std::nullopt;
    }
    bool SaverShows() {
        for (const TTopWindow& Window : X().TopWindows())
            if (Window.Mapped && Window.Title == "ScrnFrm")
                return true;
        return false;
    }
    // The cards that came on top, one after the other, looked for every 100 ms for Duration.
    std::vector<TTopWindow> SaversCardsFor(std::chrono::milliseconds Duration) {
        std::vector<TTopWindow> Shown;
        const auto End = std::chrono::steady_clock::now() + Duration;
        while (std::chrono::steady_clock::now() < End) {
            const std::optional<TTopWindow> Card = SaversCard();
            if (Card &&
                (Shown.empty() || Shown.back().Id != Card->Id || Shown.back().Title != Card->Title))
                Shown.push_back(*Card);
            std::this_thread::sleep_for(100ms);
        }
        return Shown;
    }

    // The preview's drift: the child window of the settings window that holds the cards.
    std::optional<TTopWindow> PreviewDrift(unsigned long Window) {
        for (const TTopWindow& Child : X().ChildWindows(Window))
            if (Child.Mapped && Child.Width >= 300 && Child.Height >= 300)
                return Child;
        return std::nullopt;
    }
    std::optional<TCardSighting> PreviewCard(unsigned long Window) {
        const std::optional<TTopWindow> Drift = PreviewDrift(Window);
        if (!Drift)
            return std::nullopt;
        std::vector<TTopWindow> Cards = X().ChildWindows(Drift->Id);
        std::reverse(Cards.begin(), Cards.end());
        const std::optional<TTopWindow> Card = FirstMapped(Cards);
        if (!Card)
            return std::nullopt;
        return TCardSighting{{}, Card->X, Card->Y, Card->Width, Card->Height};
    }
};

// Every control changed from the keyboard and OK pressed: the file holds each setting, and the
// saver started next shows only the chosen figures, card after card, at the chosen size.
TEST_F(SettingsWindow, OkWritesEveryControlAndTheSaverFollowsThem) {
    std::vector<TMasterFigure> Raiders;
    for (const TMasterFigure& Figure : MasterFigures())
        if ((Figure.Factions & FactionBit(faOrcRaiders)) && Figure.Expansion == exRebels &&
            Raiders.size() < 3)
            Raiders.push_back(Figure);
    ASSERT_EQ(Raiders.size(), 3u);
    const std::string List = WriteList(Raiders);

    const unsigned long Window = Open();
    ASSERT_NE(Window, 0u);
    // The list: its choice, then its name in the field below.
    // A choice enables what belongs to it once its button has shown the press.
    Keys({"alt+l"});
    Keys({"Tab"});
    Xdotool({"type", "--delay", "20", List});
    // Orc Raiders is the eleventh faction, Rebels the first expansion.
    Keys({"alt+f"});
    Keys(std::vector<std::string>(11, "Down"));
    Keys({"alt+p", "Down"});
    TypeNumber("y", "1");
    TypeNumber("s", "2");
    Keys({"alt+x"});
    Keys({"Tab", "ctrl+a"});
    Xdotool({"type", "0.5"});
    Keys({"alt+t"});
    Keys({"alt+c"});
    Keys({"Return"});
    ASSERT_TRUE(Closed(Window)) << "OK did not close the window";

    EXPECT_EQ(Setting("list").toStdString(), List);
    EXPECT_EQ(Setting("faction"), "orc-raiders");
    EXPECT_EQ(Setting("expansion"), "rebels");
    EXPECT_EQ(Setting("duration"), "1");
    EXPECT_EQ(Setting("speed"), "2");
    EXPECT_EQ(Setting("scale"), "0.5");
    EXPECT_EQ(Setting("tips"), "true");
    EXPECT_EQ(Setting("inventory"), "false");
    EXPECT_EQ(Setting("monitors"), "primary");

    TChildProcess& Saver = Start({"/s"});
    ASSERT_TRUE(Eventually([&] { return SaversCard().has_value(); }, 20s)) << Saver.Errors();
    const std::vector<TTopWindow> Shown = SaversCardsFor(6s);
    std::set<std::string> Allowed;
    for (const TMasterFigure& Figure : Raiders)
        Allowed.insert(Figure.Title);
    EXPECT_GE(Shown.size(), 4u) << "the cards did not change every second";
    for (const TTopWindow& Card : Shown) {
        EXPECT_TRUE(Allowed.count(Card.Title)) << Card.Title;
        // Half the card's design width, as the fixed size asks.
        EXPECT_NEAR(Card.Width, 253, 1) << Card.Title;
    }
}

// Changes then Cancel leave the file as it was; Restore Defaults and OK give today's saver: one
// card of any figure for ten seconds, sized to the screen.
TEST_F(SettingsWindow, CancelChangesNothingAndRestoreDefaultsGivesTodaysSaver) {
    const std::string File = "[General]\nduration=1\nfaction=orc-raiders\nscale=0.5\n";
    WriteSettings(File);
    unsigned long Window = Open();
    ASSERT_NE(Window, 0u);
    Keys({"alt+n"});
    Keys({"alt+t"});
    TypeNumber("y", "7");
    Keys({"Escape"});
    ASSERT_TRUE(Closed(Window));
    EXPECT_EQ(SettingsText(), File);

    Window = Open();
    ASSERT_NE(Window, 0u);
    Keys({"alt+d"});
    Keys({"alt+y"});
    Keys({"Return"});
    ASSERT_TRUE(Closed(Window));
    EXPECT_EQ(Setting("duration"), "10");
    EXPECT_EQ(Setting("faction"), "");
    EXPECT_EQ(Setting("scale"), "");

    TChildProcess& Saver = Start({"/s"});
    ASSERT_TRUE(Eventually([&] { return SaversCard().has_value(); }, 20s)) << Saver.Errors();
    const std::vector<TTopWindow> Shown = SaversCardsFor(5s);
    ASSERT_EQ(Shown.size(), 1u) << "a card of today's saver stays ten seconds";
    EXPECT_EQ(Shown.front().Width, 506) << "the card's own size on a screen of 1280 x 800";
}

// The preview is the saver's drift inside the window: a card crosses it and turns at its
// edges, and a change of the card's size shows in it at once, unsaved.
TEST_F(SettingsWindow, PreviewDriftsACardAtTheChosenSettings) {
    WriteSettings("[General]\nduration=60\n");
    const unsigned long Window = Open();
    ASSERT_NE(Window, 0u);
    ASSERT_TRUE(Eventually([&] { return PreviewCard(Window).has_value(); }, 20s));
    const std::optional<TTopWindow> Drift = PreviewDrift(Window);
    ASSERT_TRUE(Drift);
    EXPECT_TRUE(DriftsInside(FollowCard([&] { return PreviewCard(Window); }, 8s), Drift->Width,
                             Drift->Height));

    Keys({"alt+x"});
    Keys({"Tab", "ctrl+a"});
    Xdotool({"type", "0.25"});
    EXPECT_TRUE(Eventually([&] {
        const std::optional<TCardSighting> Card = PreviewCard(Window);
        return Card && std::abs(Card->Width - 126) <= 1;
    })) << "the preview's card did not take a quarter of its size";
    EXPECT_TRUE(SettingsText().find("scale") == std::string::npos);
}

// The saver runs with the window's settings, unsaved ones too, while the window stays; once it
// has ended, the window holds the instance mark again, and a saver started by hand does not run.
TEST_F(SettingsWindow, RunSaverNowShowsTheSaverWithTheWindowsSettings) {
    const unsigned long Window = Open();
    ASSERT_NE(Window, 0u);
    TypeNumber("y", "1");
    Keys({"alt+r"});
    ASSERT_TRUE(Eventually([&] { return SaverShows() && SaversCard().has_value(); }, 20s))
        << "no saver came";
    EXPECT_GE(SaversCardsFor(5s).size(), 3u) << "the saver kept the saved stay of ten seconds";
    Keys({"a"});
    ASSERT_TRUE(Eventually([&] { return !SaverShows(); })) << "a key did not end the saver";
    EXPECT_EQ(SettingsText(), "");
    EXPECT_TRUE(PreviewDrift(Window).has_value()) << "the settings window went with the saver";

    TChildProcess& ByHand = Start({"/s"});
    EXPECT_EQ(ByHand.WaitForExit(10s), 0);
    EXPECT_FALSE(SaverShows());
}

// The switch that starts the saver on idle, and what it leaves in the player's session: the
// autostart entry and the watcher, which a test that fails half-way must not leave running.
class SettingsWindowIdleSwitch : public SettingsWindow {
protected:
    void TearDown() override {
        if (const pid_t Left = Watcher())
            kill(Left, SIGKILL);
    }

    QString EntryPath() const { return Home() + "/.config/autostart/tvrsaver-idle.desktop"; }
    std::string Entry() const {
        QFile File(EntryPath());
        return File.open(QIODevice::ReadOnly) ? File.readAll().toStdString() : "";
    }
    void WriteEntry(const std::string& Text) const {
        QDir().mkpath(Home() + "/.config/autostart");
        std::ofstream(QFile::encodeName(EntryPath()).toStdString()) << Text;
    }
    // The running watcher, as its mark names it; 0 when none runs.
    pid_t Watcher() const {
        std::ifstream Mark(
            QFile::encodeName(Home() + "/runtime/Tavro Builder Screen Saver idle.lock")
                .toStdString());
        pid_t Pid = 0;
        Mark >> Pid;
        return Pid > 0 && ArgumentsOf(Pid) == std::vector<std::string>{"-idle"} ? Pid : 0;
    }
    // Ticks or unticks the switch when Toggle, types its minutes when given, then presses OK.
    // Its letter toggles the switch and gives it the focus; the minutes come next.
    void SetSwitch(unsigned long Window, bool Toggle, const std::string& Minutes) {
        Keys({"alt+v"});
        if (!Toggle)
            Keys({"alt+v"});
        if (!Minutes.empty()) {
            Keys({"Tab", "ctrl+a"});
            Xdotool({"type", "--delay", "40", Minutes});
        }
        Keys({"Return"});
        ASSERT_TRUE(Closed(Window)) << "OK did not close the window";
    }
};

// Ticked, the switch writes a valid entry that runs this program's watcher as the session
// starts, and starts the watcher at once; new minutes start it anew; unticked, the entry goes
// and the watcher ends.
TEST_F(SettingsWindowIdleSwitch, WritesTheAutostartEntryAndRunsTheWatcher) {
    SetSwitch(Open(), true, "2");
    EXPECT_EQ(Setting("idle"), "120");
    const std::string Entry = this->Entry();
    EXPECT_THAT(Entry, testing::HasSubstr("\nExec=" + std::string(TVRSAVER) + " -idle\n"));
    TChildProcess& Validate =
        Start({QFile::encodeName(EntryPath()).toStdString()}, "desktop-file-validate",
              {.WorkingFolder = {}, .CollectErrors = true});
    EXPECT_EQ(Validate.WaitForExit(10s), 0) << Validate.Output() << Validate.Errors();
    EXPECT_EQ(Validate.Output() + Validate.Errors(), "");
    pid_t First = 0;
    ASSERT_TRUE(Eventually([&] { return (First = Watcher()) != 0; })) << "no watcher runs";

    SetSwitch(Open(), false, "3");
    EXPECT_EQ(Setting("idle"), "180");
    pid_t Second = 0;
    ASSERT_TRUE(Eventually([&] { return (Second = Watcher()) != 0 && Second != First; }))
        << "the watcher was not started anew";
    EXPECT_TRUE(ArgumentsOf(First).empty()) << "the first watcher still runs";

    SetSwitch(Open(), true, "");
    EXPECT_EQ(Setting("idle"), "");
    EXPECT_FALSE(QFile::exists(EntryPath()));
    EXPECT_TRUE(Eventually([&] { return ArgumentsOf(Second).empty(); }))
        << "the watcher still runs";
}

// A player's own entry of that name (starting an idle daemon, say) is not the switch's to take
// away.
TEST_F(SettingsWindowIdleSwitch, LeavesAPlayersOwnEntryOfItsName) {
    const std::string Own = "[Desktop Entry]\nType=Application\nName=Idle\nExec=swayidle\n";
    WriteEntry(Own);
    WriteSettings("[General]\nidle=120\n");
    SetSwitch(Open(), true, "");
    EXPECT_EQ(Setting("idle"), "");
    EXPECT_EQ(Entry(), Own);
}

} // namespace
