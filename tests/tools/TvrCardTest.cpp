/*
 * Runs the tvrcard tool as a separate process and checks what a user would get from it: exit code,
 * messages, JSON card dumps and PNG pictures. Tests of dump parse standard output into one JSON
 * object per card and look controls up by name; tests of png load the written file and measure or
 * compare its pixels. The runs of one test share a temporary folder, the tool's working folder, so
 * relative output names land there and a config.xml written between two runs affects only the
 * later one.
 */
#include "data/FigListMaster.h"
#include "tests/data/MasterText.h"
#include "tests/data/TempFolder.h"
#include "tests/platform/Rendered.h"
#include "tests/support/ToolRun.h"

#include <QByteArray>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The bound is for the whole process, whether it dumps one figure or the entire registry.
TToolRun RunTvrCard(const TTempFolder& Folder, const std::vector<std::string>& Arguments) {
    return RunTool(TVRCARD, Folder.Folder(), Arguments, 120s);
}

// Relies on the tool writing each card as compact JSON on a line of its own. A line that does not
// parse still counts, as an empty object, so size checks see it and later field checks fail
// instead of throwing.
std::vector<QJsonObject> JsonLines(const std::string& Text) {
    std::vector<QJsonObject> Lines;
    std::istringstream Stream(Text);
    for (std::string Line; std::getline(Stream, Line);)
        Lines.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(Line)).object());
    return Lines;
}

// The registry's figure numbers, in its order, as the program builds them.
std::vector<std::string> RegistryNumbers() {
    // The tool reads its embedded master data, this list the file MASTER_XML, so the two must hold
    // the same figures in the same order.
    const TFigListMaster Master(MasterFileText(MASTER_XML));
    std::vector<std::string> Numbers;
    // HighIndex() is itself a valid index, hence <=.
    for (int Index = Master.LowIndex(); Index <= Master.HighIndex(); ++Index)
        Numbers.push_back(Master.FigureAt(Index)->GetNumber());
    return Numbers;
}

// Returns the first control of that name. With none it returns an empty object, whose fields read
// as "", 0 and false.
QJsonObject ControlNamed(const QJsonObject& Card, const QString& Name) {
    for (const QJsonValue& Control : Card["controls"].toArray())
        if (Control["name"].toString() == Name)
            return Control.toObject();
    return {};
}

// GoogleTest builds a new fixture for each test, so tests do not share a folder object.
class TvrCard : public testing::Test {
protected:
    TTempFolder FFolder;
};

// One window shows every figure one after the other, as the saver's cards are reused.
TEST_F(TvrCard, DumpsEveryFigureOnOneWindow) {
    const std::vector<std::string> Numbers = RegistryNumbers();
    std::vector<std::string> Arguments{"dump"};
    Arguments.insert(Arguments.end(), Numbers.begin(), Numbers.end());
    const TToolRun Run = RunTvrCard(FFolder, Arguments);
    ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
    const std::vector<QJsonObject> Cards = JsonLines(Run.Out);
    // Stops here on a mismatch, since the loop indexes both vectors by the same number.
    ASSERT_EQ(Cards.size(), Numbers.size());
    for (size_t Index = 0; Index < Numbers.size(); ++Index) {
        EXPECT_EQ(Cards[Index]["number"].toString().toStdString(), Numbers[Index]);
        EXPECT_FALSE(Cards[Index]["controls"].toArray().isEmpty()) << Numbers[Index];
    }
}

TEST_F(TvrCard, DumpNamesControlsAndPlacesThemOnTheCard) {
    const TToolRun Run = RunTvrCard(FFolder, {"dump", "R001", "D101 Chest"});
    ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
    const std::vector<QJsonObject> Cards = JsonLines(Run.Out);
    ASSERT_EQ(Cards.size(), 2u);
    EXPECT_EQ(Cards[0]["caption"].toString(), "Weak Guild Lorekeeper (R001)");
    const QJsonObject Cell = ControlNamed(Cards[0], "DialRow0.Cell2.CellImage");
    EXPECT_EQ(Cell["class"].toString(), "TImage");
    // Positions count from the pnFigureStats panel for a control inside it, otherwise from the
    // window.
    EXPECT_EQ(Cell["x"].toInt(), 240);
    EXPECT_EQ(Cell["y"].toInt(), 40);
    // This is the control's own flag, !isHidden(), so it can be true although the dump never calls
    // show() on the window.
    EXPECT_EQ(Cell["visible"].toBool(), true);
    EXPECT_EQ(ControlNamed(Cards[0], "ImgFigure")["picture"].toString(), "R001_jpg");
    EXPECT_EQ(Cards[0]["grid"][0].toArray(), QJsonArray({"Name", "Guild Lorekeeper"}));
    // The key must be present and null, as the tool writes an empty selection; a missing key would
    // be undefined, and isNull() is false for that.
    EXPECT_TRUE(Cards[0]["rules"]["selected"].isNull());
    EXPECT_EQ(ControlNamed(Cards[1], "Treasure.Row0.Banner")["w"].toInt(), 208);
    EXPECT_EQ(ControlNamed(Cards[1], "DialRow0.Cell0.CellImage")["visible"].toBool(), false);
}

// A click's abilities that do not fit their two lines end in an ellipsis, as drawn: no cut word
// reads as an ability's name.
TEST_F(TvrCard, AClicksAbilitiesCutToTwoLinesEndInAnEllipsis) {
    const TToolRun Run = RunTvrCard(FFolder, {"dump", "W038"});
    ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
    // at() throws when nothing was printed, which fails the test cleanly where [] would read past
    // the end.
    const QJsonObject Card = JsonLines(Run.Out).at(0);
    const QString Cut = ControlNamed(Card, "DialRow0.AbilityText")["text"].toString();
    EXPECT_TRUE(Cut.startsWith("Magic Blast, Magic Enhancement, Magic")) << Cut.toStdString();
    EXPECT_TRUE(Cut.endsWith(QChar(0x2026))) << Cut.toStdString();
    // Two names fit, so the text must match exactly, with no ellipsis.
    EXPECT_EQ(ControlNamed(Card, "DialRow4.AbilityText")["text"].toString(),
              "Magic Blast, Magic Immunity");
}

TEST_F(TvrCard, ViewShowsTheChosenPartOfAMultiBaseFigure) {
    const TToolRun Run = RunTvrCard(FFolder, {"dump", "V001", "R001", "--view", "left"});
    ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
    const std::vector<QJsonObject> Cards = JsonLines(Run.Out);
    ASSERT_EQ(Cards.size(), 2u);
    // Row 0 of the grid is a label and value pair, so [1] is the name. The left view of V001 is
    // its part V002.
    EXPECT_EQ(Cards[0]["grid"][0].toArray()[1].toString().toStdString(),
              TFigListMaster(MasterFileText(MASTER_XML)).FindByNumber("V002")->GetName());
    // The photograph stays that of the whole figure, V001, while the grid describes the part.
    EXPECT_EQ(ControlNamed(Cards[0], "ImgFigure")["picture"].toString(), "V001_jpg");
    // R001 has no views; dump ignores that and shows its ordinary card, whereas png refuses.
    EXPECT_EQ(Cards[1]["caption"].toString(), "Weak Guild Lorekeeper (R001)");
}

TEST_F(TvrCard, AnUnknownNumberIsAnError) {
    const TToolRun Run = RunTvrCard(FFolder, {"dump", "R001", "Z999"});
    EXPECT_EQ(Run.ExitCode, 1);
    // Figures are looked up one at a time, so R001 is already printed when Z999 fails.
    EXPECT_EQ(JsonLines(Run.Out).size(), 1u);
    EXPECT_NE(Run.Err.find("Unknown figure Z999"), std::string::npos) << Run.Err;
    // png needs two operands, a number and a file.
    EXPECT_EQ(RunTvrCard(FFolder, {"png", "R001"}).ExitCode, 1);
    EXPECT_EQ(RunTvrCard(FFolder, {"dump", "R001", "--view", "up"}).ExitCode, 1);
    // Scales run from 0.1 to 8, so 0, 0.05 and 9 are out of range; for "2x" only one of two
    // characters is read as a number, which is refused too.
    for (const char* Scale : {"0", "0.05", "9", "2x", ""})
        EXPECT_EQ(RunTvrCard(FFolder, {"png", "R001", "card.png", "--scale", Scale}).ExitCode, 1)
            << Scale;
    // --scale belongs to png alone.
    EXPECT_EQ(RunTvrCard(FFolder, {"dump", "R001", "--scale", "2"}).ExitCode, 1);
    EXPECT_FALSE(FFolder.Exists("card.png"));
}

// A view that the card cannot show is an error, not a picture of the front passed off as it.
TEST_F(TvrCard, AViewTheFigureLacksIsAnError) {
    const TToolRun Run = RunTvrCard(FFolder, {"png", "R001", "card.png", "--view", "left"});
    EXPECT_EQ(Run.ExitCode, 1);
    EXPECT_EQ(Run.Err, "R001 is no multi-base figure: it has no left view\n");
    EXPECT_FALSE(FFolder.Exists("card.png"));
    // The front is the one view accepted for a figure without views.
    EXPECT_EQ(RunTvrCard(FFolder, {"png", "R001", "card.png", "--view", "front"}).ExitCode, 0);
}

TEST_F(TvrCard, HelpPrintsTheUsageAndSucceeds) {
    const TToolRun Run = RunTvrCard(FFolder, {"--help"});
    EXPECT_EQ(Run.ExitCode, 0);
    // rfind with position 0 can match only at the start, so this is a starts-with check.
    EXPECT_EQ(Run.Out.rfind("usage: tvrcard png NUMBER OUT.png", 0), 0u) << Run.Out;
    EXPECT_EQ(Run.Err, "");
}

TEST_F(TvrCard, SavesCardsOfEveryKindAsPictures) {
    // Each case is a figure number, then its options. The card is 506 pixels wide at scale 1: 1.5
    // gives 759, and 0.4 gives 202.4, expected as 203, rounded up.
    const struct {
        std::vector<std::string> Arguments;
        int Width;
    } Cases[] = {
        {{"R001"}, 506},
        {{"D040 L3"}, 506},
        {{"D101 Chest"}, 506},
        {{"V009", "--view", "back"}, 506},
        {{"C001"}, 506},
        {{"R040", "--showtips"}, 506},
        {{"R001", "--stats"}, 647},
        {{"R001", "--scale", "1.5"}, 759},
        {{"T102", "--scale", "0.4"}, 203},
    };
    for (const auto& Case : Cases) {
        std::vector<std::string> Arguments{"png", Case.Arguments[0], "card.png"};
        // Options follow the file name: V009 becomes "png V009 card.png --view back".
        Arguments.insert(Arguments.end(), Case.Arguments.begin() + 1, Case.Arguments.end());
        const TToolRun Run = RunTvrCard(FFolder, Arguments);
        ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
        // Only the tool's own messages, none of the framework's (run without XDG_RUNTIME_DIR).
        EXPECT_EQ(Run.Err, "") << Case.Arguments[0];
        // A file that cannot be loaded gives a null image of width 0, which fails the width check.
        const QImage Card(QString::fromStdString(FFolder.Folder() + "card.png"));
        EXPECT_EQ(Card.width(), Case.Width) << Case.Arguments[0];
        EXPECT_GT(Card.height(), Card.width() / 2) << Case.Arguments[0];
    }
}

// At twice the size the photograph and the icons come from pictures of twice the pixels: the
// card carries detail that the card at its design size blown up lacks, and shrunk back it is
// that card.
TEST_F(TvrCard, APictureAtTwiceTheSizeCarriesMoreDetail) {
    ASSERT_EQ(RunTvrCard(FFolder, {"png", "R001", "one.png"}).ExitCode, 0);
    ASSERT_EQ(RunTvrCard(FFolder, {"png", "R001", "two.png", "--scale", "2"}).ExitCode, 0);
    const QImage One(QString::fromStdString(FFolder.Folder() + "one.png"));
    const QImage Two(QString::fromStdString(FFolder.Folder() + "two.png"));
    ASSERT_EQ(Two.size(), One.size() * 2);
    // The photograph and the faction and expansion icons, below the caption strip.
    for (const QRect Part :
         {QRect(24, 94, 153, 153), QRect(8, 30, 65, 65), QRect(72, 29, 25, 25)}) {
        const QImage Small = One.copy(Part);
        // Doubling corner and size picks the same part: (24, 94, 153, 153) becomes (48, 188, 306,
        // 306).
        const QImage Large = Two.copy(QRect(Part.topLeft() * 2, Part.size() * 2));
        const double BlownUp = MeanDifference(
            Large, Small.scaled(Large.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        const double ShrunkBack = MeanDifference(
            Small, Large.scaled(Small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // If Large were merely Small enlarged, BlownUp would be close to zero. With ShrunkBack at
        // 4, it must exceed 6.
        EXPECT_GT(BlownUp, 1.5 * ShrunkBack) << Part.x() << "," << Part.y();
        EXPECT_LT(ShrunkBack, 8) << Part.x() << "," << Part.y();
    }
}

// The card alone is the same whatever width the preferences give the statistics panel beside it;
// a wide one once left the dial without its ability texts.
TEST_F(TvrCard, ThePictureOfTheCardAloneIgnoresTheStatisticsPanelsWidth) {
    ASSERT_EQ(RunTvrCard(FFolder, {"png", "R040", "plain.png"}).ExitCode, 0);
    // Must come after the plain run, which has to see no such preference.
    FFolder.Write("config.xml", "<config version=\"1.6\"><formFigureStats><PNSTATSWIDTH>700"
                                "</PNSTATSWIDTH></formFigureStats></config>");
    ASSERT_EQ(RunTvrCard(FFolder, {"png", "R040", "wide.png"}).ExitCode, 0);
    // Compares the files byte for byte; EXPECT_TRUE keeps a failure from printing binary data.
    EXPECT_TRUE(FFolder.Read("plain.png") == FFolder.Read("wide.png"));
}

// The tips make a card longer, and the picture shows all of it.
TEST_F(TvrCard, APictureWithTipsShowsTheWholeCard) {
    ASSERT_EQ(RunTvrCard(FFolder, {"png", "R040", "plain.png"}).ExitCode, 0);
    ASSERT_EQ(RunTvrCard(FFolder, {"png", "R040", "tips.png", "--showtips"}).ExitCode, 0);
    const QImage Plain(QString::fromStdString(FFolder.Folder() + "plain.png"));
    const QImage Tips(QString::fromStdString(FFolder.Folder() + "tips.png"));
    // The margin of 100 pixels means that a small change in layout cannot pass for the tips.
    EXPECT_GT(Tips.height(), Plain.height() + 100);
}

} // namespace
