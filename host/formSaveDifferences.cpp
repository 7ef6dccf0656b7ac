/*
 * Asks in a modal dialog whether a changed figure list should be written to its file, and writes
 * it when the user agrees. InstallSaveDifferencesDialog registers a callback that builds a new
 * dialog for each question, fills it through SetDifferences and blocks in exec until it is
 * answered. SetDifferences must run before Save can be clicked, because it sets the list pointer
 * that the button uses. The callback returns nothing, so the answer shows only in whether the list
 * was saved.
 */
#include "host/formSaveDifferences.h"

#include "data/FigureListDef.h"
#include "data/SaveDifferences.h"
#include "platform/controls/FormFont.h"
#include "platform/system/AnsiString.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>
#include <filesystem>

namespace {

// The places below are measured for this size, and resizeEvent works from the difference to it, so
// they have to change together.
const QSize DesignSize(328, 301);
const QRect ListPlace(8, 30, 309, 227);
const QPoint SavePlace(158, 267);
const QPoint DiscardPlace(242, 267);
const QSize ButtonSize(75, 25);
const int ItemHeight = 13;

QPushButton* AddButton(QWidget* Parent, const char* Name, const QString& Caption,
                       const QPoint& Place) {
    auto* Button = new QPushButton(Caption, Parent);
    Button->setObjectName(Name);
    Button->setGeometry(QRect(Place, ButtonSize));
    return Button;
}

} // namespace

TformDoSaveDiffs::TformDoSaveDiffs(QWidget* Parent) : QDialog(Parent) {
    setWindowTitle("Save Differences?");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(FormFont(11));
    setFixedSize(DesignSize);

    // The text ends in a space because SetDifferences appends the list's name and a question mark
    // to it.
    lblQuery = new QLabel("Do you want to save these changes to ", this);
    lblQuery->setObjectName("lblQuery");
    lblQuery->setGeometry(8, 11, 186, 13);

    lbMain = new QListWidget(this);
    lbMain->setObjectName("lbMain");
    lbMain->setGeometry(ListPlace);

    btSave = AddButton(this, "btSave", "&Save", SavePlace);
    btSave->setDefault(true);
    connect(btSave, &QPushButton::clicked, this, &TformDoSaveDiffs::btSaveClick);
    // Escape reaches the same end through QDialog::reject.
    Button2 = AddButton(this, "Button2", "&Discard", DiscardPlace);
    connect(Button2, &QPushButton::clicked, this, &TformDoSaveDiffs::Button2Click);

    // Needs the fixed size set above. On a 1920x1080 screen at the origin the centres are (959,
    // 539) and (163, 150), so the dialog goes to (796, 389).
    move(QGuiApplication::primaryScreen()->geometry().center() - rect().center());
}

// Meant for one call per dialog, since the caption is extended and not replaced. A FileName of
// "lists/army.txt" adds "army?". List is kept by address and must outlive the dialog, while the
// texts of Lines are copied into the items.
void TformDoSaveDiffs::SetDifferences(TFigList& List, const std::string& FileName,
                                      const IStringList& Lines) {
    const std::string ListName = std::filesystem::path(FileName).stem().string();
    lblQuery->setText(lblQuery->text() + FromAnsi(ListName) + "?");
    // The label grows with its caption, as a label sized to its text does.
    lblQuery->resize(std::max(lblQuery->width(), lblQuery->sizeHint().width()), lblQuery->height());
    FList = &List;
    lbMain->clear();
    for (int Index = 0; Index < Lines.GetCount(); ++Index) {
        auto* Item = new QListWidgetItem(FromAnsi(Lines.GetString(Index)), lbMain);
        Item->setSizeHint({lbMain->fontMetrics().horizontalAdvance(Item->text()), ItemHeight});
    }
}

void TformDoSaveDiffs::resizeEvent(QResizeEvent* Event) {
    // At the design size this is zero and everything keeps its place. At 348x311 it is 20x10: the
    // list becomes 329x237 and Save moves to (178, 277).
    const QSize Growth = Event->size() - DesignSize;
    const QPoint Shift(Growth.width(), Growth.height());
    lbMain->setGeometry(QRect(ListPlace.topLeft(), ListPlace.size() + Growth));
    btSave->move(SavePlace + Shift);
    Button2->move(DiscardPlace + Shift);
    QDialog::resizeEvent(Event);
}

// A list that cannot be written keeps the dialog open, so the user can still discard.
void TformDoSaveDiffs::btSaveClick() {
    // An exception from Save leaves the method here, before accept can close the dialog.
    FList->Save();
    accept();
}

void TformDoSaveDiffs::Button2Click() {
    reject();
}

void InstallSaveDifferencesDialog() {
    SetSaveDifferencesPrompt(
        [](TFigList& List, const std::string& FileName, const IStringList& Lines) {
            TformDoSaveDiffs Form;
            Form.SetDifferences(List, FileName, Lines);
            Form.exec();
        });
}
