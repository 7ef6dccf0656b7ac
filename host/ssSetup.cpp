#include "host/ssSetup.h"

#include "host/ProductInfo.h"
#include "platform/controls/Application.h"
#include "platform/controls/FormFont.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace {

const char* const LegalNotice[] = {
    "Runeveil, its figure names,",
    "artwork, logos and marks are",
    "the property of the publisher",
    "of the Runeveil game.",
    "",
    "This screen saver is free. It",
    "shows figure names, values and",
    "pictures with the publisher's",
    "permission, for the private use",
    "of players only. They may not",
    "be sold or used otherwise.",
    "This is not an official product",
    "of the game's publisher.",
};

const char* const UninstallNote[] = {
    "To keep this screen saver as simple as ",
    "possible, no configuration file is used.",
    "",
    "To uninstall, simply remove tvrsaver.scr ",
    "from your windows directory",
};

// The layout is measured in MS Sans Serif; where it is missing, faces of Arial's width keep the
// texts inside their places.
template <size_t N> QString LinesOf(const char* const (&Lines)[N]) {
    QStringList Text;
    for (const char* Line : Lines)
        Text << QString::fromLatin1(Line);
    return Text.join('\n');
}

void AddBevel(QWidget* Parent, const QRect& Geometry) {
    auto* Bevel = new QFrame(Parent);
    Bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel->setGeometry(Geometry);
}

// A borderless memo in the dialog's colour that can be selected from but shows plain text.
// The line pitch of the dialog's font, whatever face stands in for it.
const int MemoLineHeight = 13;

QTextEdit* AddMemo(QWidget* Parent, const QRect& Geometry, const QString& Text,
                   Qt::Alignment Alignment) {
    auto* Memo = new QTextEdit(Parent);
    Memo->setGeometry(Geometry);
    Memo->setFrameStyle(QFrame::NoFrame);
    Memo->setAcceptRichText(false);
    // The lines are laid out by hand to fill the memo.
    Memo->setLineWrapMode(QTextEdit::NoWrap);
    Memo->document()->setDocumentMargin(0);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette Colours = Memo->palette();
    Colours.setColor(QPalette::Base, Parent->palette().color(QPalette::Button));
    Memo->setPalette(Colours);
    Memo->setPlainText(Text);
    QTextBlockFormat Lines;
    Lines.setAlignment(Alignment);
    Lines.setLineHeight(MemoLineHeight, QTextBlockFormat::FixedHeight);
    QTextCursor All(Memo->document());
    All.select(QTextCursor::Document);
    All.mergeBlockFormat(Lines);
    Memo->document()->setModified(false);
    return Memo;
}

QLabel* AddLabel(QWidget* Parent, const QPoint& Position, const QString& Text) {
    auto* Label = new QLabel(Text, Parent);
    Label->move(Position);
    Label->adjustSize();
    return Label;
}

} // namespace

TCfgForm::TCfgForm(QWidget* Parent) : QDialog(Parent) {
    setWindowTitle("Tavro Screen Saver 1.0");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(FormFont(11));
    QPalette Colours = palette();
    Colours.setColor(QPalette::Window, Colours.color(QPalette::Button));
    setPalette(Colours);
    setFixedSize(431, 190);

    AddBevel(this, {4, 5, 201, 179});
    AddMemo(this, {8, 8, 192, 170}, LinesOf(LegalNotice), Qt::AlignLeft)->setObjectName("Memo2");
    AddBevel(this, {216, 5, 209, 73});
    AddMemo(this, {221, 9, 198, 66}, LinesOf(UninstallNote), Qt::AlignHCenter)
        ->setObjectName("Memo1");
    AddLabel(this, {253, 90}, "Love Runeveil?  We do!")->setObjectName("Label1");
    AddLabel(this, {270, 114}, "For free updates visit:")->setObjectName("Label2");

    Label5 = new QLabel(ProductWebAddress, this);
    Label5->setObjectName("Label5");
    Label5->setGeometry(251, 132, 134, 13);
    QFont LinkFont = FormFont(12);
    LinkFont.setBold(true);
    LinkFont.setUnderline(true);
    Label5->setFont(LinkFont);
    QPalette LinkColours = Label5->palette();
    LinkColours.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Label5->setPalette(LinkColours);
    Label5->setCursor(Qt::PointingHandCursor);

    btnOk = new QPushButton("Ok", this);
    btnOk->setObjectName("btnOk");
    btnOk->setGeometry(283, 158, 75, 20);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &TCfgForm::btnOkClick);

    move(QGuiApplication::primaryScreen()->geometry().center() - rect().center());
}

int TCfgForm::ShowModal() {
    if (Application && Application->Terminated())
        return QDialog::Rejected;
    return exec();
}

// Closing first lets the settings mode end with its main window; the result then tells a modal
// caller (the installer) that the button, not the close box, ended the dialog.
void TCfgForm::btnOkClick() {
    close();
    setResult(QDialog::Accepted);
}
