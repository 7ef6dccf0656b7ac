/*
 * Checks how a figure's master entry decides its portrait: first the kind chosen from the data,
 * then the drawn image itself. Each test writes a small XML entry, has it parsed by TMasterFigures
 * and passes the resulting figure to TFigurePortrait. Images are compared with each other rather
 * than with stored pictures, so a change of drawing style passes as long as these relations hold.
 */
#include "FigurePortrait.h"

#include "MasterFigures.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <string>

namespace {

using TKind = TFigurePortrait::TKind;

// Xml must hold at least one element, since front() of an empty list is undefined. The pointer is
// returned by value because the parsed list dies with the statement.
IFigurePtr Entry(const std::string& Xml) {
    return TMasterFigures::Parse("<master>" + Xml + "</master>").front();
}

const QSize PhotoSize(150, 150);

} // namespace

TEST(FigurePortrait, KindFollowsTheFiguresData) {
    // Several cases match more than one rule and so fix which wins: R010 is Mage Spawn but has a
    // mount, R012 has a range but also necromancy. R011 and R015 differ in which faction comes
    // first.
    const struct {
        const char* Xml;
        TKind Kind;
    } Cases[] = {
        {R"(<fig num="C001" name="Keep" range="8"/>)", TKind::Castle},
        {R"(<fig num="V001" name="Young Red Dragon"/>)", TKind::Dragon},
        {R"(<fig num="V005" name="Siege Tower"/>)", TKind::Engine},
        {R"(<fig num="R010" mount="Horse" faction="Mage Spawn"/>)", TKind::Mounted},
        {R"(<fig num="R011" faction="Mage Spawn,Orc Raiders" range="6"/>)", TKind::Monster},
        {R"(<fig num="R012" range="6"><stats hits="0" necromancy="true"/></fig>)", TKind::Caster},
        {R"(<fig num="R013"><stats hits="0" retaliation="true"/></fig>)", TKind::Caster},
        {R"(<fig num="R014" range="6"><stats hits="0" charge="true"/></fig>)", TKind::Archer},
        {R"(<fig num="T101" name="Colossus"/>)", TKind::Titan},
        {R"(<fig num="T201" name="Catapult" range="10"/>)", TKind::Archer},
        {R"(<fig num="R015" faction="Orc Raiders,Mage Spawn"/>)", TKind::Warrior},
        // What the program reads from a child element decides, not the attribute beside it.
        {R"(<fig num="V009" name="Siege Tower"><name>Ancient Dragon</name></fig>)", TKind::Dragon},
        {R"(<fig num="R016" range="0"><range>8</range></fig>)", TKind::Archer},
        {R"(<fig num="R017" faction="Orc Raiders"><faction>Mage Spawn</faction></fig>)",
         TKind::Monster},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(TFigurePortrait::KindOf(*Entry(Case.Xml)), Case.Kind) << Case.Xml;
}

// The portrait is drawn from the values the card shows: a child element's, not the attribute's.
TEST(FigurePortrait, IsDrawnFromTheChildElementsValues) {
    const QImage FromChild = TFigurePortrait::Draw(
        *Entry(R"(<fig num="R001" faction="Orc Raiders"><faction>Shyft</faction></fig>)"),
        PhotoSize);
    EXPECT_EQ(FromChild,
              TFigurePortrait::Draw(*Entry(R"(<fig num="R001" faction="Shyft"/>)"), PhotoSize));
    // Without this, the equality above would also hold if the faction had no effect on the
    // picture.
    EXPECT_NE(FromChild, TFigurePortrait::Draw(*Entry(R"(<fig num="R001" faction="Orc Raiders"/>)"),
                                               PhotoSize));
}

// The same figure always gives the same picture, whatever was drawn before it.
TEST(FigurePortrait, DependsOnTheFigureAlone) {
    const IFigurePtr Figure = Entry(R"(<fig num="L018" faction="Draconum" range="4"/>)");
    const QImage First = TFigurePortrait::Draw(*Figure, PhotoSize);
    // The result is dropped; another figure at another size would disturb any state kept between
    // draws.
    TFigurePortrait::Draw(*Entry(R"(<fig num="V001" name="Red Dragon"/>)"), QSize(153, 120));
    EXPECT_EQ(TFigurePortrait::Draw(*Figure, PhotoSize), First);
}

// Unnumbered, the photograph is the same but for its bottom-right corner, where the number goes.
TEST(FigurePortrait, LeavesTheNumberOutWhenAsked) {
    const IFigurePtr Figure = Entry(R"(<fig num="L016" faction="Draconum"/>)");
    const QImage Numbered = TFigurePortrait::Draw(*Figure, PhotoSize);
    const QImage Bare = TFigurePortrait::Draw(*Figure, PhotoSize, false);
    // Starts null, so the first differing pixel replaces it and later ones widen it to their
    // bounding box.
    QRect Differs;
    for (int Y = 0; Y < PhotoSize.height(); ++Y)
        for (int X = 0; X < PhotoSize.width(); ++X)
            if (Numbered.pixel(X, Y) != Bare.pixel(X, Y))
                Differs |= QRect(X, Y, 1, 1);
    ASSERT_FALSE(Differs.isNull());
    EXPECT_GE(Differs.left(), PhotoSize.width() / 2);
    // For a height of 150 the limit is 450 / 4 = 112 in whole numbers.
    EXPECT_GE(Differs.top(), PhotoSize.height() * 3 / 4);
}
