/*
 * Drives the figure card window through its real widgets: a fixture builds a TformFigureStats on
 * the embedded master data, finds its controls by object name, and compares captions, picture
 * names, geometry and visibility after a figure is shown. ShowFigure fills the card before it
 * returns, while QueueFigure and the view buttons leave the drawing to the event loop, so tests of
 * those have to run the loop before they look. Derived fixtures add a current directory with
 * spoilt photographs, or pointer moves sent straight to the controls' handlers. The later tests
 * measure the cards of the whole master list, draw cards as pictures, and vary the stored
 * preferences, which are shared by the whole process and are therefore set before a window is
 * made.
 */
#include "card/formFigureStatsDef.h"

#include "card/AbilityListItem.h"
#include "card/CardPicture.h"
#include "data/AbilityLook.h"
#include "data/ConfigDef.h"
#include "data/Exceptions.h"
#include "data/FigListMaster.h"
#include "data/FigureNumber.h"
#include "data/GlobalSingletons.h"
#include "data/rvconsts.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Memo.h"
#include "platform/controls/Panel.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/StringGrid.h"
#include "resources/EmbeddedMasterData.h"
#include "tests/data/CurrentFolder.h"
#include "tests/data/TempFolder.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Lets the event loop wait for events as the program's does, so that idle moments happen.
void RunEventLoop(int Milliseconds) {
    // The quit is posted before exec() because exec() does not return until the loop is told to.
    // Loop is also the timer's context object, so the timer cannot fire into a loop that is gone.
    QEventLoop Loop;
    QTimer::singleShot(Milliseconds, &Loop, &QEventLoop::quit);
    Loop.exec();
}

// Figures come from the game's one master list, the same list the card takes its first figure
// from, so a result can be compared directly with ShownFigure().
IFigurePtr Figure(const std::string& Number) {
    return GetGame()->GetMasterList().FindByNumber(Number);
}

// Cards show the figures the program carries.
class WithTheMasterData : public testing::Test {
protected:
    // GoogleTest calls this before it constructs the first fixture object of each suite. The order
    // matters because FigureCard builds its window in a member initializer, and that window
    // already shows a figure of the master list.
    static void SetUpTestSuite() { UseEmbeddedMasterData(); }
};

class FigureCard : public WithTheMasterData {
protected:
    // The search goes through all descendants and matches both the object name and the type, so
    // asking for a TLabel where a TImage of that name stands fails as well. The throw turns a
    // renamed control into a failed test instead of a null dereference.
    template <class T = QWidget> T& Get(const char* Name) const {
        T* Found = Card->findChild<T*>(Name);
        if (!Found)
            throw std::runtime_error(std::string("no control ") + Name);
        return *Found;
    }
    QString Picture(const char* Name) const { return Get<TImage>(Name).PictureName(); }
    // Most tests do not open the window, and isVisible() would then be false for all its children.
    // isHidden() reads the control's own state alone, so a control inside a hidden parent still
    // counts as shown here.
    bool Shown(const char* Name) const { return !Get(Name).isHidden(); }
    void Show(const std::string& Number) { Card->ShowFigure(Figure(Number), false); }

    // Runs the event loop until the card shows Wanted, two seconds at the most; whether it does.
    [[nodiscard]] bool WaitUntilShown(const IFigurePtr& Wanted) const {
        // The figure is checked before each turn, so one already shown costs no waiting. The loop
        // can also end by running out of turns, which is why the comparison is made once more for
        // the result.
        for (int Turn = 0; Turn < 100 && Card->ShownFigure() != Wanted; ++Turn)
            RunEventLoop(20);
        return Card->ShownFigure() == Wanted;
    }

    std::unique_ptr<TformFigureStats> Card = std::make_unique<TformFigureStats>();
};

TEST_F(FigureCard, ANewCardShowsTheMasterListsFirstFigure) {
    EXPECT_EQ(Card->ShownFigure(), GetGame()->GetMasterList().FigureAt(0));
    // The title is made of rank, name and number, as in "Weak Guild Lorekeeper (R001)".
    EXPECT_EQ(Card->windowTitle().toStdString(), Card->ShownFigure()->GetField(fiRank) + " " +
                                                     Card->ShownFigure()->GetName() + " (" +
                                                     Card->ShownFigure()->GetNumber() + ")");
}

TEST_F(FigureCard, DesignComponentsStandWhereTheDesignPutsThem) {
    // Bounds are left, top, width and height. A height of 0 marks a control whose height is not
    // compared, as for the photograph in ImgFigure; its corner and width still are.
    const struct {
        const char* Name;
        QRect Bounds;
    } Components[] = {
        {"ImgFigure", {24, 72, 153, 0}},  {"ImgFaction", {8, 8, 65, 65}},
        {"ImgMove", {240, 8, 28, 28}},    {"ImgAttack", {272, 8, 28, 28}},
        {"ImgDefense", {304, 8, 28, 28}}, {"ImgDamage", {336, 8, 28, 28}},
        {"sbfront", {86, 72, 33, 17}},    {"sbLeft", {4, 140, 33, 17}},
        {"sbRight", {168, 140, 33, 17}},  {"sbBack", {86, 208, 33, 17}},
    };
    for (const auto& Component : Components) {
        const QRect Bounds = Get(Component.Name).geometry();
        EXPECT_EQ(Bounds.topLeft(), Component.Bounds.topLeft()) << Component.Name;
        EXPECT_EQ(Bounds.width(), Component.Bounds.width()) << Component.Name;
        if (Component.Bounds.height() > 0) {
            EXPECT_EQ(Bounds.height(), Component.Bounds.height()) << Component.Name;
        }
    }
    // 137 is the panel's width when no usable width is stored; the preferences test below shows
    // what a stored one does.
    EXPECT_EQ(Get("pnStats").width(), 137);
    EXPECT_EQ(Get<TImage>("ImgMove").Hint(), "Move");
}

TEST_F(FigureCard, AnOrdinaryFigureShowsItsHeaderPicturesAndValues) {
    Show("R001");
    EXPECT_EQ(Card->windowTitle(), "Weak Guild Lorekeeper (R001)");
    EXPECT_EQ(Picture("ImgFigure"), "R001_jpg");
    EXPECT_EQ(Picture("ImgFaction"), "Atlantis_Guild_jpg");
    EXPECT_EQ(Picture("ImgExpansion"), "Rebels_jpg");
    EXPECT_EQ(Picture("ImgStars"), "star1_jpg");
    EXPECT_EQ(Picture("ImgArrow"), "Arrow1_jpg");
    // The label leaves out the letter that the figure's number starts with: R001 reads "001".
    EXPECT_EQ(Get<TLabel>("lblNumber").Caption(), "001");
    EXPECT_EQ(Get<TLabel>("lblPoints").Caption(), "31 Pts");
    // The range label's place depends on the figure's arrow: here beside Arrow1 at 174, 11, for
    // the chest below beside ArrowHero at 193, 10.
    EXPECT_EQ(Get("lblRange").pos(), QPoint(174, 11));
    for (const char* Name : {"sbfront", "sbLeft", "sbRight", "sbBack", "HeroMarker1"})
        EXPECT_FALSE(Shown(Name)) << Name;
    EXPECT_FALSE(Shown("lblPlaytip"));
    const TStringGrid& Grid = Get<TStringGrid>("sgStats");
    EXPECT_EQ(Grid.Cell(0, 0), "Name");
    EXPECT_EQ(Grid.Cell(1, 0), "Guild Lorekeeper");
    // The grid is as high as its rows at 21 pixels each, so a row added to the statistics has to
    // make the grid grow with it.
    EXPECT_EQ(Grid.ClientHeight(), Grid.rowCount() * 21);
}

TEST_F(FigureCard, TheLegendListsTheAbilitiesFamilyByFamily) {
    Show("R001");
    const IFigurePtr Shown = Card->ShownFigure();
    std::vector<std::string> Captions;
    // All ten slots exist whatever the figure, so Get finds each of them; a slot without an
    // ability is told by its hidden caption. R001 fills slots 0 to 2.
    for (int Slot = 0; Slot < 10; ++Slot) {
        const auto& Caption = Get<TLabel>(("Legend" + std::to_string(Slot) + ".Caption").c_str());
        if (!Caption.isHidden())
            Captions.push_back(Caption.Caption().toStdString());
    }
    // This is the order of the ability list as well, where the three stand at indexes 12, 22 and
    // 31.
    EXPECT_THAT(Captions, ElementsAre("Magic Blast", "Magic Immunity", "Magic Enhancement"));
    EXPECT_EQ(Picture("Legend0.Image"), "blueAttack_jpg");
    // The tag carries the ability to the mouse handler: the hover tests change it and get the
    // other ability's rules.
    EXPECT_EQ(Get<TImage>("Legend0.Image").Tag, fsmagicblast);
    EXPECT_EQ(Get<TImage>("Legend0.Image").geometry(), QRect(8, 252, 28, 28));
    // Slot 1 has the same top as slot 0, 252, with its caption further right at 144, so the slots
    // run across before they run down.
    EXPECT_EQ(Get<TLabel>("Legend1.Caption").geometry(), QRect(144, 252, 73, 30));
}

TEST_F(FigureCard, HeroLevelShowsItsMarkersFromTheFirstRow) {
    Show("D040 L3");
    // Level 3 shows markers 1 to 3 and leaves 4 and 5 hidden.
    for (int Marker = 1; Marker <= 5; ++Marker)
        EXPECT_EQ(Shown(("HeroMarker" + std::to_string(Marker)).c_str()), Marker <= 3) << Marker;
    // The highest marker stands in the first row and the lower ones beneath it. From marker 3 at
    // 54 to marker 1 at 118 are 64 pixels over two steps, 32 for each row.
    EXPECT_EQ(Get("HeroMarker3").pos(), QPoint(302, 54));
    EXPECT_EQ(Get("HeroMarker1").pos(), QPoint(302, 118));
    EXPECT_FALSE(Shown("ImgStars")); // unique
}

TEST_F(FigureCard, AChestShowsItsTablesInsteadOfADial) {
    Show("D101 Chest");
    EXPECT_FALSE(Shown("ArcImage"));
    EXPECT_FALSE(Shown("DialRow0.Cell0.CellImage"));
    EXPECT_TRUE(Shown("Trap.Header0"));
    EXPECT_TRUE(Shown("Treasure.Header0"));
    EXPECT_EQ(Picture("ImgFigure"), "chest_jpg");
    EXPECT_EQ(Picture("ImgArrow"), "ArrowHero_jpg");
    EXPECT_EQ(Get("lblRange").pos(), QPoint(193, 10));
    // Going back to an ordinary figure proves that the chest's tables are taken away and the dial
    // returns, since one window shows both kinds in turn.
    Show("R001");
    EXPECT_FALSE(Shown("Trap.Header0"));
    EXPECT_TRUE(Shown("DialRow0.Cell0.CellImage"));
}

TEST_F(FigureCard, CastlesAndMultiBaseFiguresHaveTheirOwnExpansionIcons) {
    // A null Arc means that the arc picture is not compared for that figure. X004 shows that the
    // icon does not simply follow the number's first letter: it gets the Rebels icon, as R001
    // does.
    const struct {
        const char* Number;
        const char* Icon;
        const char* Arc;
    } Cases[] = {{"C001", "Castles_jpg", "180base_bmp"},
                 {"V001", "Multi_jpg", nullptr},
                 {"X004", "Rebels_jpg", nullptr}};
    for (const auto& Case : Cases) {
        Show(Case.Number);
        EXPECT_EQ(Picture("ImgExpansion"), Case.Icon) << Case.Number;
        if (Case.Arc) {
            EXPECT_EQ(Picture("ArcImage"), Case.Arc) << Case.Number;
            EXPECT_EQ(Get<TImage>("ArcImage").Hint(), "180 Deg Front Arc");
        }
    }
    // The loop left X004 on the card, so the castle has to be shown again before its missing range
    // is checked.
    Show("C001");
    EXPECT_FALSE(Shown("lblRange")); // range 0
    EXPECT_FALSE(Shown("ImgArrow"));
}

TEST_F(FigureCard, ViewButtonsSwitchThePartsOfAMultiBaseFigure) {
    Show("V001");
    EXPECT_TRUE(Shown("sbLeft"));
    EXPECT_TRUE(Get<TSpeedButton>("sbfront").Down());
    EXPECT_EQ(Card->ShownFigure(), Figure("V001"));

    // A click changes the chosen view at once but only queues the drawing, so the old part is
    // still the shown figure on the next line. The test has to run the event loop before V002
    // appears.
    Get<TSpeedButton>("sbLeft").click();
    EXPECT_EQ(Card->ShownFigure(), Figure("V001")); // drawn at the next idle moment
    ASSERT_TRUE(WaitUntilShown(Figure("V002")));
    EXPECT_EQ(Card->ShownFigure(), Figure("V002"));
    // Only the part has changed: photograph and number remain those of V001, although
    // ShownFigure() is now V002.
    EXPECT_EQ(Picture("ImgFigure"), "V001_jpg");
    EXPECT_EQ(Get<TLabel>("lblNumber").Caption(), "001");

    // Asking for V001 again, even with force, keeps the view the user pressed: the left button
    // stays down and its part V002 is drawn. A different figure, V005 below, puts the view back to
    // the front.
    Card->ShowFigure(Figure("V001"), true);
    EXPECT_EQ(Card->ShownFigure(), Figure("V002"));
    EXPECT_TRUE(Get<TSpeedButton>("sbLeft").Down());
    Show("V005");
    EXPECT_EQ(Card->ShownFigure(), Figure("V005"));
    EXPECT_TRUE(Get<TSpeedButton>("sbfront").Down());
}

TEST_F(FigureCard, TheSameFigureIsNotFilledAgainWithoutForce) {
    Show("R001");
    // The altered caption serves as a mark. It survives a second Show of the same figure, so
    // nothing was filled, and goes when force is true.
    Get<TLabel>("lblNumber").SetCaption("changed");
    Show("R001");
    EXPECT_EQ(Get<TLabel>("lblNumber").Caption(), "changed");
    Card->ShowFigure(Figure("R001"), true);
    EXPECT_EQ(Get<TLabel>("lblNumber").Caption(), "001");
}

TEST_F(FigureCard, NoFigureEmptiesTheCardButKeepsTheShownFigure) {
    Show("R001");
    // A null figure hides the controls and resets the title, but ShownFigure() goes on returning
    // R001. Code that asks for the shown figure therefore cannot conclude that its picture is on
    // the card.
    Card->ShowFigure(nullptr, false);
    for (const char* Name : {"ImgFigure", "ImgStars", "ImgFaction", "lblNumber", "ImgMove"})
        EXPECT_FALSE(Shown(Name)) << Name;
    EXPECT_EQ(Card->windowTitle(), "Figure Statistics");
    EXPECT_EQ(Card->ShownFigure(), Figure("R001"));
}

TEST_F(FigureCard, OfTwoQueuedFiguresOnlyTheLastIsDrawn) {
    // Filling the card sets the window's title, so the recorded titles tell which figures were
    // really drawn, even one that was replaced a moment later.
    std::vector<QString> Titles;
    QObject::connect(Card.get(), &QWidget::windowTitleChanged,
                     [&](const QString& Title) { Titles.push_back(Title); });
    Card->QueueFigure(Figure("R001"));
    // R001 has to be still waiting after 50 ms of a running loop, so that R002 takes its place in
    // the queue. If drawing came sooner, R001 would turn up among the titles.
    RunEventLoop(50);
    Card->QueueFigure(Figure("R002"));
    ASSERT_TRUE(WaitUntilShown(Figure("R002")));
    EXPECT_EQ(Card->ShownFigure(), Figure("R002"));
    for (const QString& Title : Titles)
        EXPECT_FALSE(Title.contains("(R001)")) << Title.toStdString();
}

// A card only ever drawn at once, as the saver draws its cards, adds no turn of the event loop to
// those its events make: the loop turns once for each tick of a timer, and sleeps in between.
TEST_F(FigureCard, DrawnAtOnceLeavesTheEventLoopAsleepBetweenEvents) {
    Show("R001");
    int Ticks = 0;
    int Turns = 0;
    QTimer Timer;
    QObject::connect(&Timer, &QTimer::timeout, [&] { ++Ticks; });
    // aboutToBlock is emitted each time the loop is about to sleep, so it counts the turns. Timer
    // is the context object because the dispatcher outlives this test: the connection ends with
    // Timer, which is destroyed before the counters that the lambda refers to.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &Timer, [&] { ++Turns; });
    Timer.start(25);
    RunEventLoop(500);
    ASSERT_GT(Ticks, 0);
    // A tick every 25 ms gives about 20 ticks in 500 ms, and 20 + 5 + 2 = 27 turns are then
    // allowed. A loop kept awake by idle work would turn far more often than that.
    EXPECT_LE(Turns, Ticks + Ticks / 4 + 2);
}

// A card below a current directory of the test's own, where a pics folder may spoil a figure's
// photograph.
class FigureCardWithBadPhotograph : public FigureCard {
protected:
    // The text is written under the name a photograph would have, so the card finds a file it
    // cannot decode. This must come before the figure is shown.
    void SpoilPhotograph(const std::string& Number) const {
        Folder.Write("pics/" + Number + ".jpg", "no picture");
    }

    // What the card writes to standard error while Action runs.
    static std::string ErrorsOf(const std::function<void()>& Action) {
        // One capture can be open at a time, and it is closed by fetching its text, so Action has
        // to return normally. The first-figure test therefore catches exceptions inside its
        // action.
        testing::internal::CaptureStderr();
        Action();
        return testing::internal::GetCapturedStderr();
    }

    // Folder stands before Current because Current is initialized from it, and in reverse order
    // Current goes first, while its folder is still there. The base class has already built Card
    // by then, so its first figure was drawn before the current directory changed.
    TTempFolder Folder;
    TCurrentFolder Current{Folder.Folder()};
};

// The card is filled to the end as it is without the file, the built-in photograph included;
// only then does the error go to the caller.
TEST_F(FigureCardWithBadPhotograph, CostsTheCardNothingElse) {
    SpoilPhotograph("R001");
    EXPECT_THAT([this] { Show("R001"); }, testing::ThrowsMessage<EInvalidGraphic>(testing::StrEq(
                                              "Invalid JPG picture in pics/R001.jpg")));
    // The bad file has to be gone before Plain draws R001, or Plain would throw too and there
    // would be nothing to compare with.
    std::filesystem::remove_all(Folder.PathOf("pics"));
    TformFigureStats Plain;
    Plain.ShowFigure(Figure("R001"), false);
    EXPECT_EQ(Picture("ImgFigure"), "R001_jpg");
    EXPECT_EQ(Card->windowTitle(), Plain.windowTitle());
    EXPECT_EQ(Card->size(), Plain.size());
    EXPECT_TRUE(Card->grab().toImage() == Plain.grab().toImage());
}

// A window always comes up: the error of its first figure is reported rather than raised.
TEST_F(FigureCardWithBadPhotograph, OfTheFirstFigureIsReportedAndTheWindowComesUp) {
    // The fixture's own card was made before any file was spoilt, so a second window is created
    // here to meet the bad photograph in its constructor.
    const IFigurePtr First = GetGame()->GetMasterList().FigureAt(0);
    SpoilPhotograph(First->GetNumber());
    std::unique_ptr<TformFigureStats> Created;
    const std::string Errors =
        ErrorsOf([&] { EXPECT_NO_THROW(Created = std::make_unique<TformFigureStats>()); });
    EXPECT_THAT(Errors, HasSubstr("Invalid JPG picture in pics/" + First->GetNumber() + ".jpg"));
    ASSERT_TRUE(Created);
    EXPECT_EQ(Created->ShownFigure(), First);
    // The built-in photograph takes the place of the unreadable file, so its resource name is
    // expected here.
    EXPECT_EQ(Created->findChild<TImage*>("ImgFigure")->PictureName().toStdString(),
              PictureResourceName(First->GetNumber(), First->GetKind()));
}

// Drawn at idle time, where nobody could handle the error: it is reported once, and the figure
// is not drawn again and again.
TEST_F(FigureCardWithBadPhotograph, OfAQueuedFigureIsReportedOnce) {
    SpoilPhotograph("R001");
    bool Shown = false;
    const std::string Errors = ErrorsOf([&] {
        Card->QueueFigure(Figure("R001"));
        Shown = WaitUntilShown(Figure("R001"));
        // The extra 300 ms leave time for a second drawing, which would report the error again.
        RunEventLoop(300);
    });
    EXPECT_TRUE(Shown);
    const std::string Message = "Invalid JPG picture in pics/R001.jpg";
    ASSERT_THAT(Errors, HasSubstr(Message));
    // First and last occurrence coincide when the message appears exactly once. The assertion
    // above has to come first: without the message both searches give npos and would be equal as
    // well.
    EXPECT_EQ(Errors.find(Message), Errors.rfind(Message)) << Errors;
}

class FigureCardHover : public FigureCard {
protected:
    void SetUp() override { Show("R001"); }
    // The move handler is called directly, so no real pointer or event loop is needed and its
    // effect can be checked on the next line. The position 1, 1 lies just inside the control.
    void HoverOver(QWidget& Control) const {
        TControl::ControlOf(&Control)->OnMouseMove(Control, Qt::NoModifier, 1, 1);
    }
    TMemo& Memo() const { return Get<TMemo>("RulesMemo"); }
};

TEST_F(FigureCardHover, AnAbilityCellShowsItsRulesOnceUntilThePointerLeaves) {
    QWidget& Cell = Get("Legend0.Image");
    QWidget& Caption = Get("Legend0.Caption"); // the same ability's tag
    TComboBox& Combo = Get<TComboBox>("AbilityCombo");
    HoverOver(Cell);
    EXPECT_EQ(Combo.Text(), "Magic Blast");
    // The card remembers which ability the pointer is on, so a move to another control with the
    // same tag must not overwrite the user's choice. Moving over the background, which has no
    // ability, clears that memory, and the caption then brings Magic Blast back.
    Combo.setCurrentIndex(0); // the user chose another ability meanwhile
    HoverOver(Caption);
    EXPECT_EQ(Combo.currentIndex(), 0);
    HoverOver(Get("imgBackground"));
    HoverOver(Caption);
    EXPECT_EQ(Combo.Text(), "Magic Blast");
}

TEST_F(FigureCardHover, AHiddenControlDoesNothing) {
    QWidget& Cell = Get("Legend5.Image");
    // R001 has three abilities, so slot 5 is unused. It gets a real ability's tag here so that
    // being hidden is what stops the handler; an index of -1 means that nothing is chosen.
    TControl::ControlOf(&Cell)->Tag = fsstealth;
    Cell.hide();
    HoverOver(Cell);
    EXPECT_EQ(Get<TComboBox>("AbilityCombo").currentIndex(), -1);
}

TEST_F(FigureCardHover, ASkullShowsAQuotation) {
    // An ability is chosen first, so that the skull has a choice to clear: the index goes from
    // Magic Blast's 12 back to -1.
    HoverOver(Get("Legend0.Image"));
    HoverOver(Get("DialRow5.Cell0.CellImage")); // the row of skulls
    EXPECT_EQ(Get<TComboBox>("AbilityCombo").currentIndex(), -1);
    EXPECT_EQ(Picture("imgRules"), "skull_jpg");
    // A quotation takes three lines: the text, an empty line and its source after a dash. The
    // assertion stops the test before the lines are indexed if there are fewer.
    ASSERT_EQ(Memo().Lines().size(), 3);
    EXPECT_TRUE(Memo().Lines()[1].isEmpty());
    EXPECT_TRUE(Memo().Lines()[2].startsWith(" - "));
    EXPECT_EQ(Memo().Tag, 255);
}

TEST_F(FigureCard, TheAbilityListHoldsEveryAbilityInItsOrder) {
    const TComboBox& Combo = Get<TComboBox>("AbilityCombo");
    // The count is asserted first because the loop below indexes Expected with it.
    ASSERT_EQ(Combo.count(), 39);
    const std::vector<std::string> Expected{"Charge",
                                            "Quickness",
                                            "Magic Levitation",
                                            "Flight",
                                            "Aquatic",
                                            "Stealth",
                                            "Bound",
                                            "Forced March",
                                            "Nimble",
                                            "Ram",
                                            "Healing",
                                            "Weapon Master",
                                            "Magic Blast",
                                            "Flame Lightning",
                                            "Shockwave",
                                            "Vampirism",
                                            "Magic Healing",
                                            "Venom",
                                            "Sneak Attack",
                                            "Sweep",
                                            "Battle Armor",
                                            "Pole Arm",
                                            "Magic Immunity",
                                            "Toughness",
                                            "Defend",
                                            "Regeneration",
                                            "Invulnerability",
                                            "Pierce",
                                            "Magic Freeze",
                                            "Magic Confusion",
                                            "Berserk",
                                            "Magic Enhancement",
                                            "Battle Fury",
                                            "Demoralized",
                                            "Necromancy",
                                            "Command",
                                            "Dodge",
                                            "Magic Retaliation",
                                            "Limited Invisibility"};
    for (int Index = 0; Index < Combo.count(); ++Index) {
        EXPECT_EQ(Combo.itemText(Index).toStdString(), Expected[Index]);
        // Each entry carries its ability as a value next to its text. Both are compared, because
        // code that reads the choice goes by the value, and an entry moved without its value would
        // show another ability's rules.
        EXPECT_EQ(StatNames[Combo.ItemValue(Index)], Expected[Index]);
    }
}

TEST_F(FigureCardHover, ChoosingAnAbilityShowsItsRulesInTheChosenEdition) {
    HoverOver(Get("Legend0.Image"));
    TControl::ControlOf(&Get("Legend0.Image"))->Tag = fsstealth;
    // Leaving for the background makes the card forget Magic Blast, so the next move over the same
    // control reads the new tag.
    HoverOver(Get("imgBackground"));
    HoverOver(Get("Legend0.Image"));
    // The tables of rules begin with the first ability, so an ability's constant has to be reduced
    // by FirstAbility before it is used as an index.
    const int Stealth = fsstealth - FirstAbility;
    EXPECT_EQ(Picture("imgRules"), "blackmove_jpg");
    EXPECT_THAT(Memo().Lines(), ElementsAre(QString::fromLatin1(RulesRebels[Stealth].data())));
    EXPECT_EQ(Memo().Tag, 10);
    // Changing the edition replaces the rules of the ability already chosen, at once and without
    // another move; its picture stays the same.
    Get<TSpeedButton>("SBDungeons").click();
    EXPECT_THAT(Memo().Lines(), ElementsAre(QString::fromLatin1(RulesDungeons[Stealth].data())));
    EXPECT_EQ(Picture("imgRules"), "blackmove_jpg");
}

// The colour behind an item's text and the colour of its text, read from a drawing of it.
struct TDrawnItem {
    QColor Background;
    bool WhiteText;
};

TDrawnItem DrawItem(TFigStats Ability, bool Selected) {
    QImage Canvas(200, 16, QImage::Format_RGB32);
    // Magenta is none of the expected backgrounds, so a pixel left unpainted fails the comparison.
    // The black pen likewise makes sure that white text comes from the drawing function and not
    // from the painter it was given.
    Canvas.fill(Qt::magenta);
    QPainter Painter(&Canvas);
    Painter.setPen(Qt::black);
    DrawAbilityItem(Painter, Canvas.rect(), Ability, "WWWWWWWW", Selected);
    Painter.end();
    // Columns 20 to 99 hold the text, to the right of the bitmap. The limit of 240 keeps pale
    // backgrounds from counting as white: lightness is the mean of the largest and smallest
    // component, so (194, 253, 193) gives 223.
    bool White = false;
    for (int Y = 0; Y < 16; ++Y)
        for (int X = 20; X < 100; ++X)
            White = White || Canvas.pixelColor(X, Y).lightness() > 240;
    // The background is read at the right edge, halfway down, where neither bitmap nor text
    // reaches.
    return {Canvas.pixelColor(199, 8), White};
}

TEST(AbilityListItem, IsDrawnInItsAbilitysColours) {
    // Stealth is drawn unselected and Necromancy selected, and both expect the same grey with
    // white text: selecting an item does not change its colours. The bitmap's name starts with the
    // colour of the ability.
    const struct {
        TFigStats Ability;
        bool Selected;
        QColor Background;
        bool WhiteText;
        const char* Bitmap;
    } Cases[] = {
        {fsstealth, false, QColor(128, 128, 128), true, "blackboot"},
        {fshealing, false, QColor(194, 253, 193), false, "greensword"},
        {fsVenom, false, QColor(253, 186, 176), false, "redswordcircle"},
        {fsbattlefury, true, QColor(253, 222, 166), false, "orangestar"},
        {fsnecromancy, true, QColor(128, 128, 128), true, "blackstar"},
    };
    for (const auto& Case : Cases) {
        const TDrawnItem Drawn = DrawItem(Case.Ability, Case.Selected);
        EXPECT_EQ(Drawn.Background, Case.Background) << Case.Ability;
        EXPECT_EQ(Drawn.WhiteText, Case.WhiteText) << Case.Ability;
        EXPECT_EQ(AbilityBitmapName(Case.Ability), Case.Bitmap);
    }
}

// The saver sizes its cards by the largest card alone, T102's: no figure's card is larger.
TEST_F(FigureCard, NoFiguresCardAloneIsLargerThanTheLargestCard) {
    Card->ShowCardAlone();
    const TFigListMaster& Master = GetGame()->GetMasterList();
    QSize Largest;
    for (int Index = Master.LowIndex(); Index <= Master.HighIndex(); ++Index) {
        Card->ShowFigure(Master.FigureAt(Index), true);
        // expandedTo takes the larger width and the larger height separately. Comparing for
        // equality at the end also catches a constant that has become too large, not just one that
        // is too small.
        Largest = Largest.expandedTo(Card->size());
    }
    EXPECT_EQ(Largest, TformFigureStats::LargestCardAlone);
}

// With its tips the card shows whole, without a scroll bar, below it or beside it: no figure's
// card is larger than the largest, by which the saver sizes its cards then.
TEST_F(FigureCard, NoFiguresCardWithTipsIsLargerThanTheLargestWithTips) {
    using TLayout = TformFigureStats::TLayout;
    // Each layout is paired with the size constant that belongs to it, since tips beside the card
    // widen it where tips below make it higher.
    for (const auto& [Layout, Want] :
         {std::pair{TLayout::CardAlone, TformFigureStats::LargestCardWithTips},
          std::pair{TLayout::CardWithTipsBeside, TformFigureStats::LargestCardWithTipsBeside}}) {
        TformFigureStats WithTips(nullptr, Layout, true);
        const TFigListMaster& Master = GetGame()->GetMasterList();
        QSize Largest;
        for (int Index = Master.LowIndex(); Index <= Master.HighIndex(); ++Index) {
            WithTips.ShowFigure(Master.FigureAt(Index), true);
            // The window is fitted again after every figure, because the height needed depends on
            // the figure just filled in.
            WithTips.ShowWholeCard();
            // The window is not open, so isVisible() would be false in any case; isVisibleTo asks
            // whether the scroll bar would show if the window did.
            EXPECT_FALSE(WithTips.findChild<QWidget*>("ScrollBar1")->isVisibleTo(&WithTips))
                << Index;
            EXPECT_EQ(WithTips.pnFigureStats().height(), WithTips.height()) << Index;
            Largest = Largest.expandedTo(WithTips.size());
        }
        EXPECT_EQ(Largest, Want);
    }
}

// The card as a picture: at 1 without its caption exactly the window as it shows; at any scale
// the window's size times the scale, rounded up, with the caption strip above when asked for.
TEST_F(FigureCard, IsDrawnAsAPictureAtAnyScale) {
    Card->ShowCardAlone();
    Card->show();
    Show("R001");
    // Pending layout and paint events are handled first, so that the grabbed window is in its
    // final state.
    QCoreApplication::processEvents();
    // QImage counts images of different formats as unequal, so the grab is converted to the format
    // of the drawn picture.
    EXPECT_EQ(DrawCardPicture(*Card, 1, false),
              Card->grab().toImage().convertToFormat(QImage::Format_RGB32));
    // The caption strip adds 22 pixels to the height before scaling. At 0.32 a card 506 wide gives
    // 161.92, so the picture is 162 pixels wide.
    const QSize Captioned = Card->size() + QSize(0, 22);
    for (const double Scale : {0.32, 1.0, 1.5, 2.0}) {
        const QImage Picture = DrawCardPicture(*Card, Scale, true);
        EXPECT_EQ(Picture.size(), QSize(std::ceil(Captioned.width() * Scale),
                                        std::ceil(Captioned.height() * Scale)))
            << Scale;
        EXPECT_EQ(Picture.devicePixelRatio(), Scale);
        // The strip's leather along its top.
        EXPECT_EQ(Picture.pixel(Picture.width() - 2, 1), qRgb(92, 56, 34)) << Scale;
    }
}

using FigureCardPreferences = WithTheMasterData;

// A stored width beyond the window is cut to what it leaves beside the splitter. The card alone,
// as the saver shows it, keeps its design width whatever the panel's: a wide stored panel once
// squeezed the card, and one as wide as the window left the saver black.
TEST_F(FigureCardPreferences, TheStatisticsPanelWidthComesFromThePreferences) {
    // No value and an unreadable one both give the design width of 137, a negative one gives 0,
    // and 643 is the most the window has room for, so 700 and the largest int are cut to it.
    const struct {
        const char* Stored;
        int Width;
    } Cases[] = {{"", 137},    {"wide", 137}, {"200", 200},       {"-40", 0},
                 {"643", 643}, {"700", 643},  {"2147483647", 643}};
    for (const auto& Case : Cases) {
        // The width is read while the window is built, so it is stored before each new card.
        Config()->SetValue("formFigureStats", "PNSTATSWIDTH", Case.Stored);
        TformFigureStats Card;
        EXPECT_EQ(Card.findChild<QWidget*>("pnStats")->width(), Case.Width) << Case.Stored;
        Card.ShowCardAlone();
        EXPECT_EQ(Card.width(), 506) << Case.Stored;
        EXPECT_EQ(Card.findChild<QWidget*>("Panel1")->width(), 506) << Case.Stored;
    }
}

// A window made with the card alone, as the saver makes its card, has no statistics panel at all
// and draws every card as one whose panel went.
TEST_F(FigureCardPreferences, ACardMadeAloneIsTheCardShownAlone) {
    Config()->SetValue("formFigureStats", "PNSTATSWIDTH", "200");
    TformFigureStats Alone(nullptr, TformFigureStats::TLayout::CardAlone);
    TformFigureStats Shown;
    Shown.ShowCardAlone();
    // The panel and the grid inside it must be gone from the widget tree, not merely hidden, for
    // the window made alone as well as for the one changed afterwards.
    for (const TformFigureStats* Card : {&Alone, &Shown}) {
        EXPECT_EQ(Card->findChild<QWidget*>("pnStats"), nullptr);
        EXPECT_EQ(Card->findChild<QWidget*>("sgStats"), nullptr);
    }
    const TFigListMaster& Master = GetGame()->GetMasterList();
    // An ordinary figure, the one with the largest card, and a castle without a range cover quite
    // different layouts.
    for (const char* Number : {"R001", "T102", "C001"}) {
        for (TformFigureStats* Card : {&Alone, &Shown})
            Card->ShowFigure(Master.FindByNumber(Number), true);
        EXPECT_EQ(DrawCardPicture(Alone, 1, true), DrawCardPicture(Shown, 1, true)) << Number;
    }
}

// Preferences that can no longer be read when the card goes (released, and the file spoilt since)
// are reported; an error leaving the destructor would end the program.
TEST_F(FigureCardPreferences, AnErrorReadingThemAsTheCardGoesIsReported) {
    TTempFolder Folder;
    const TCurrentFolder Current(Folder.Folder());
    auto Card = std::make_unique<TformFigureStats>();
    // The order counts: the card is built while the preferences can be read, then they are
    // released, and the empty file is written before the card goes. The destructor's next use of
    // the preferences has to read that file and fails.
    ReleaseConfig([](const std::string&) {});
    Folder.Write("config.xml", "");
    testing::internal::CaptureStderr();
    Card.reset();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("config.xml: Invalid XML: the file holds no element"));
}

} // namespace
