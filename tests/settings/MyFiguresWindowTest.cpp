#include "settings/MyFiguresWindow.h"

#include "card/formFigureStatsDef.h"
#include "data/ConfigDef.h"
#include "data/Game.h"
#include "data/PlayerFolders.h"
#include "resources/EmbeddedMasterData.h"
#include "tests/data/TempFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;

// Answers the boxes the window shows, one answer each in the order given: the button of that
// text is clicked. A box that comes with no answer left is recorded and cancelled.
class TBoxAnswers {
public:
    explicit TBoxAnswers(std::vector<QString> Answers) : FAnswers(Answers.begin(), Answers.end()) {
        QObject::connect(&FTimer, &QTimer::timeout, [this] { AnswerShownBox(); });
        FTimer.start(20);
    }

    // The texts of the boxes answered.
    const std::vector<std::string>& Texts() const { return FTexts; }
    bool AllGiven() const { return FAnswers.empty(); }
    const std::vector<std::string>& Unexpected() const { return FUnexpected; }

private:
    void AnswerShownBox() {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!Box)
            return;
        if (FAnswers.empty()) {
            FUnexpected.push_back(Box->text().toStdString());
            Box->reject();
            return;
        }
        FTexts.push_back(Box->text().toStdString());
        const QString Answer = FAnswers.front();
        FAnswers.pop_front();
        for (QAbstractButton* Button : Box->buttons())
            if (Button->text().remove('&') == Answer) {
                Button->click();
                return;
            }
        ADD_FAILURE() << "no button " << Answer.toStdString();
        Box->reject();
    }

    std::deque<QString> FAnswers;
    std::vector<std::string> FTexts;
    std::vector<std::string> FUnexpected;
    QTimer FTimer;
};

// Runs the event loop until Holds holds, for five seconds at most: the card draws a figure once
// the loop has been idle a moment.
void RunUntil(const std::function<bool()>& Holds) {
    QEventLoop Loop;
    QTimer Look;
    QObject::connect(&Look, &QTimer::timeout, [&] {
        if (Holds())
            Loop.quit();
    });
    Look.start(50);
    QTimer::singleShot(5000, &Loop, &QEventLoop::quit);
    Loop.exec();
}

// The window on the master data the program carries, with the lists in a folder of the test's own
// that has no Inventories folder yet.
class MyFiguresWindow : public testing::Test {
protected:
    void SetUp() override {
        SetPlayerFolders({.Settings = {Folder.Folder()}, .Lists = Folder.PathOf("lists/")});
        UseEmbeddedMasterData();
        ResetGame();
    }
    void TearDown() override {
        ResetGame();
        ReleaseConfig([](const std::string&) {});
        SetPlayerFolders({});
    }

    std::string InventoryPath() const { return Folder.PathOf("lists/Inventories/myinventory.xml"); }
    std::string Inventory() const { return Folder.Read("lists/Inventories/myinventory.xml"); }
    void WriteInventory(const std::string& Text) const {
        Folder.Write("lists/Inventories/myinventory.xml", Text);
    }

    // Sets the count of the figure numbered Number as a player does: searches for it, which
    // chooses it, and sets the count beside the table.
    static void SetCount(TMyFiguresWindow& Window, const QString& Number, int Count) {
        Window.findChild<QLineEdit*>("Search")->setText(Number);
        Window.findChild<QSpinBox*>("Count")->setValue(Count);
    }
    static QPushButton* SaveButton(TMyFiguresWindow& Window) {
        return Window.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);
    }

    TTempFolder Folder;
};

TEST_F(MyFiguresWindow, SaveWritesTheCountsAndMakesTheInventoriesFolder) {
    const TBoxAnswers NoBox({});
    TMyFiguresWindow Window;
    EXPECT_FALSE(SaveButton(Window)->isEnabled());
    SetCount(Window, "R001", 2);
    SetCount(Window, "L019", 1);
    EXPECT_TRUE(Window.isWindowModified());
    ASSERT_TRUE(SaveButton(Window)->isEnabled());

    SaveButton(Window)->click();

    EXPECT_EQ(Inventory(), "<army>\r\n"
                           "  <figure count=\"1\" id=\"L019\"/>\r\n"
                           "  <figure count=\"2\" id=\"R001\"/>\r\n"
                           "</army>\r\n");
    EXPECT_FALSE(SaveButton(Window)->isEnabled());
    EXPECT_FALSE(Window.isWindowModified());
    EXPECT_THAT(NoBox.Unexpected(), testing::IsEmpty());
}

// How a player answers the question when closing with counts not saved, and what follows.
struct TCloseCase {
    const char* Answer;
    bool Closes;
    bool Writes;
};

void PrintTo(const TCloseCase& Case, std::ostream* Out) {
    *Out << Case.Answer;
}

class MyFiguresWindowClose : public MyFiguresWindow,
                             public testing::WithParamInterface<TCloseCase> {};

TEST_P(MyFiguresWindowClose, AsksWhatBecomesOfTheChanges) {
    TMyFiguresWindow Window;
    Window.show();
    SetCount(Window, "R001", 3);
    const TBoxAnswers Answers({GetParam().Answer});

    Window.reject();

    EXPECT_TRUE(Answers.AllGiven());
    EXPECT_EQ(Window.isVisible(), !GetParam().Closes);
    EXPECT_EQ(Folder.Exists("lists/Inventories/myinventory.xml"), GetParam().Writes);
}

INSTANTIATE_TEST_SUITE_P(Answers, MyFiguresWindowClose,
                         testing::Values(TCloseCase{"Save", true, true},
                                         TCloseCase{"Discard", true, false},
                                         TCloseCase{"Cancel", false, false}),
                         [](const testing::TestParamInfo<TCloseCase>& Info) {
                             return std::string(Info.param.Answer);
                         });

TEST_F(MyFiguresWindow, ClosesWithoutAskingWhenNothingChanged) {
    TMyFiguresWindow Window;
    Window.show();
    SetCount(Window, "R001", 3);
    SetCount(Window, "R001", 0);
    const TBoxAnswers Answers({});
    Window.reject();
    EXPECT_THAT(Answers.Unexpected(), testing::IsEmpty());
    EXPECT_FALSE(Window.isVisible());
}

// An inventory that cannot be read is named, and only the player's word replaces it.
TEST_F(MyFiguresWindow, KeepsAnUnreadableInventoryUntilThePlayerReplacesIt) {
    const std::string Unreadable = "<army><figure count=\"2\" id=\"R001\"></army>";
    WriteInventory(Unreadable);
    testing::internal::CaptureStderr();
    TMyFiguresWindow Window;
    const std::string Reported = testing::internal::GetCapturedStderr();
    EXPECT_THAT(Reported, HasSubstr(InventoryPath() + ": Invalid XML at line 1"));
    EXPECT_THAT(Reported, HasSubstr("Save asks before it replaces the file"));

    Window.findChild<QLineEdit*>("Search")->setText("R001");
    EXPECT_EQ(Window.findChild<QSpinBox*>("Count")->value(), 0);
    SetCount(Window, "R002", 1);
    {
        const TBoxAnswers Answers({"Cancel"});
        EXPECT_FALSE(Window.Save());
        ASSERT_EQ(Answers.Texts().size(), 1u);
        EXPECT_THAT(Answers.Texts()[0], HasSubstr(InventoryPath() + ": Invalid XML"));
    }
    EXPECT_EQ(Inventory(), Unreadable);
    EXPECT_TRUE(Window.isWindowModified());
    {
        const TBoxAnswers Answers({"Replace"});
        EXPECT_TRUE(Window.Save());
        EXPECT_TRUE(Answers.AllGiven());
    }
    EXPECT_EQ(Inventory(), "<army>\r\n  <figure count=\"1\" id=\"R002\"/>\r\n</army>\r\n");
    // Replaced once, the file is the inventory's again.
    SetCount(Window, "R002", 2);
    const TBoxAnswers Answers({});
    EXPECT_TRUE(Window.Save());
    EXPECT_THAT(Answers.Unexpected(), testing::IsEmpty());
}

// The card of the chosen figure is part of the window, statistics and abilities reference
// beside it and its title above; it follows the choice once the choice rests.
TEST_F(MyFiguresWindow, ShowsTheChosenFiguresCardInTheWindow) {
    TMyFiguresWindow Window;
    Window.show();
    auto* Card = Window.findChild<TformFigureStats*>();
    ASSERT_NE(Card, nullptr);
    EXPECT_EQ(Card->window(), &Window);
    EXPECT_TRUE(Card->findChild<QWidget*>("pnStats")->isVisible());

    Window.findChild<QLineEdit*>("Search")->setText("wagon");
    const auto Shows = [Card](const std::string& Number) {
        return Card->ShownFigure() && Card->ShownFigure()->GetNumber() == Number;
    };
    RunUntil([&] { return Shows("V001"); });
    EXPECT_TRUE(Shows("V001"));
    EXPECT_TRUE(Card->findChild<QWidget*>("sbLeft")->isVisible()) << "no view buttons";
    const QString Title = Window.findChild<QLabel*>("CardTitle")->text();
    EXPECT_EQ(Title, Card->windowTitle());
    EXPECT_TRUE(Title.endsWith("(V001)")) << Title.toStdString();
}

} // namespace
