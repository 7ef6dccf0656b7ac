/*
 * Drives the save-differences dialog without a user and checks its layout, its texts and what each
 * way of closing it does to the list's file. The fixture's list has one pending figure and no file
 * yet, so whether that file exists, and its text, show if a save took place. Because exec blocks,
 * a test posts a zero-delay timer first, and its click or key press arrives once the modal loop
 * runs. The last test reaches the dialog through the installed prompt, which the fixture removes
 * again.
 */
#include "host/formSaveDifferences.h"

#include "data/FigListMaster.h"
#include "data/FigureListDef.h"
#include "data/SaveDifferences.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>
#include <string>

namespace {

std::filesystem::path NewTempFolder() {
    std::string Template = (std::filesystem::temp_directory_path() / "tvr-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so Template holds the real folder name afterwards.
    if (::mkdtemp(Template.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    return Template;
}

// A list of one figure with a pending change, in its own temporary folder.
class SaveDiffs : public testing::Test {
protected:
    SaveDiffs() {
        List.AddQuantity("R001", 2);
        // These lines are written by hand and do not match the list's own change, so the tests
        // that pass them in show that the dialog displays what it is given.
        Lines->Add("  2 Weak Guild Lorekeeper");
        Lines->Add(" -1 Tough Gatehouse");
    }
    ~SaveDiffs() override {
        // The prompt is set outside the fixture, so it is cleared here to keep it from reaching a
        // later test.
        SetSaveDifferencesPrompt(nullptr);
        std::filesystem::remove_all(FolderPath);
    }
    std::string ListFile() const { return (FolderPath / "Orcs.xml").string(); }
    // A file that does not exist gives an empty string. Binary mode keeps the CR LF line ends that
    // the tests compare.
    std::string FileText() const {
        std::ifstream In(ListFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(In), {});
    }

    TFigListMaster Master{R"(<master><fig num="R001" name="Guild Lorekeeper"/></master>)"};
    // Must stay above List: members are built in declaration order, and List's initializer reads
    // this path.
    std::filesystem::path FolderPath = NewTempFolder();
    TFigList List{(FolderPath / "Orcs.xml").string()};
    IStringListPtr Lines = NewStringList();
    TformDoSaveDiffs Form;
};

TEST_F(SaveDiffs, IsTheFixedQuestionWindow) {
    EXPECT_EQ(Form.windowTitle(), "Save Differences?");
    EXPECT_EQ(Form.size(), QSize(328, 301));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    EXPECT_EQ(Form.minimumSize(), Form.maximumSize());
    EXPECT_EQ(Form.font().pixelSize(), 11);
    EXPECT_FALSE(Form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(Form.windowFlags() & Qt::WindowSystemMenuHint);
    const struct {
        QWidget* Control;
        const char* Name;
        QRect Place;
    } Controls[] = {{Form.lblQuery, "lblQuery", {8, 11, 186, 13}},
                    {Form.lbMain, "lbMain", {8, 30, 309, 227}},
                    {Form.btSave, "btSave", {158, 267, 75, 25}},
                    {Form.Button2, "Button2", {242, 267, 75, 25}}};
    for (const auto& Want : Controls) {
        EXPECT_EQ(Want.Control->objectName(), Want.Name);
        EXPECT_EQ(Want.Control->geometry(), Want.Place) << Want.Name;
    }
    EXPECT_EQ(Form.btSave->text(), "&Save");
    EXPECT_TRUE(Form.btSave->isDefault());
    EXPECT_EQ(Form.Button2->text(), "&Discard");
}

TEST_F(SaveDiffs, AsksAboutTheListByItsNameAndShowsTheChanges) {
    Form.SetDifferences(List, ListFile(), *Lines);
    EXPECT_EQ(Form.lblQuery->text(), "Do you want to save these changes to Orcs?");
    // The question grows with the list's name, so the label has to be at least as wide as its text
    // needs.
    EXPECT_GE(Form.lblQuery->width(), Form.lblQuery->sizeHint().width());
    ASSERT_EQ(Form.lbMain->count(), 2);
    EXPECT_EQ(Form.lbMain->item(0)->text(), "  2 Weak Guild Lorekeeper");
    EXPECT_EQ(Form.lbMain->item(1)->text(), " -1 Tough Gatehouse");
    Form.show();
    EXPECT_EQ(Form.lbMain->visualItemRect(Form.lbMain->item(1)).height(), 13);
}

TEST_F(SaveDiffs, ListAndButtonsFollowTheirAnchors) {
    Form.show();
    // The window grows by 100 x 50 from 328 x 301. The list takes that up in size (309 + 100 =
    // 409, 227 + 50 = 277), the buttons move by it (158 + 100 = 258, 267 + 50 = 317), and the
    // label stays.
    Form.setFixedSize(428, 351);
    EXPECT_EQ(Form.lbMain->geometry(), QRect(8, 30, 409, 277));
    EXPECT_EQ(Form.btSave->pos(), QPoint(258, 317));
    EXPECT_EQ(Form.Button2->pos(), QPoint(342, 317));
    EXPECT_EQ(Form.lblQuery->pos(), QPoint(8, 11));
}

TEST_F(SaveDiffs, SaveWritesTheListAndCloses) {
    Form.SetDifferences(List, ListFile(), *Lines);
    QTimer::singleShot(0, &Form, [this] { Form.btSave->click(); });
    EXPECT_EQ(Form.exec(), QDialog::Accepted);
    EXPECT_EQ(FileText(), "<army>\r\n  <figure count=\"2\" id=\"R001\"/>\r\n</army>\r\n");
}

TEST_F(SaveDiffs, DiscardAndEscapeCloseWithoutSaving) {
    Form.SetDifferences(List, ListFile(), *Lines);
    QTimer::singleShot(0, &Form, [this] { Form.Button2->click(); });
    EXPECT_EQ(Form.exec(), QDialog::Rejected);
    // The same form runs a second time, so the file check at the end covers both ways out.
    QTimer::singleShot(0, &Form, [this] {
        QKeyEvent Escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&Form, &Escape);
    });
    EXPECT_EQ(Form.exec(), QDialog::Rejected);
    EXPECT_FALSE(std::filesystem::exists(ListFile()));
}

// The installed dialog is the question a list asks before it loads another file.
TEST_F(SaveDiffs, InstalledDialogAsksWhenAListLoadsAnotherFile) {
    InstallSaveDifferencesDialog();
    QTimer::singleShot(0, [] {
        // Load creates this dialog itself, so the test can only find it as the active modal
        // widget.
        auto* Asking = qobject_cast<TformDoSaveDiffs*>(QApplication::activeModalWidget());
        ASSERT_NE(Asking, nullptr);
        EXPECT_EQ(Asking->lbMain->item(0)->text(), "  2 Unique Guild Lorekeeper");
        Asking->btSave->click();
    });
    List.Load((FolderPath / "Elves.xml").string());
    // The pending change goes to the list's former file, Orcs.xml, not to the one being loaded.
    EXPECT_EQ(FileText(), "<army>\r\n  <figure count=\"2\" id=\"R001\"/>\r\n</army>\r\n");
}

} // namespace
