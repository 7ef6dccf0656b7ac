/*
 * Builds the dialog in which a player sets how many of each figure they have, and ties its
 * controls together. The table shows the model through the filter; its current row decides which
 * figure the card shows and which count the spin box edits. An edit in the box or in the table
 * goes to the model, whose signals refresh the box and the Save button. Rows of the table are rows
 * of the filter, so they are mapped to source rows before the model is asked. A text in
 * FUnreadInventory means the inventory could not be read, and until a save succeeds Save asks
 * before replacing it.
 */
#include "settings/MyFiguresWindow.h"

#include "card/CardImages.h"
#include "card/formFigureStatsDef.h"
#include "data/FigListInventory.h"
#include "data/FigListMaster.h"
#include "data/GlobalSingletons.h"
#include "data/rvconsts.h"
#include "platform/controls/Application.h"
#include "platform/system/AnsiString.h"
#include "settings/MyFiguresFilter.h"
#include "settings/MyFiguresModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>

namespace {

// A choice of "any" and then the names of a table of the game, each with its ordinal.
template <size_t N>
QComboBox* NewChoice(const QString& Any, const std::array<std::string_view, N>& Names) {
    // The first entry gets no data, which is how Chosen tells "any" from a name. The ordinals run
    // one behind the positions: the entry at index 2 carries ordinal 1.
    auto* Choice = new QComboBox;
    Choice->addItem(Any);
    for (size_t Ordinal = 0; Ordinal < N; ++Ordinal)
        Choice->addItem(FromAnsi(std::string(Names[Ordinal])), static_cast<int>(Ordinal));
    return Choice;
}

// Reads what NewChoice stored: no data gives nullopt, which switches the criterion off in the
// filter. TEnum must be the enumeration whose names filled the box.
template <class TEnum> std::optional<TEnum> Chosen(const QComboBox& Choice) {
    const QVariant Ordinal = Choice.currentData();
    if (!Ordinal.isValid())
        return std::nullopt;
    return static_cast<TEnum>(Ordinal.toInt());
}

// The registry never makes a list folder.
void MakeFolderOf(const std::string& FileName) {
    std::error_code Ignored; // a folder that cannot be made fails the save, which says so
    std::filesystem::create_directories(std::filesystem::path(FileName).parent_path(), Ignored);
}

} // namespace

TMyFiguresWindow::TMyFiguresWindow(QWidget* Parent) : QDialog(Parent) {
    setObjectName("MyFiguresWindow");
    // Qt shows its modified mark in place of [*] while setWindowModified is on.
    setWindowTitle(tr("My figures[*]"));
    // The model comes first, then the filter over it, since the table and the connections below
    // use both. ReadInventory may report an error here, before any control exists.
    FFigures = new TMyFiguresModel(GetGame()->GetMasterList(), ReadInventory(), this);
    FFilter = new TMyFiguresFilter(*FFigures, this);

    auto* Figures = new QVBoxLayout;
    Figures->addLayout(NewFilters());
    Figures->addLayout(NewTable(), 1);
    auto* Panes = new QHBoxLayout;
    Panes->addLayout(Figures, 1);
    Panes->addLayout(NewCard());
    NewButtons();
    auto* Window = new QVBoxLayout(this);
    Window->addLayout(Panes, 1);
    Window->addWidget(FButtons);

    // Needs every control built above. It also has to come before the first row is selected,
    // because that selection fills the card and the count through these connections.
    ConnectControls();
    OrderTabs();
    // Sorted before row 0 is selected, so that the first figure shown is the one with the lowest
    // number.
    FTable->sortByColumn(TMyFiguresModel::colNumber, Qt::AscendingOrder);
    FTable->selectRow(0);
    FSearch->setFocus();
    SetDefaultSize();
}

// ---- Design ----

// The registry's inventory; none when its file cannot be read, which is reported.
const TFigList* TMyFiguresWindow::ReadInventory() {
    try {
        return &GetGame()->GetInventoryList();
    } catch (const std::exception& Error) {
        // Kept for Save, which repeats it in its question.
        FUnreadInventory = Error.what();
        ReportError(FUnreadInventory +
                    "\r\n\r\nMy figures starts with no figure owned and leaves the file as it "
                    "is: Save asks before it replaces the file.");
        // With a null inventory the model starts every count at 0.
        return nullptr;
    }
}

QLayout* TMyFiguresWindow::NewFilters() {
    FSearch = new QLineEdit;
    FSearch->setObjectName("Search");
    FSearch->setPlaceholderText(tr("Name or number"));
    FSearch->setClearButtonEnabled(true);
    FFaction = NewChoice(tr("Any faction"), FactionNames);
    FFaction->setObjectName("Faction");
    FExpansion = NewChoice(tr("Any expansion"), ExpansionNames);
    FExpansion->setObjectName("Expansion");
    FOnlyOwned = new QCheckBox(tr("Only those I &own"));
    FOnlyOwned->setObjectName("OnlyOwned");

    // A row's label becomes the buddy of its field, so the letter after & moves the focus there.
    auto* Filters = new QFormLayout;
    Filters->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    Filters->addRow(tr("&Search:"), FSearch);
    Filters->addRow(tr("&Faction:"), FFaction);
    Filters->addRow(tr("&Expansion:"), FExpansion);
    Filters->addRow(QString(), FOnlyOwned);
    return Filters;
}

QLayout* TMyFiguresWindow::NewTable() {
    FTable = new QTableView;
    FTable->setObjectName("Figures");
    FTable->setAccessibleName(tr("Figures"));
    // Setting a model gives the view a new selection model. ConnectControls listens to that one,
    // so a later setModel would leave its connection on the old one.
    FTable->setModel(FFilter);
    FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTable->setSelectionMode(QAbstractItemView::SingleSelection);
    FTable->setSortingEnabled(true);
    FTable->setAlternatingRowColors(true);
    FTable->setWordWrap(false);
    FTable->verticalHeader()->hide();
    // Rows are as tall as the font plus 6 pixels, so they follow the size of the text.
    FTable->verticalHeader()->setDefaultSectionSize(FTable->fontMetrics().height() + 6);

    FCount = new QSpinBox;
    FCount->setObjectName("Count");
    // The same range as setData accepts, so the model refuses no number the box can hold.
    FCount->setRange(0, TMyFiguresModel::MaxCount);
    auto* CountLabel = new QLabel(tr("&Count:"));
    CountLabel->setBuddy(FCount);
    auto* Count = new QHBoxLayout;
    Count->addWidget(CountLabel);
    Count->addWidget(FCount);
    Count->addStretch(1);

    auto* Table = new QVBoxLayout;
    Table->addWidget(FTable, 1);
    Table->addLayout(Count);
    return Table;
}

// The card window sets its own height for each figure, as a card drifting alone; here it fills
// its pane, and its own scroll bar reaches what a pane shorter than the card leaves out. Its
// title, which names the figure shown, stands above it as a window's title bar would.
QLayout* TMyFiguresWindow::NewCard() {
    FCardPane = new QWidget;
    FCardPane->setObjectName("CardPane");
    // On a screen of twice the pixels a side the card takes the pictures drawn for it.
    UsePictureScale(screen()->devicePixelRatio());
    FCard = new TformFigureStats(FCardPane, TformFigureStats::TLayout::WithStatistics, false);
    // Makes the form an ordinary child inside the pane instead of a window of its own.
    FCard->setWindowFlags(Qt::Widget);
    // The pane keeps the card's width, which leaves any extra width of the window to the table.
    FCardPane->setFixedWidth(FCard->width());
    // Both are watched: the pane for the room it gets from the layout, the card for the sizes and
    // titles it gives itself. See eventFilter.
    FCardPane->installEventFilter(this);
    FCard->installEventFilter(this);
    FCardTitle = new QLabel(FCard->windowTitle());
    FCardTitle->setObjectName("CardTitle");
    QFont Bold = FCardTitle->font();
    Bold.setBold(true);
    FCardTitle->setFont(Bold);

    auto* Card = new QVBoxLayout;
    Card->addWidget(FCardTitle);
    Card->addWidget(FCardPane, 1);
    return Card;
}

void TMyFiguresWindow::NewButtons() {
    FButtons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Close);
    QPushButton* SaveButton = FButtons->button(QDialogButtonBox::Save);
    // Nothing has changed yet; ModifiedChanged enables it. The shortcut below clicks this button,
    // and a click on a disabled button does nothing, so the key is idle then as well.
    SaveButton->setEnabled(false);
    // At once, where a button's own shortcut clicks a moment later, after the keys that follow.
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, SaveButton,
            &QPushButton::click);
    // Enter in the search field or the count goes to them, never to a button.
    for (QAbstractButton* Button : FButtons->buttons())
        static_cast<QPushButton*>(Button)->setAutoDefault(false);
}

void TMyFiguresWindow::ConnectControls() {
    // The inner functions may capture by reference, since Refilter calls them before it returns.
    connect(FSearch, &QLineEdit::textChanged, this,
            [this](const QString& Text) { Refilter([&] { FFilter->SetSearch(Text); }); });
    connect(FFaction, &QComboBox::currentIndexChanged, this,
            [this] { Refilter([this] { FFilter->SetFaction(Chosen<TFaction>(*FFaction)); }); });
    connect(FExpansion, &QComboBox::currentIndexChanged, this, [this] {
        Refilter([this] { FFilter->SetExpansion(Chosen<TExpansion>(*FExpansion)); });
    });
    connect(FOnlyOwned, &QCheckBox::toggled, this,
            [this](bool On) { Refilter([&] { FFilter->SetOnlyOwned(On); }); });
    // The figure and its count change together with the current row. Moving between columns of one
    // row does not trigger this.
    connect(FTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        ShowChosenFigure();
        ShowChosenCount();
    });
    // Brings a count typed into the table's own cell over to the spin box.
    connect(FFigures, &QAbstractItemModel::dataChanged, this, [this] { ShowChosenCount(); });
    // Closes a circle: the box changes the model, whose dataChanged calls ShowChosenCount, which
    // sets the box again. The signal blocker there breaks it.
    connect(FCount, &QSpinBox::valueChanged, this, [this](int Count) { SetChosenCount(Count); });
    connect(FFigures, &TMyFiguresModel::ModifiedChanged, this, [this](bool Modified) {
        setWindowModified(Modified);
        FButtons->button(QDialogButtonBox::Save)->setEnabled(Modified);
    });
    // The result of Save matters only to MayClose; here a failed save just leaves the window as it
    // was.
    connect(FButtons->button(QDialogButtonBox::Save), &QPushButton::clicked, this,
            &TMyFiguresWindow::Save);
    connect(FButtons, &QDialogButtonBox::rejected, this, &TMyFiguresWindow::reject);
}

// The filters from the top, the table and its count; the card's controls and the buttons after.
void TMyFiguresWindow::OrderTabs() {
    setTabOrder(FSearch, FFaction);
    setTabOrder(FFaction, FExpansion);
    setTabOrder(FExpansion, FOnlyOwned);
    setTabOrder(FOnlyOwned, FTable);
    setTabOrder(FTable, FCount);
}

// Wide enough for every column's texts and as tall as the tallest card, on the screen; the
// names' column takes what room the window leaves.
void TMyFiguresWindow::SetDefaultSize() {
    // The columns take their full widths first, since the header's length below is their sum.
    FTable->resizeColumnsToContents();
    const int TableWidth = FTable->horizontalHeader()->length() +
                           FTable->verticalScrollBar()->sizeHint().width() +
                           2 * FTable->frameWidth();
    const QMargins Margins = layout()->contentsMargins();
    const int CardHeight = Margins.top() + FCardTitle->sizeHint().height() + layout()->spacing() +
                           TformFigureStats::LargestCardAlone.height() + layout()->spacing() +
                           FButtons->sizeHint().height() + Margins.bottom();
    // The layout's hint counts the table at its own default hint, so only the difference is added.
    // If the window hints 900, the table hints 250 and its columns need 700, the width is 900 +
    // 450 = 1350. A narrower table takes nothing away.
    const QSize Wanted(sizeHint().width() + std::max(0, TableWidth - FTable->sizeHint().width()),
                       std::max(sizeHint().height(), CardHeight));
    resize(Wanted.boundedTo(screen()->availableSize()));
    // Set last: a stretched column is as wide as the view allows, and measuring it would not give
    // the width of its texts.
    FTable->horizontalHeader()->setSectionResizeMode(TMyFiguresModel::colName,
                                                     QHeaderView::Stretch);
}

// ---- The chosen figure ----

bool TMyFiguresWindow::eventFilter(QObject* Watched, QEvent* Event) {
    // When the card takes a height of its own, say 700 in a pane of 600, it is put back to the
    // pane's rectangle. That raises another resize event, and the comparison of the two rectangles
    // ends the round there.
    if ((Watched == FCard || Watched == FCardPane) && Event->type() == QEvent::Resize &&
        FCard->geometry() != FCardPane->rect())
        FCard->setGeometry(FCardPane->rect());
    if (Watched == FCard && Event->type() == QEvent::WindowTitleChange)
        FCardTitle->setText(FCard->windowTitle());
    // The event is only observed, so the card and the pane still handle it themselves.
    return QDialog::eventFilter(Watched, Event);
}

// Changes the filter and keeps the chosen figure chosen. Its place is remembered as a source
// index, which filtering does not move: a figure at table row 7 may stand at row 2 afterwards, and
// row 2 is then selected. If the figure is filtered out, the first row left is selected; if no row
// is left, nothing is.
void TMyFiguresWindow::Refilter(const std::function<void()>& Change) {
    const QPersistentModelIndex Chosen = FFilter->mapToSource(FTable->currentIndex());
    Change();
    const QModelIndex Shown = FFilter->mapFromSource(Chosen);
    FTable->selectRow(Shown.isValid() ? Shown.row() : 0);
    FTable->scrollTo(FTable->currentIndex());
}

// With no current row the card keeps the figure it last showed.
void TMyFiguresWindow::ShowChosenFigure() {
    const QModelIndex Chosen = FFilter->mapToSource(FTable->currentIndex());
    if (Chosen.isValid())
        FCard->QueueFigure(FFigures->FigureAt(Chosen.row()));
}

void TMyFiguresWindow::ShowChosenCount() {
    const QModelIndex Chosen = FFilter->mapToSource(FTable->currentIndex());
    // Without the blocker, a count merely shown would go back to the model as if the player had
    // entered it.
    const QSignalBlocker Quiet(FCount);
    FCount->setEnabled(Chosen.isValid());
    // With no figure chosen the box is disabled and reads 0.
    FCount->setValue(Chosen.isValid() ? FFigures->CountAt(Chosen.row()) : 0);
}

// The current cell may lie in any column, while the model takes values in the count column alone.
// While only owned figures are listed, a count of 0 makes the filter drop the row, and the current
// row moves on.
void TMyFiguresWindow::SetChosenCount(int Count) {
    const QModelIndex Chosen = FFilter->mapToSource(FTable->currentIndex());
    if (Chosen.isValid())
        FFigures->setData(Chosen.siblingAtColumn(TMyFiguresModel::colCount), Count);
}

// ---- Saving and closing ----

bool TMyFiguresWindow::Save() {
    // Returns true only once the file is saved; a refusal here counts as not saved, so MayClose
    // keeps the window open.
    if (!FUnreadInventory.empty() && !MayReplaceUnreadInventory())
        return false;
    try {
        // After a failed read there is no list to change, so a new one is started, and the model
        // then writes all its counts into it.
        TFigListInventory& Inventory = FUnreadInventory.empty() ? GetGame()->GetInventoryList()
                                                                : GetGame()->StartInventoryAnew();
        MakeFolderOf(Inventory.GetFileName());
        FFigures->Save(Inventory);
    } catch (const std::exception& Error) {
        QMessageBox::critical(this, tr("My figures"), FromAnsi(Error.what()));
        return false;
    }
    // Cleared only after success, so a failed attempt leads to the same question next time, while
    // later saves use the registry's list without asking.
    FUnreadInventory.clear();
    return true;
}

bool TMyFiguresWindow::MayReplaceUnreadInventory() {
    QMessageBox Question(QMessageBox::Warning, tr("My figures"),
                         FromAnsi(FUnreadInventory) + "\n\n" +
                             tr("Replace the file with the figures set here?"),
                         QMessageBox::Cancel, this);
    QPushButton* Replace = Question.addButton(tr("&Replace"), QMessageBox::AcceptRole);
    // Enter picks Cancel, so replacing the file takes a deliberate choice. Closing the question by
    // Escape is no click on Replace either, and returns false.
    Question.setDefaultButton(QMessageBox::Cancel);
    Question.exec();
    return Question.clickedButton() == Replace;
}

bool TMyFiguresWindow::MayClose() {
    if (!FFigures->IsModified())
        return true;
    QMessageBox Question(QMessageBox::Question, tr("My figures"),
                         tr("The counts of your figures have changed. Save them before closing?"),
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    Question.button(QMessageBox::Save)->setText(tr("&Save"));
    Question.button(QMessageBox::Discard)->setText(tr("&Discard"));
    Question.setDefaultButton(QMessageBox::Save);
    const int Answer = Question.exec();
    // A save that fails or is refused returns false, and the window stays open with the counts
    // still in it.
    if (Answer == QMessageBox::Save)
        return Save();
    // Only Discard lets the changes go; Cancel and Escape keep the window open.
    return Answer == QMessageBox::Discard;
}

// The Close button, Escape and the title bar's close all arrive here, so the question about
// changed counts needs to be asked in this one place.
void TMyFiguresWindow::reject() {
    if (MayClose())
        QDialog::reject();
}
