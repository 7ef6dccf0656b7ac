/*
 * Checks the screen saver's information window: its frame, the place and text of its controls, and
 * how it closes. Controls are reached either through the form's public fields or by object name
 * through the fixture's lookup. Modal runs block the test, so the action that ends them is queued
 * before the dialog opens. The remaining checks read the form without showing it.
 */
#include "host/ssSetup.h"

#include "host/ProductInfo.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class CfgForm : public testing::Test {
protected:
    // The form's control Name; null when it has none of that type.
    template <typename T> const T* Control(const char* Name) const {
        // The search goes by object name and type through nested children too, so a renamed
        // control comes back as null and callers assert on the result before using it.
        return Form.findChild<T*>(Name);
    }

    // Runs the dialog modally and lets Close end it once the loop runs.
    int ShowModalThen(const std::function<void()>& Close) {
        // Has to be queued before ShowModal, which returns only when the dialog has ended. With
        // Form as its context, the callback is dropped if the form is destroyed first.
        QTimer::singleShot(0, &Form, Close);
        return Form.ShowModal();
    }

    TCfgForm Form;
};

TEST_F(CfgForm, IsTheFixedInformationWindow) {
    EXPECT_EQ(Form.windowTitle(), "Tavro Screen Saver 1.0");
    EXPECT_EQ(Form.size(), QSize(431, 190));
    EXPECT_EQ(Form.minimumSize(), Form.maximumSize());
    EXPECT_EQ(Form.font().pixelSize(), 11);
    EXPECT_TRUE(Form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(Form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(Form.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(CfgForm, LabelsSayTheirTextsWhereTheyBelong) {
    const struct {
        const char* Name;
        QPoint Position;
        QString Text;
    } Labels[] = {{"Label1", {253, 90}, "Love Runeveil?  We do!"},
                  {"Label2", {270, 114}, "For free updates visit:"},
                  {"Label5", {251, 132}, ProductWebAddress}};
    for (const auto& Want : Labels) {
        const QLabel* Label = Control<QLabel>(Want.Name);
        // Stops the test here, since the next lines dereference the label.
        ASSERT_NE(Label, nullptr) << Want.Name;
        EXPECT_EQ(Label->pos(), Want.Position) << Want.Name;
        EXPECT_EQ(Label->text(), Want.Text) << Want.Name;
    }
}

TEST_F(CfgForm, WebAddressLooksLikeALink) {
    const QLabel& Link = *Form.Label5;
    EXPECT_EQ(Link.geometry(), QRect(251, 132, 134, 13));
    EXPECT_EQ(Link.palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_TRUE(Link.font().bold());
    EXPECT_TRUE(Link.font().underline());
    EXPECT_EQ(Link.font().pixelSize(), 12);
    EXPECT_EQ(Link.cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(CfgForm, MemosHoldTheNoticeAndTheUninstallNote) {
    const QTextEdit* Notice = Control<QTextEdit>("Memo2");
    ASSERT_NE(Notice, nullptr);
    EXPECT_EQ(Notice->geometry(), QRect(8, 8, 192, 170));
    // Each paragraph of the document is one block, so this counts the notice's lines, empty ones
    // included.
    EXPECT_EQ(Notice->document()->blockCount(), 13);
    EXPECT_FALSE(Notice->isReadOnly());

    const QTextEdit* Note = Control<QTextEdit>("Memo1");
    ASSERT_NE(Note, nullptr);
    EXPECT_EQ(Note->geometry(), QRect(221, 9, 198, 66));
    // The blanks before some of the line ends are part of the expected text.
    EXPECT_EQ(Note->toPlainText(), "To keep this screen saver as simple as \n"
                                   "possible, no configuration file is used.\n"
                                   "\n"
                                   "To uninstall, simply remove tvrsaver.scr \n"
                                   "from your windows directory");
    // Alignment belongs to each block, so one line could differ from the rest and all are checked.
    // The mask leaves out the vertical alignment bits.
    for (QTextBlock Line = Note->document()->begin(); Line.isValid(); Line = Line.next())
        EXPECT_EQ(Line.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

// The layout was measured in faces of Arial's width; in the form's fonts every label and every
// memo line keeps inside its control.
TEST_F(CfgForm, EveryTextFitsItsControl) {
    for (const QLabel* Label : Form.findChildren<QLabel*>())
        EXPECT_LE(QFontMetrics(Label->font()).horizontalAdvance(Label->text()), Label->width())
            << Label->objectName().toStdString();
    // A memo's frame takes up part of its width, so lines are measured against the contents
    // rectangle. Each block is measured unwrapped: a wider one would not fit on a single line.
    for (const QTextEdit* Memo : Form.findChildren<QTextEdit*>()) {
        const QFontMetrics Metrics(Memo->font());
        for (QTextBlock Line = Memo->document()->begin(); Line.isValid(); Line = Line.next())
            EXPECT_LE(Metrics.horizontalAdvance(Line.text()), Memo->contentsRect().width())
                << Line.text().toStdString();
    }
}

TEST_F(CfgForm, OkIsTheDefaultButton) {
    EXPECT_EQ(Form.btnOk->text(), "Ok");
    EXPECT_EQ(Form.btnOk->geometry(), QRect(283, 158, 75, 20));
    EXPECT_TRUE(Form.btnOk->isDefault());
}

TEST_F(CfgForm, OnlyTheButtonEndsTheModalDialogWithOk) {
    // The form is only hidden when a modal run ends, so the same object can be run again below
    // with the other way of closing.
    EXPECT_EQ(ShowModalThen([this] { Form.btnOk->click(); }), QDialog::Accepted);
    EXPECT_FALSE(Form.isVisible());
    EXPECT_EQ(ShowModalThen([this] { Form.close(); }), QDialog::Rejected);
    EXPECT_FALSE(Form.isVisible());
}

TEST_F(CfgForm, OkClosesTheDialogShownAsMainWindow) {
    Form.show();
    // After a plain show there is no modal loop to end, so the click itself has to hide the
    // window.
    Form.btnOk->click();
    EXPECT_FALSE(Form.isVisible());
}

} // namespace
