/*
 * Checks which figures ChosenFigures lets through for a list file, a faction and an expansion,
 * alone or together, and what it reports on standard error. Chosen turns the flags it returns into
 * a set of figure numbers, which tests compare with numbers spelled out or gathered from the
 * master list by FiguresWhere. Each call of Chosen also replaces Errors, so a test reads the
 * messages before it chooses again.
 */
#include "host/FigureChoice.h"

#include "data/FigListMaster.h"
#include "data/GlobalSingletons.h"
#include "resources/EmbeddedMasterData.h"
#include "tests/data/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class FigureChoice : public testing::Test {
protected:
    static void SetUpTestSuite() { UseEmbeddedMasterData(); }

    static const TFigListMaster& Master() { return GetGame()->GetMasterList(); }

    // The numbers of the figures that Holds, among those the saver shows at all.
    static std::set<std::string> FiguresWhere(const std::function<bool(const IFigure&)>& Holds) {
        // Variants are left out whatever Holds says, so a predicate that accepts everything still
        // gives just the figures a choice can show.
        std::set<std::string> Numbers;
        for (int Index = 0; Index < Master().FigureCount(); ++Index) {
            const IFigurePtr Figure = Master().FigureAt(Index);
            if (!Figure->IsVariant() && Holds(*Figure))
                Numbers.insert(Figure->GetNumber());
        }
        return Numbers;
    }

    // The numbers Choice chooses; what it reported goes to Errors.
    std::set<std::string> Chosen(const TFigureChoice& Choice) {
        // GoogleTest allows one capture of stderr at a time, so it is ended right after the call,
        // before anything else can start another.
        testing::internal::CaptureStderr();
        const std::vector<bool> Shows = ChosenFigures(Master(), Choice);
        Errors = testing::internal::GetCapturedStderr();
        // One flag for each master-list index, variants included, is what lets the loop below turn
        // a position back into a number.
        EXPECT_EQ(Shows.size(), size_t(Master().FigureCount()));
        std::set<std::string> Numbers;
        for (int Index = 0; Index < Master().FigureCount(); ++Index)
            if (Shows[Index])
                Numbers.insert(Master().FigureAt(Index)->GetNumber());
        return Numbers;
    }

    // The name is fixed, so a second list in the same test replaces the first and has the same
    // path.
    std::string WriteList(const std::string& Text) {
        Folder.Write("army.xml", Text);
        return Folder.PathOf("army.xml");
    }

    TTempFolder Folder;
    std::string Errors;
};

TEST_F(FigureChoice, WithoutChoicesIsEveryFigureButTheVariants) {
    const std::set<std::string> Every = FiguresWhere([](const IFigure&) { return true; });
    EXPECT_EQ(Chosen({}), Every);
    EXPECT_THAT(Errors, IsEmpty());
    EXPECT_LT(Every.size(), size_t(Master().FigureCount())); // the master list has variants
}

// A list file chooses the figures it holds at least once; for a variant, the figure it derives
// from. Numbers the master data lacks are passed over, and the file stays as it was.
TEST_F(FigureChoice, ListFileChoosesWhatItHoldsAtLeastOnce) {
    // These are the figures that have variants, not the variants themselves, which FiguresWhere
    // drops.
    const std::set<std::string> Variants =
        FiguresWhere([](const IFigure& Figure) { return Figure.GetVariants() != nullptr; });
    ASSERT_FALSE(Variants.empty());
    const std::string Base = *Variants.begin();
    const std::string Variant = Master().FindByNumber(Base)->GetVariants()->GetString(0);
    // Counts 2 and 1 choose R001 and W014, count 0 leaves out R002, Q999 is not in the master
    // data, and the variant's entry yields Base.
    const std::string Text = "<army>\r\n"
                             "  <figure count=\"2\" id=\"R001\"/>\r\n"
                             "  <figure count=\"1\" id=\"W014\"/>\r\n"
                             "  <figure count=\"0\" id=\"R002\"/>\r\n"
                             "  <figure count=\"3\" id=\"Q999\"/>\r\n"
                             "  <figure count=\"1\" id=\"" +
                             Variant + "\"/>\r\n</army>\r\n";
    const std::string List = WriteList(Text);
    EXPECT_EQ(Chosen({.ListFile = List}), (std::set<std::string>{"R001", "W014", Base}));
    EXPECT_THAT(Errors, IsEmpty());
    EXPECT_EQ(Folder.Read("army.xml"), Text);
}

TEST_F(FigureChoice, FactionAndExpansionChooseTogether) {
    const std::set<std::string> Shyft = FiguresWhere(
        [](const IFigure& Figure) { return Figure.GetFactions() & FactionBit(faShyft); });
    ASSERT_FALSE(Shyft.empty());
    EXPECT_EQ(Chosen({.Faction = faShyft}), Shyft);
    // Taking the expansion from a Shyft figure guarantees that at least one figure meets both
    // conditions.
    const TExpansion Expansion = Master().FindByNumber(*Shyft.begin())->GetExpansion();
    const std::set<std::string> Both = FiguresWhere([&](const IFigure& Figure) {
        return (Figure.GetFactions() & FactionBit(faShyft)) && Figure.GetExpansion() == Expansion;
    });
    ASSERT_FALSE(Both.empty());
    ASSERT_LT(Both.size(), Shyft.size() + FiguresWhere([&](const IFigure& Figure) {
                                              return Figure.GetExpansion() == Expansion;
                                          }).size());
    EXPECT_EQ(Chosen({.Faction = faShyft, .Expansion = Expansion}), Both);
    EXPECT_THAT(Errors, IsEmpty());
}

// A choice that leaves nothing says so and shows every figure; a list that cannot be read is
// reported and left as it is, and the rest of the choice stands.
TEST_F(FigureChoice, ReportsWhatItCannotUse) {
    const std::set<std::string> Every = FiguresWhere([](const IFigure&) { return true; });
    const std::string Unknown = WriteList(R"(<army><figure id="Q999" count="2"/></army>)");
    // The list alone already leaves nothing, as Q999 is unknown, so the faction cannot bring any
    // figure back and the choice falls back to all.
    EXPECT_EQ(Chosen({.ListFile = Unknown, .Faction = faShyft}), Every);
    EXPECT_THAT(Errors, EndsWith(": No figure of the master data is in " + Unknown +
                                 ", of the faction Shyft: every figure is shown\n"));

    // The figure element is never closed, so the end tag of army does not match and the parse
    // fails. The faction must then choose as if no list had been given.
    const std::string Broken = WriteList("<army><figure id=\"R001\" count=\"1\"></army>");
    const std::set<std::string> Shyft = Chosen({.Faction = faShyft});
    EXPECT_EQ(Chosen({.ListFile = Broken, .Faction = faShyft}), Shyft);
    EXPECT_THAT(Errors, HasSubstr(Broken + ": Invalid XML at line 1"));
    EXPECT_EQ(Folder.Read("army.xml"), "<army><figure id=\"R001\" count=\"1\"></army>");

    const std::string Missing = Folder.PathOf("missing.xml");
    EXPECT_EQ(Chosen({.ListFile = Missing}), Every);
    EXPECT_THAT(Errors, HasSubstr("Cannot open file " + Missing));
    // Trying to read a list that is not there must not create it.
    EXPECT_FALSE(Folder.Exists("missing.xml"));
}

// A file's name is shown as the file system spells it, whatever the message.
TEST_F(FigureChoice, NamesAListFileAsTheFileSystemSpellsIt) {
    // The same path with a letter outside ASCII goes through three failures in turn: no such file,
    // a file with no known figure, and malformed XML. The first needs the file not to exist yet,
    // so the order matters.
    const std::string Missing = Folder.PathOf("arm\u00e9e.xml");
    Chosen({.ListFile = Missing});
    EXPECT_THAT(Errors, HasSubstr("Cannot open file " + Missing + "\n"));

    Folder.Write("arm\u00e9e.xml", R"(<army><figure id="Q999" count="2"/></army>)");
    Chosen({.ListFile = Missing});
    // The colon follows the path directly because no faction or expansion was chosen to be named
    // after it.
    EXPECT_THAT(Errors, HasSubstr("No figure of the master data is in " + Missing + ":"));

    Folder.Write("arm\u00e9e.xml", "<army>");
    Chosen({.ListFile = Missing});
    EXPECT_THAT(Errors, HasSubstr(Missing + ": Invalid XML"));
}

} // namespace
