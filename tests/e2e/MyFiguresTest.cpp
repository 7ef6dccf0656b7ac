#include "MasterFigures.h"
#include "SaverTest.h"
#include "data/FigListInventory.h"
#include "data/FigListMaster.h"
#include "tests/data/MasterText.h"
#include "tests/support/Eventually.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// As wide as the window and its card, and the saver's cards keep their design size.
constexpr int ScreenWidth = 1600;
constexpr int ScreenHeight = 900;

const char* const WindowTitle = "My figures";
// The caption of the program's error boxes.
const char* const ErrorCaption = "Runeveil Screen Saver";

// The figures of Faction in the order of their numbers, as the window's table starts.
std::vector<TMasterFigure> FiguresOf(TFaction Faction) {
    std::vector<TMasterFigure> Figures;
    std::copy_if(
        MasterFigures().begin(), MasterFigures().end(), std::back_inserter(Figures),
        [Faction](const TMasterFigure& Figure) { return Figure.Factions & FactionBit(Faction); });
    std::sort(Figures.begin(), Figures.end(),
              [](const TMasterFigure& A, const TMasterFigure& B) { return A.Number < B.Number; });
    return Figures;
}

const TMasterFigure& FigureNumbered(const std::string& Number) {
    return *std::find_if(MasterFigures().begin(), MasterFigures().end(),
                         [&](const TMasterFigure& Figure) { return Figure.Number == Number; });
}

// My figures as a player works it, on the X server, with the lists in the test's home.
class MyFigures : public TSaverTest {
public:
    static void SetUpTestSuite() { StartServer(ScreenWidth, ScreenHeight); }

protected:
    QString InventoryPath() const {
        return Home() + "/.local/share/tvrsaver/Inventories/myinventory.xml";
    }
    std::string InventoryText() const {
        std::ifstream File(QFile::encodeName(InventoryPath()).toStdString(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(File), {});
    }
    void WriteInventory(const std::string& Text) const {
        QDir().mkpath(Home() + "/.local/share/tvrsaver/Inventories");
        std::ofstream(QFile::encodeName(InventoryPath()).toStdString(), std::ios::binary) << Text;
    }

    // Every figure number the inventory file holds, with its count, as the data layer reads it.
    std::map<std::string, int> InventoryCounts() const {
        const TFigListMaster& Master = this->Master();
        const TFigListInventory Inventory(QFile::encodeName(InventoryPath()).toStdString());
        std::map<std::string, int> Counts;
        for (int Index = Master.LowIndex(); Index <= Master.HighIndex(); ++Index) {
            const std::string Number = Master.FigureAt(Index)->GetNumber();
            if (const int Count = Inventory.QuantityOf(Number))
                Counts[Number] = Count;
        }
        return Counts;
    }
    // A figure and each of its variants with Count, as an inventory keeps them.
    void AddWithVariants(std::map<std::string, int>& Counts, const std::string& Number,
                         int Count) const {
        Counts[Number] = Count;
        const IStringListPtr Variants = Master().FindByNumber(Number)->GetVariants();
        for (int Index = 0; Variants && Index < Variants->GetCount(); ++Index)
            Counts[Variants->GetString(Index)] = Count;
    }

    // The window, which a window manager would give the keyboard once it shows.
    unsigned long OpenWindow(const std::string& Title) {
        const unsigned long Window = WaitForWindow(Title);
        if (Window)
            Xdotool({"windowfocus", "--sync", std::to_string(Window)});
        return Window;
    }
    void Type(const std::string& Text) { Xdotool({"type", "--delay", "30", Text}); }
    void Press(const std::vector<std::string>& Keys) {
        std::vector<std::string> Arguments{"key", "--delay", "30"};
        Arguments.insert(Arguments.end(), Keys.begin(), Keys.end());
        Xdotool(Arguments);
    }

    // Past the box that names the unreadable inventory, a count of one for the gatehouse, then
    // Save, which asks first.
    void CountAGatehouseAndSave() {
        ASSERT_NE(OpenWindow(ErrorCaption), 0u) << "no box named the file";
        Press({"Return"});
        ASSERT_NE(OpenWindow(WindowTitle), 0u);
        Type("gatehouse");
        Press({"alt+c"});
        Type("1");
        Press({"ctrl+s"});
        ASSERT_NE(OpenWindow(WindowTitle), 0u) << "Save asked nothing";
    }

    // The saver of the inventory, followed until it has shown each of Owned, for a minute at
    // most: it shows those figures and no other.
    void ExpectSaverShowsExactly(const std::set<std::string>& Owned) {
        X().WatchWindows();
        TChildProcess& Saver = Start({"/s", "-inventory", "-duration", "1"});
        std::vector<std::string> Shown; // sorted
        const auto End = std::chrono::steady_clock::now() + 60s;
        while (!std::includes(Shown.begin(), Shown.end(), Owned.begin(), Owned.end()) &&
               std::chrono::steady_clock::now() < End) {
            const std::optional<TWindowChange> Change = X().NextChange(1s);
            if (!Change || Change->Kind != TWindowChange::Mapped)
                continue;
            if (std::string Title = X().Title(Change->Window); Title != "ScrnFrm")
                Shown.insert(std::upper_bound(Shown.begin(), Shown.end(), Title), Title);
        }
        Xdotool({"key", "a"});
        EXPECT_EQ(Saver.WaitForExit(10s), 0);
        EXPECT_TRUE(std::includes(Shown.begin(), Shown.end(), Owned.begin(), Owned.end()))
            << "not every figure owned came in " << Shown.size() << " cards";
        for (const std::string& Title : Shown)
            EXPECT_EQ(Owned.count(Title), 1u) << Title;
    }

private:
    const TFigListMaster& Master() const {
        static const TFigListMaster List(MasterFileText(MASTER_XML));
        return List;
    }
};

// The inventory is a list of the program's data folder, which the saver reads as it starts.
TEST_F(MyFigures, TheSaverOfTheInventoryShowsItsFiguresAndNoOther) {
    const std::vector<TMasterFigure> Orcs = FiguresOf(faOrcRaiders);
    WriteInventory("<army>\r\n  <figure count=\"1\" id=\"" + Orcs[0].Number +
                   "\"/>\r\n  <figure count=\"2\" id=\"" + Orcs[2].Number + "\"/>\r\n</army>\r\n");
    ExpectSaverShowsExactly({Orcs[0].Title, Orcs[2].Title});
}

// A search, a faction and a row chosen with the keyboard, two counts set, saved and closed: the
// inventory holds those figures (and their variants at their counts), and the saver that shows
// the inventory shows those and no other, card after card.
TEST_F(MyFigures, CountsSetAndSavedAreTheInventoryTheSaverShows) {
    TChildProcess& Program = Start({"--figures"});
    const unsigned long Window = OpenWindow(WindowTitle);
    ASSERT_NE(Window, 0u);
    EXPECT_EQ(X().WindowStates(Window).find("_NET_WM_STATE_SKIP_TASKBAR"), std::string::npos)
        << "the window is kept from the taskbar";
    Type("gatehouse");
    Press({"alt+c"});
    Type("3");
    Press({"alt+s", "BackSpace", "alt+f"});
    Type("o"); // Orc Raiders
    Press({"Tab", "Tab", "Tab", "Down", "alt+c"});
    Type("2");
    Press({"ctrl+s", "Escape"});
    ASSERT_EQ(Program.WaitForExit(10s), 0) << "the window stayed open";

    const TMasterFigure Orc = FiguresOf(faOrcRaiders).at(1);
    std::map<std::string, int> Wanted;
    AddWithVariants(Wanted, "C001", 3);
    AddWithVariants(Wanted, Orc.Number, 2);
    EXPECT_EQ(InventoryCounts(), Wanted);

    ExpectSaverShowsExactly({FigureNumbered("C001").Title, Orc.Title});
}

// One instance of the program runs at a time, as with the settings dialog.
TEST_F(MyFigures, ASecondWindowEndsAtOnceWithoutShowing) {
    Start({"--figures"});
    ASSERT_NE(WaitForWindow(WindowTitle), 0u);
    X().WatchWindows();
    TChildProcess& Second = Start({"--figures"});
    EXPECT_EQ(Second.WaitForExit(10s), 0);
    EXPECT_EQ(X().MapsSinceLastAsked(), 0);
}

// An inventory file that cannot be read is named when the window opens; set counts are not saved
// over it until the player says so, and closing without that leaves it as it was.
TEST_F(MyFigures, AnUnreadableInventoryStaysUntilThePlayerReplacesIt) {
    const std::string Unreadable = "<army>\r\n  <figure count=\"two\" id=\"R001\"/>\r\n</army>\r\n";
    WriteInventory(Unreadable);
    TChildProcess& Program = Start({"--figures"});
    ASSERT_NO_FATAL_FAILURE(CountAGatehouseAndSave());
    Press({"Escape"});
    EXPECT_EQ(InventoryText(), Unreadable);
    ASSERT_NE(OpenWindow(WindowTitle + std::string("\\*")), 0u)
        << "the counts are not marked changed";
    Press({"Escape"});
    ASSERT_NE(OpenWindow(WindowTitle), 0u) << "closing asked nothing";
    Press({"alt+d"});
    ASSERT_EQ(Program.WaitForExit(10s), 0) << "the window stayed open";
    EXPECT_EQ(InventoryText(), Unreadable);

    TChildProcess& Again = Start({"--figures"});
    ASSERT_NO_FATAL_FAILURE(CountAGatehouseAndSave());
    Press({"alt+r"});
    std::map<std::string, int> Wanted;
    AddWithVariants(Wanted, "C001", 1);
    ASSERT_TRUE(Eventually([&] { return InventoryText() != Unreadable; })) << "nothing saved";
    EXPECT_EQ(InventoryCounts(), Wanted);
    ASSERT_NE(OpenWindow(WindowTitle), 0u);
    Press({"Escape"});
    EXPECT_EQ(Again.WaitForExit(10s), 0) << "the window stayed open";
}

} // namespace
