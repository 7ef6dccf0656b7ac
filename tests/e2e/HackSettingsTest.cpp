#include "CardPath.h"
#include "DaemonWindowTest.h"
#include "MasterFigures.h"
#include "tests/support/Eventually.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

namespace {

// Stands for the list file in the arguments of the file chooser's case.
const std::string ListFileMark = "%";

// Splits an argument text of the settings file at its spaces, with Value for "%".
std::vector<std::string> ArgumentsOf(const QString& Text, const QString& Value = {}) {
    std::vector<std::string> Arguments;
    std::istringstream Words(QString(Text).replace("%", Value).toStdString());
    for (std::string Word; Words >> Word;)
        Arguments.push_back(Word);
    return Arguments;
}

// One way to set the controls of the settings file: a control at one value, or a menu entry.
struct TSettingsCase {
    std::string Name;
    std::vector<std::string> Arguments;
};

void PrintTo(const TSettingsCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// The settings file as XScreenSaver's settings program reads it: the command and its controls.
struct TSettingsFile {
    QString Command;
    // Every control at its low, high and default value, and every menu entry, once each; the
    // controls left as they come first.
    std::vector<TSettingsCase> Cases{{"Untouched", {}}};
    // Each menu's entries' arguments, the entry it starts with first.
    std::map<std::string, std::vector<std::string>> Menus;
    std::vector<std::string> Problems;
};

QString Attribute(const QXmlStreamReader& Xml, const char* Name) {
    return Xml.attributes().value(Name).toString();
}

std::string CaseName(const QString& Id, const QString& Which) {
    return QString(Id + "_" + Which).replace('-', '_').toStdString();
}

void AddNumber(const QXmlStreamReader& Xml, TSettingsFile& File) {
    const QString Id = Attribute(Xml, "id");
    for (const char* Which : {"low", "high", "default"})
        File.Cases.push_back(
            {CaseName(Id, Which), ArgumentsOf(Attribute(Xml, "arg"), Attribute(Xml, Which))});
    if (!(Attribute(Xml, "low").toDouble() <= Attribute(Xml, "default").toDouble() &&
          Attribute(Xml, "default").toDouble() <= Attribute(Xml, "high").toDouble()))
        File.Problems.push_back(Id.toStdString() + ": the default is out of range");
}

const TSettingsFile& SettingsFile() {
    static const TSettingsFile File = [] {
        TSettingsFile File;
        QFile Text(SETTINGS_XML);
        if (!Text.open(QIODevice::ReadOnly))
            File.Problems.push_back("cannot read " SETTINGS_XML);
        QXmlStreamReader Xml(&Text);
        QString Menu;
        while (!Xml.atEnd()) {
            if (Xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QString Element = Xml.name().toString();
            if (Element == "command")
                File.Command = Attribute(Xml, "arg");
            else if (Element == "number")
                AddNumber(Xml, File);
            else if (Element == "boolean")
                File.Cases.push_back({CaseName(Attribute(Xml, "id"), "set"),
                                      ArgumentsOf(Attribute(Xml, "arg-set"))});
            else if (Element == "select")
                Menu = Attribute(Xml, "id");
            else if (Element == "option" && Xml.attributes().hasAttribute("arg-set")) {
                File.Cases.push_back(
                    {CaseName(Menu, Attribute(Xml, "id")), ArgumentsOf(Attribute(Xml, "arg-set"))});
                File.Menus[Menu.toStdString()].push_back(Attribute(Xml, "arg-set").toStdString());
            } else if (Element == "option")
                File.Menus[Menu.toStdString()].push_back("");
            else if (Element == "file")
                File.Cases.push_back(
                    {CaseName(Attribute(Xml, "id"), "chosen"),
                     ArgumentsOf(Attribute(Xml, "arg"), QString::fromStdString(ListFileMark))});
        }
        if (Xml.hasError())
            File.Problems.push_back(Xml.errorString().toStdString());
        return File;
    }();
    return File;
}

// The saver as a display mode with the choices of XScreenSaver's settings program.
class THackChoicesTest : public TDaemonWindowTest {
protected:
    TChildProcess& StartWith(std::vector<std::string> Options) {
        Options.insert(Options.begin(), {"-window-id", std::to_string(Daemon->Id())});
        return Start(Options);
    }

    // The card on top inside the saver's window; none while there is none.
    std::optional<TTopWindow> ShownCard() {
        const std::optional<TTopWindow> Saver = FirstMapped(X().ChildWindows(Daemon->Id()));
        if (!Saver)
            return std::nullopt;
        std::vector<TTopWindow> Cards = X().ChildWindows(Saver->Id);
        std::reverse(Cards.begin(), Cards.end());
        return FirstMapped(Cards);
    }

    // The cards that came on top, one after the other, for Duration.
    std::vector<TTopWindow> CardsShownFor(std::chrono::milliseconds Duration) {
        return ::CardsShownFor([this] { return ShownCard(); }, Duration);
    }

    // A list file of the test's own, holding Figures once each.
    std::string WriteList(const std::vector<TMasterFigure>& Figures) {
        const std::string Path = Home().toStdString() + "/three.xml";
        std::vector<std::string> Numbers;
        for (const TMasterFigure& Figure : Figures)
            Numbers.push_back(Figure.Number);
        std::ofstream(Path, std::ios::binary) << ListFileText(Numbers);
        return Path;
    }
};

class HackSettings : public THackChoicesTest, public testing::WithParamInterface<TSettingsCase> {};

// Every control at its ends and its default, and every menu entry, gives a saver that draws its
// cards in the window it is given and says nothing on standard error.
TEST_P(HackSettings, RunInTheGivenWindowWithoutAnErrorMessage) {
    std::vector<std::string> Arguments = GetParam().Arguments;
    for (std::string& Argument : Arguments)
        if (Argument == ListFileMark)
            Argument = WriteList({MasterFigures().begin(), MasterFigures().begin() + 3});
    TChildProcess& Saver = StartWith(Arguments);
    ASSERT_TRUE(Eventually([&] { return ShownCard().has_value(); }, 20s)) << Saver.Errors();
    std::this_thread::sleep_for(500ms);
    Saver.Signal(SIGTERM);
    EXPECT_EQ(Saver.WaitForExit(10s), 0);
    EXPECT_EQ(Saver.Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Controls, HackSettings, testing::ValuesIn(SettingsFile().Cases),
                         [](const testing::TestParamInfo<TSettingsCase>& Info) {
                             return Info.param.Name;
                         });

// Left as they come, the controls add nothing to the command of today; the menus offer every
// faction and expansion of the game.
TEST(HackSettingsFile, KeepsTodaysCommandAndOffersTheGamesTables) {
    const TSettingsFile& File = SettingsFile();
    EXPECT_TRUE(File.Problems.empty()) << File.Problems.front();
    EXPECT_EQ(File.Command, "-root");
    for (const auto& [Menu, Entries] : File.Menus)
        EXPECT_EQ(Entries.front(), "") << Menu << " does not start with its default";
    const auto KeysOf = [](const auto& Names, const std::string& Option) {
        std::vector<std::string> Arguments{""};
        for (const std::string_view Name : Names) {
            std::string Key(Name);
            std::transform(Key.begin(), Key.end(), Key.begin(), [](char Char) {
                return Char == ' ' ? '-' : char(std::tolower(static_cast<unsigned char>(Char)));
            });
            Arguments.push_back(Option + " " + Key);
        }
        return Arguments;
    };
    EXPECT_EQ(File.Menus.at("faction"), KeysOf(FactionNames, "-faction"));
    EXPECT_EQ(File.Menus.at("expansion"), KeysOf(ExpansionNames, "-expansion"));
}

class HackFigures : public THackChoicesTest {};

// With a list file, only its figures come, swap after swap.
TEST_F(HackFigures, ComeFromTheListFileAlone) {
    const std::vector<TMasterFigure> Three(MasterFigures().begin() + 10,
                                           MasterFigures().begin() + 13);
    StartWith({"-duration", "1", "-list", WriteList(Three)});
    const std::vector<TTopWindow> Shown = CardsShownFor(6s);
    std::set<std::string> Allowed;
    for (const TMasterFigure& Figure : Three)
        Allowed.insert(Figure.Title);
    ASSERT_GE(Shown.size(), 4u);
    std::set<std::string> Titles;
    for (const TTopWindow& Card : Shown) {
        EXPECT_TRUE(Allowed.count(Card.Title)) << Card.Title;
        Titles.insert(Card.Title);
    }
    EXPECT_GE(Titles.size(), 2u);
}

TEST_F(HackFigures, ComeFromTheChosenFactionAlone) {
    std::map<std::string, TFactionSet> Factions;
    for (const TMasterFigure& Figure : MasterFigures())
        Factions[Figure.Title] = Figure.Factions;
    StartWith({"-duration", "1", "-faction", "orc-raiders"});
    const std::vector<TTopWindow> Shown = CardsShownFor(6s);
    ASSERT_GE(Shown.size(), 4u);
    for (const TTopWindow& Card : Shown)
        EXPECT_TRUE(Factions[Card.Title] & FactionBit(faOrcRaiders)) << Card.Title;
}

// A short stay brings card after card where the saver's own keeps the first one.
TEST_F(HackFigures, ChangeAsOftenAsTheStayAsks) {
    TChildProcess& Quick = StartWith({"-duration", "1"});
    const size_t Short = CardsShownFor(6s).size();
    Quick.Signal(SIGTERM);
    ASSERT_EQ(Quick.WaitForExit(10s), 0);
    StartWith({});
    ASSERT_TRUE(Eventually([&] { return ShownCard().has_value(); }, 20s));
    const size_t Own = CardsShownFor(6s).size();
    EXPECT_GE(Short, 4u);
    EXPECT_EQ(Own, 1u);
}

} // namespace
