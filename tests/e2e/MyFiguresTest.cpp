#include "MasterFigures.h"
#include "SaverTest.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// The saver's cards keep their design size.
constexpr int ScreenWidth = 1600;
constexpr int ScreenHeight = 900;

// The figures of Faction in the order of their numbers.
std::vector<TMasterFigure> FiguresOf(TFaction Faction) {
    std::vector<TMasterFigure> Figures;
    std::copy_if(
        MasterFigures().begin(), MasterFigures().end(), std::back_inserter(Figures),
        [Faction](const TMasterFigure& Figure) { return Figure.Factions & FactionBit(Faction); });
    std::sort(Figures.begin(), Figures.end(),
              [](const TMasterFigure& A, const TMasterFigure& B) { return A.Number < B.Number; });
    return Figures;
}

// The figures a player owns, on the X server, with the lists in the test's home.
class MyFigures : public TSaverTest {
public:
    static void SetUpTestSuite() { StartServer(ScreenWidth, ScreenHeight); }

protected:
    QString InventoryPath() const {
        return Home() + "/.local/share/tvrsaver/Inventories/myinventory.xml";
    }
    void WriteInventory(const std::string& Text) const {
        QDir().mkpath(Home() + "/.local/share/tvrsaver/Inventories");
        std::ofstream(QFile::encodeName(InventoryPath()).toStdString(), std::ios::binary) << Text;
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
};

// The inventory is a list of the program's data folder, which the saver reads as it starts.
TEST_F(MyFigures, TheSaverOfTheInventoryShowsItsFiguresAndNoOther) {
    const std::vector<TMasterFigure> Orcs = FiguresOf(faOrcRaiders);
    WriteInventory("<army>\r\n  <figure count=\"1\" id=\"" + Orcs[0].Number +
                   "\"/>\r\n  <figure count=\"2\" id=\"" + Orcs[2].Number + "\"/>\r\n</army>\r\n");
    ExpectSaverShowsExactly({Orcs[0].Title, Orcs[2].Title});
}

} // namespace
