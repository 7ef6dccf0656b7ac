/*
 * Runs the data tool as a separate process in a temporary folder and checks its three commands:
 * "master" prints the master data as JSON, "list" rewrites an army list, and "resources" lists the
 * embedded resources. Most tests feed it the small master text below, written to the folder first,
 * because the tool is given file names relative to it. The tests of the JSON share a fixture that
 * runs the tool once per test and sorts the result into figures and parts.
 */
#include "tests/data/TempFolder.h"
#include "tests/support/ToolRun.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A hero with its four levels, a figure sharing its sculpt (without a tip of its own), a castle
// with its " Lite" version and one multi-base group.
constexpr char Master[] =
    "<master ver=\"12\">\r\n"
    "<fig num=\"R001\" name=\"Kael\" faction=\"Hero\" points=\"100\" L1=\"40\" L2=\"55\" "
    "L3=\"70\" L4=\"85\">"
    "<stats hits=\"0\" speed=\"8\" attack=\"9\" healing=\"true\"/><stats hits=\"1\"/>"
    "<stats hits=\"2\"/><stats hits=\"3\"/><stats hits=\"4\"/>"
    "<tip>Strike first.</tip></fig>\r\n"
    "<fig num=\"R002\" name=\"Kael's D\xF6ppelganger\" sculpt=\"R001\" points=\"30\">"
    "<stats hits=\"0\"/></fig>\r\n"
    "<fig num=\"C001\" name=\"Watchtower\" points=\"50\" light=\"20\">"
    "<stats hits=\"0\"/><stats hits=\"1\"/><stats hits=\"2\"/></fig>\r\n"
    "<fig num=\"V001\" name=\"Wyrm Head\"/><fig num=\"V002\" name=\"Wyrm Tail\" sculpt=\"V001\"/>"
    "<fig num=\"V003\" name=\"Wyrm Wing\" sculpt=\"V001\"/>"
    "<fig num=\"V004\" name=\"Wyrm Claw\" sculpt=\"V001\"/>\r\n"
    "</master>\r\n";

TToolRun RunTvrData(const TTempFolder& Folder, const std::vector<std::string>& Arguments) {
    return RunTool(TVRDATA, Folder.Folder(), Arguments, 60s);
}

// Reads Text as the JSON document the tool prints; fails naming the parse error otherwise.
testing::AssertionResult ParseJson(const std::string& Text, QJsonObject& Document) {
    QJsonParseError Error;
    // Document is assigned before the error is looked at, so after a failure it holds an empty
    // object.
    Document = QJsonDocument::fromJson(QByteArray::fromStdString(Text), &Error).object();
    if (Error.error != QJsonParseError::NoError)
        return testing::AssertionFailure()
               << "no JSON document: " << Error.errorString().toStdString() << " at offset "
               << Error.offset;
    return testing::AssertionSuccess();
}

// A value that is no array gives an empty list, so null and an empty array look alike here; tests
// that care check the value itself.
QStringList Strings(const QJsonValue& Value) {
    QStringList Result;
    for (const QJsonValue& Item : Value.toArray())
        Result.append(Item.toString());
    return Result;
}

class TvrData : public testing::Test {
protected:
    TToolRun RunMaster(const std::string& Text) {
        FFolder.Write("master.xml", Text);
        return RunTvrData(FFolder, {"master", "master.xml"});
    }

    TTempFolder FFolder;
};

// The master list built from the small master data above: the registry figures by number, and
// the part table. A failed build ends the test before it looks at them.
class TvrDataMaster : public TvrData {
protected:
    void SetUp() override {
        const TToolRun Run = RunMaster(Master);
        // A fatal failure in SetUp makes GoogleTest skip the test's body.
        ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
        QJsonObject Document;
        ASSERT_TRUE(ParseJson(Run.Out, Document));
        for (const QJsonValue& Figure : Document["figures"].toArray()) {
            // The order is kept in a list of its own, because a QJsonObject sorts its keys and
            // would lose the order of the document.
            FNumbers.append(Figure["number"].toString());
            FFigures[Figure["number"].toString()] = Figure;
        }
        FParts = Document["parts"].toObject();
    }

    // An unknown number gives an empty object, whose fields read as "", 0 and false.
    QJsonObject Figure(const QString& Number) const { return FFigures[Number].toObject(); }
    QJsonObject Part(const QString& Key) const { return FParts[Key].toObject(); }

    QStringList FNumbers;
    QJsonObject FFigures;
    QJsonObject FParts;
};

// Seven elements give nine entries: R001 brings four levels, C001 brings its Lite version, and
// V002 to V004 have no entry of their own. C001 comes first although the text starts with R001, so
// the order is not that of the file.
TEST_F(TvrDataMaster, MasterListsTheRegistryInItsOrder) {
    EXPECT_EQ(FNumbers, QStringList({"C001", "C001 Lite", "R001", "R001 L1", "R001 L2", "R001 L3",
                                     "R001 L4", "R002", "V001"}));
}

// The hero itself counts as level 5, above the four made from L1 to L4, and its variants run from
// the highest level down. The figures that share its sculpt include the hero. Five stats elements
// give it five clicks, while level 1 has a single one; that level's 40 points come from the L1
// attribute.
TEST_F(TvrDataMaster, AHeroCarriesItsLevelsAsVariants) {
    const QJsonObject Hero = Figure("R001");
    EXPECT_EQ(Hero["level"].toInt(), 5);
    EXPECT_FALSE(Hero["variant"].toBool());
    EXPECT_EQ(Strings(Hero["variants"]), QStringList({"R001 L4", "R001 L3", "R001 L2", "R001 L1"}));
    EXPECT_EQ(Strings(Hero["sculptSharers"]), QStringList({"R001", "R002"}));
    EXPECT_EQ(Hero["fields"].toArray().size(), 27);
    EXPECT_EQ(Hero["clicks"].toArray().size(), 5);

    const QJsonObject Level = Figure("R001 L1");
    EXPECT_EQ(Level["name"].toString(), "Kael Level 1");
    EXPECT_EQ(Level["level"].toInt(), 1);
    EXPECT_EQ(Level["points"].toInt(), 40);
    EXPECT_TRUE(Level["variant"].toBool());
    EXPECT_EQ(Level["baseNumber"].toString(), "R001");
    EXPECT_EQ(Level["clicks"].toArray().size(), 1);
}

TEST_F(TvrDataMaster, ClicksListTheirNonEmptyValuesAndAbilities) {
    // The keys are the numbers of the values, and values without content are left out.
    // healing="true" appears twice, as value 17 and as ability 17. The second click sets nothing
    // but its hits and so has no abilities.
    const QJsonObject Click = Figure("R001")["clicks"][0].toObject();
    // Hits, attack, speed and the treasure-chest attack that the attack value also fills.
    EXPECT_EQ(Click["stats"].toObject(),
              QJsonObject({{"0", "0"}, {"1", "9"}, {"3", "8"}, {"8", "9"}, {"17", "true"}}));
    EXPECT_EQ(Click["abilities"].toArray(), QJsonArray({17}));
    EXPECT_EQ(Figure("R001")["clicks"][1]["abilities"].toArray(), QJsonArray());
}

// R002 names R001 as its sculpt and has no tip, so it shows the tip of R001, and field 7 holds
// that figure's name. Its own name and points stay.
TEST_F(TvrDataMaster, ASculptSharerFallsBackToTheSculptsTexts) {
    const QJsonObject Sharer = Figure("R002");
    // The master text holds the accented letter as the single byte F6, while the tool's output is
    // read as UTF-8, so this also checks the conversion.
    EXPECT_EQ(Sharer["name"].toString(), QString::fromUtf8("Kael's D\u00F6ppelganger"));
    EXPECT_EQ(Sharer["fields"][7].toString(), "Kael");
    EXPECT_EQ(Sharer["tip"].toString(), "Strike first.");
    EXPECT_EQ(Sharer["points"].toInt(), 30);
    // True for a written null only; a missing key would be undefined and fail.
    EXPECT_TRUE(Sharer["variants"].isNull());
}

// The parts keep their own names but carry the number of the whole figure: V003 is "Wyrm Wing"
// with number V001. The Lite version takes its 20 points from the light attribute, and having it
// gives C001 a list of variants.
TEST_F(TvrDataMaster, EveryPartOfAMultiBaseFigureIsListedUnderItsKey) {
    EXPECT_EQ(FParts.keys(), QStringList({"V001", "V002", "V003", "V004"}));
    EXPECT_EQ(Part("V003")["number"].toString(), "V001");
    EXPECT_EQ(Part("V003")["name"].toString(), "Wyrm Wing");
    EXPECT_EQ(Figure("C001 Lite")["points"].toInt(), 20);
    EXPECT_TRUE(Figure("C001")["variants"].isArray());
}

// A master text that must not build, with a piece of the message expected for it. Name becomes
// part of the test's name, so it may hold letters, digits and underscores only.
struct ErrorCase {
    const char* Name;
    const char* Master;
    const char* Message;
};

// GoogleTest finds this by its name and parameter types; without it a failure would show the raw
// bytes of the struct.
void PrintTo(const ErrorCase& Case, std::ostream* Out) {
    *Out << Case.Name << ": " << Case.Master;
}

class TvrDataError : public TvrData, public testing::WithParamInterface<ErrorCase> {};

// Standard output must stay empty, so that a failed build leaves no partial document for a reader
// of the JSON.
TEST_P(TvrDataError, AFailedBuildIsReportedOnStandardError) {
    const TToolRun Run = RunMaster(GetParam().Master);
    EXPECT_EQ(Run.ExitCode, 1);
    EXPECT_EQ(Run.Out, "");
    EXPECT_NE(Run.Err.find(GetParam().Message), std::string::npos) << Run.Err;
}

// The three texts fail in different ways: a sculpt that no figure has, a light value that is no
// number, where the message must name the figure, and an element left open, where the message must
// speak of a line.
INSTANTIATE_TEST_SUITE_P(
    Masters, TvrDataError,
    testing::Values(ErrorCase{"UnknownSculpt",
                              "<master><fig num=\"R001\" name=\"Lost\" sculpt=\"R999\"/></master>",
                              "Error: unrecognized sculpt R999"},
                    ErrorCase{"PointsThatAreNoNumber",
                              "<master><fig num=\"C007\" name=\"Keep\" light=\"cheap\"/></master>",
                              "C007"},
                    ErrorCase{"MalformedXml", "<master><fig num=\"R001\"></master>", "line"}),
    [](const testing::TestParamInfo<ErrorCase>& Info) { return Info.param.Name; });

TEST_F(TvrData, AMissingFileOrAnUnknownCommandIsAnError) {
    TToolRun Run = RunTvrData(FFolder, {"master", "nothere.xml"});
    EXPECT_EQ(Run.ExitCode, 1);
    EXPECT_EQ(Run.Err, "Cannot open file nothere.xml\n");

    Run = RunTvrData(FFolder, {"lists"});
    EXPECT_EQ(Run.ExitCode, 1);
    // The message may go on after this first line, so just its start is compared.
    EXPECT_EQ(Run.Err.rfind("usage: tvrdata master [FILE]\n", 0), 0u) << Run.Err;
}

TEST_F(TvrData, AListFileComesBackByteForByte) {
    FFolder.Write("master.xml", Master);
    // Already in the layout the tool writes: CRLF line ends, two spaces of indentation, count
    // before id. The numbers with a space and the negative count must survive as they are.
    const std::string List = "<army>\r\n"
                             "  <figure count=\"2\" id=\"C001 Lite\"/>\r\n"
                             "  <figure count=\"1\" id=\"R001 L3\"/>\r\n"
                             "  <figure count=\"-4\" id=\"R002\"/>\r\n"
                             "</army>\r\n";
    FFolder.Write("army.xml", List);
    const TToolRun Run = RunTvrData(FFolder, {"list", "army.xml", "master.xml"});
    EXPECT_EQ(Run.ExitCode, 0) << Run.Err;
    EXPECT_EQ(Run.Out, List);
}

TEST_F(TvrData, AListFileIsWrittenBackInTheProgramsLayout) {
    FFolder.Write("master.xml", Master);
    // Another root, another element name and swapped attributes are accepted and come out in the
    // usual layout. The id "002" is resolved to R002, while "R999" and "V" are dropped without
    // failing the run.
    FFolder.Write("army.xml", "<?xml version=\"1.0\"?><list><x id=\"002\" count=\"3\"/>"
                              "<figure id=\"R999\" count=\"1\"/><figure id=\"V\" count=\"1\"/>"
                              "</list>");
    const TToolRun Run = RunTvrData(FFolder, {"list", "army.xml", "master.xml"});
    EXPECT_EQ(Run.ExitCode, 0) << Run.Err;
    EXPECT_EQ(Run.Out, "<army>\r\n  <figure count=\"3\" id=\"R002\"/>\r\n</army>\r\n");
}

// One bad count rejects the whole list: nothing is printed, and the message names both the file
// and the value.
TEST_F(TvrData, AListThatCannotBeReadIsAnError) {
    FFolder.Write("master.xml", Master);
    FFolder.Write("army.xml", "<army><figure id=\"R001\" count=\"many\"/></army>");
    const TToolRun Run = RunTvrData(FFolder, {"list", "army.xml", "master.xml"});
    EXPECT_EQ(Run.ExitCode, 1);
    EXPECT_EQ(Run.Out, "");
    EXPECT_NE(Run.Err.find("army.xml"), std::string::npos) << Run.Err;
    EXPECT_NE(Run.Err.find("'many' is not a valid integer value"), std::string::npos) << Run.Err;
}

TEST_F(TvrData, TheEmbeddedMasterDataBuilds) {
    // Without a file name the tool reads the master data built into it.
    const TToolRun Run = RunTvrData(FFolder, {"master"});
    ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
    QJsonObject Document;
    ASSERT_TRUE(ParseJson(Run.Out, Document));
    // A lower bound, so the data may grow without a change here.
    EXPECT_GT(Document["figures"].toArray().size(), 300);
}

TEST_F(TvrData, ResourcesAreListedByNameWithTheirSizes) {
    const TToolRun Run = RunTvrData(FFolder, {"resources"});
    ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
    const QStringList Lines = QString::fromStdString(Run.Out).split('\n', Qt::SkipEmptyParts);
    QStringList Names;
    // Lines have the form type, name, size; the second field of "RCDATA RVBG1_JPG 1024x945" is
    // "RVBG1_JPG". Sorting compares these names as text, whatever the type.
    for (const QString& Line : Lines)
        Names.append(Line.section(' ', 1, 1));
    QStringList Sorted = Names;
    std::sort(Sorted.begin(), Sorted.end());
    EXPECT_EQ(Names, Sorted);

    QFile MasterFile(QStringLiteral(MASTER_XML));
    // The embedded data must have the same number of bytes as the file it is checked against.
    EXPECT_TRUE(Lines.contains("RCDATA MASTERXML " + QString::number(MasterFile.size())));
    EXPECT_TRUE(Lines.contains("STRING 1 26"));
    EXPECT_TRUE(Lines.contains("RCDATA RVBG1_JPG 1024x945"));
    const QStringList Bitmaps = Lines.filter(QRegularExpression("^BITMAP "));
    // Without this check, two empty lists would satisfy the comparison below.
    EXPECT_FALSE(Bitmaps.isEmpty());
    // Filtering keeps the lines that end in width x height, so equality means that no bitmap line
    // lacks its dimensions.
    EXPECT_EQ(Bitmaps.filter(QRegularExpression("^BITMAP \\S+ \\d+x\\d+$")), Bitmaps);
}

} // namespace
