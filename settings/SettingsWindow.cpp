/*
 * Builds the settings dialog and carries a TSaverOptions value between its controls and the
 * settings file. FBindings holds a pair of functions for each setting: Show puts it into its
 * controls and Take reads it back. FSaved is what was last read or written; Options() copies it
 * and lets each binding overwrite its part, and a difference between the two enables Apply. A
 * finished change in a control runs Changed, which updates what is enabled and passes the current
 * options to the preview. Save writes the options and only then makes them the new FSaved.
 */
#include "settings/SettingsWindow.h"

#include "data/rvconsts.h"
#include "host/ProductInfo.h"
#include "host/SaverSettings.h"
#include "host/ssSetup.h"
#include "platform/controls/Application.h"
#include "platform/system/AnsiString.h"
#include "settings/IdleStart.h"
#include "settings/MyFiguresWindow.h"
#include "settings/NumberSpinBox.h"
#include "settings/SaverPreview.h"
#include "settings/SaverRun.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <chrono>
#include <cmath>
#include <exception>
#include <string>

namespace {

using std::chrono::milliseconds;

// The multiplication sign, shown after the number in the speed and card size boxes.
const QString Times = QString::fromUtf8("\u00d7");

// A combo box of Any and then the game's Names, in the order of their table.
template <size_t Count>
QComboBox* NewChoiceBox(const QString& Any, const std::array<std::string_view, Count>& Names) {
    // Index 0 stands for no choice, so the name at place N of the table sits at index N + 1. The
    // bindings made by ChoiceOf rely on this shift.
    auto* Box = new QComboBox;
    Box->addItem(Any);
    for (const std::string_view Name : Names)
        Box->addItem(FromAnsi(std::string(Name)));
    return Box;
}

// A row of widgets, indented by Indent pixels.
QHBoxLayout* NewRow(std::initializer_list<QWidget*> Widgets, int Indent = 0) {
    auto* Row = new QHBoxLayout;
    Row->addSpacing(Indent);
    for (QWidget* Widget : Widgets)
        Row->addWidget(Widget);
    // The stretch takes the spare width, so the widgets stay together at the left.
    Row->addStretch();
    return Row;
}

// The width of a radio button's mark and its gap, so that what belongs to its choice stands
// under the choice's text.
int RadioIndent(const QWidget& Button) {
    const QStyle& Style = *Button.style();
    return Style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &Button) +
           Style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &Button);
}

} // namespace

// The order of the steps matters: the controls are made first, then laid out, bound and filled
// from the file, and their change signals are connected last. FSaverRun exists before the body
// runs because NewButtons connects to it.
TSettingsWindow::TSettingsWindow(QWidget* Parent)
    : QDialog(Parent), FSaverRun(new TSaverRun(this)) {
    setObjectName("SettingsWindow");
    setWindowTitle(QString(ProductName) + " Settings");

    auto* Form = new QFormLayout;
    // A number of seconds needs no field across the window.
    Form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    Form->addRow("Figures:", NewFiguresBox());
    cbFaction = NewChoiceBox("Any faction", FactionNames);
    Form->addRow("&Faction:", cbFaction);
    cbExpansion = NewChoiceBox("Any expansion", ExpansionNames);
    Form->addRow("Ex&pansion:", cbExpansion);
    seDuration = new TNumberSpinBox(1, 120, 1, " s");
    seDuration->setToolTip("How long a card stays before the next takes its place: 1 to 120 s");
    Form->addRow("Each card sta&ys:", seDuration);
    seSpeed = new TNumberSpinBox(0.25, 4, 0.25, Times);
    seSpeed->setToolTip("Times the drift's own speed: 0.25 to 4");
    Form->addRow("Drift &speed:", seSpeed);
    Form->addRow("Card size:", NewSizeBox());
    chkTips = new QCheckBox("Show play &tips on the card");
    Form->addRow(QString(), chkTips);
    chkEveryMonitor = new QCheckBox("A &card on every monitor");
    chkEveryMonitor->setToolTip("Otherwise one card, on the primary monitor");
    Form->addRow(QString(), chkEveryMonitor);
    Form->addRow(QString(), NewIdleBox());

    auto* Columns = new QHBoxLayout;
    Columns->addLayout(Form);
    Columns->addSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) * 2);
    // The stretch factor gives the preview the width that the form leaves over when the window
    // grows.
    Columns->addLayout(NewPreviewColumn(), 1);
    NewButtons();
    // The boxes and buttons were made without a parent. Joining their layouts to this one, which
    // belongs to the dialog, makes them the dialog's children; findChildren below and SetTabOrder
    // need that.
    auto* Layout = new QVBoxLayout(this);
    Layout->addLayout(Columns, 1);
    Layout->addWidget(Buttons);

    // Enter is OK wherever the focus is: a button that had it would keep Enter to itself.
    for (QPushButton* Button : findChildren<QPushButton*>())
        Button->setAutoDefault(Button == Buttons->button(QDialogButtonBox::Ok));
    // Comes after the controls are made: ChoiceOf copies the combo box pointers into its
    // functions, so a box made later would be missed.
    BindControls();
    SetTabOrder();
    std::vector<std::string> Errors;
    FSaved = TSaverSettings::Read(Errors);
    ShowOptions(FSaved);
    // Connected only now, so that filling the controls from the file does not run Changed once for
    // each control that moves.
    ConnectChanges();
    Changed();
    // Once, in one box, over the window.
    if (!Errors.empty()) {
        std::string Text;
        for (const std::string& Error : Errors)
            Text += (Text.empty() ? "" : "\n") + Error;
        ReportError(Text);
    }
}

QWidget* TSettingsWindow::NewFiguresBox() {
    auto* Box = new QWidget;
    rbEveryFigure = new QRadioButton("&Every figure");
    rbOwnFigures = new QRadioButton("The figures I &own");
    btnMyFigures = new QPushButton("&My Figures...");
    btnMyFigures->setToolTip("Which figures you own, and how many of each");
    rbListFigures = new QRadioButton("The figures of a &list file:");
    edListFile = new QLineEdit;
    edListFile->setAccessibleName("List file");
    edListFile->setPlaceholderText("Army, inventory or trade list");
    edListFile->setMinimumWidth(edListFile->fontMetrics().averageCharWidth() * 32);
    btnBrowse = new QPushButton("Bro&wse...");
    // The group lets one button at most be checked and gives ConnectChanges a single signal for
    // all three.
    FFigures = new QButtonGroup(this);
    for (QRadioButton* Button : {rbEveryFigure, rbOwnFigures, rbListFigures})
        FFigures->addButton(Button);

    auto* Layout = new QVBoxLayout(Box);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(rbEveryFigure);
    Layout->addLayout(NewRow({rbOwnFigures, btnMyFigures}));
    Layout->addWidget(rbListFigures);
    auto* ListRow = new QHBoxLayout;
    ListRow->addSpacing(RadioIndent(*rbListFigures));
    ListRow->addWidget(edListFile, 1);
    ListRow->addWidget(btnBrowse);
    Layout->addLayout(ListRow);
    return Box;
}

QWidget* TSettingsWindow::NewSizeBox() {
    auto* Box = new QWidget;
    rbScreenSize = new QRadioButton("By the scree&n");
    rbScreenSize->setToolTip("As large as the screen makes it, and smaller on a small screen");
    rbFixedSize = new QRadioButton("Fi&xed:");
    seScale = new TNumberSpinBox(0.25, 4, 0.25, Times);
    seScale->setAccessibleName("Card size factor");
    // ShowOptions leaves this box alone while the size goes by the screen. Without a value here it
    // would then stand at the low end of its range, 0.25.
    seScale->setValue(1);
    seScale->setToolTip("Times the card's own size: 0.25 to 4; it still shrinks to fit the screen");
    FSize = new QButtonGroup(this);
    FSize->addButton(rbScreenSize);
    FSize->addButton(rbFixedSize);
    auto* Layout = new QVBoxLayout(Box);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(rbScreenSize);
    Layout->addLayout(NewRow({rbFixedSize, seScale}));
    return Box;
}

QWidget* TSettingsWindow::NewIdleBox() {
    auto* Box = new QWidget;
    chkIdleStart = new QCheckBox("Start the sa&ver after");
    chkIdleStart->setToolTip("Starts the saver whenever you have not used the keyboard or the "
                             "mouse for this long, from when you log in");
    seIdleMinutes = new TNumberSpinBox(1, 1440, 1, " min");
    seIdleMinutes->setAccessibleName("Minutes without input");
    // Shown while the idle start is off, when ShowOptions does not touch the box; it would
    // otherwise stand at 1 minute.
    seIdleMinutes->setValue(5);
    lbIdleStarters = new QLabel(TIdleStart::OtherStarters());
    lbIdleStarters->setWordWrap(true);
    lbIdleStarters->setVisible(!lbIdleStarters->text().isEmpty());
    auto* Layout = new QVBoxLayout(Box);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addLayout(NewRow({chkIdleStart, seIdleMinutes}));
    Layout->addWidget(lbIdleStarters);
    return Box;
}

QLayout* TSettingsWindow::NewPreviewColumn() {
    Preview = new TSaverPreview;
    Preview->setMinimumSize(400, 340);
    btnRunSaver = new QPushButton("&Run Saver Now");
    btnRunSaver->setToolTip("Shows the saver with these settings, until you press a key or "
                            "move the mouse");
    auto* Column = new QVBoxLayout;
    Column->addWidget(Preview, 1);
    Column->addWidget(btnRunSaver, 0, Qt::AlignRight);
    return Column;
}

// Also connects the buttons made by NewFiguresBox and NewPreviewColumn, so both have to run before
// it.
void TSettingsWindow::NewButtons() {
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply |
                                   QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults);
    // OK and Cancel answer Enter and Escape; a letter of theirs could take one the controls need.
    Buttons->button(QDialogButtonBox::Ok)->setText("OK");
    Buttons->button(QDialogButtonBox::Cancel)->setText("Cancel");
    Buttons->button(QDialogButtonBox::Apply)->setText("&Apply");
    Buttons->button(QDialogButtonBox::RestoreDefaults)->setText("Restore &Defaults");
    // The help role makes a click emit helpRequested, which is connected to ShowAbout below.
    QPushButton* About = Buttons->addButton("A&bout", QDialogButtonBox::HelpRole);
    About->setObjectName("btnAbout");
    connect(Buttons, &QDialogButtonBox::accepted, this, &TSettingsWindow::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &TSettingsWindow::reject);
    connect(Buttons, &QDialogButtonBox::helpRequested, this, &TSettingsWindow::ShowAbout);
    // Apply ignores Save's result: the window stays open either way, and Save itself reports an
    // error.
    connect(Buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &TSettingsWindow::Save);
    // The defaults only fill the controls. The file and FSaved stay as they are until OK or Apply,
    // so Cancel still drops them.
    connect(Buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            [this] { ShowOptions({}); });
    connect(btnBrowse, &QPushButton::clicked, this, &TSettingsWindow::ChooseListFile);
    connect(btnMyFigures, &QPushButton::clicked, this, &TSettingsWindow::OpenMyFigures);
    // Options() is read at the click, so the saver runs with what the controls show, saved or not.
    connect(btnRunSaver, &QPushButton::clicked, this, [this] { FSaverRun->Start(Options()); });
    // The signal's value goes straight to setDisabled: true when the saver starts greys the
    // button, false when it ends frees it.
    connect(FSaverRun, &TSaverRun::RunningChanged, btnRunSaver, &QWidget::setDisabled);
}

void TSettingsWindow::BindControls() {
    // Makes the binding of a combo box to an optional member of the figure choice, given as a
    // member pointer. A value of 2 is shown at index 3 and read back as 3 - 1 = 2; an empty
    // optional is index 0 and comes back empty.
    const auto ChoiceOf = [](QComboBox* Box, auto Chosen) -> TBinding {
        return {[=](const TSaverOptions& Options) {
                    const auto& Entry = Options.Figures.*Chosen;
                    Box->setCurrentIndex(Entry ? int(*Entry) + 1 : 0);
                },
                [=](TSaverOptions& Options) {
                    auto& Entry = Options.Figures.*Chosen;
                    // Options starts as a copy of FSaved, so a choice saved earlier has to be
                    // cleared before index 0 can mean none.
                    Entry.reset();
                    if (Box->currentIndex() > 0)
                        Entry.emplace(static_cast<std::remove_reference_t<decltype(*Entry)>>(
                            Box->currentIndex() - 1));
                }};
    };
    FBindings = {
        {[this](const TSaverOptions& Options) {
             // A list file wins over Inventory if both are set; with neither, every figure is
             // chosen.
             const TFigureChoice& Figures = Options.Figures;
             edListFile->setText(QString::fromStdString(Figures.ListFile));
             (!Figures.ListFile.empty() ? rbListFigures
              : Figures.Inventory       ? rbOwnFigures
                                        : rbEveryFigure)
                 ->setChecked(true);
         },
         [this](TSaverOptions& Options) {
             TFigureChoice& Figures = Options.Figures;
             Figures.Inventory = rbOwnFigures->isChecked();
             // The path counts only while its radio button is checked, though its text stays in
             // the field. A checked button with an empty field gives the same options as every
             // figure.
             Figures.ListFile = rbListFigures->isChecked() ? edListFile->text().toStdString() : "";
         }},
        ChoiceOf(cbFaction, &TFigureChoice::Faction),
        ChoiceOf(cbExpansion, &TFigureChoice::Expansion),
        {[this](const TSaverOptions& Options) {
             seDuration->setValue(Options.Pace.PageInterval.count() / 1000.0);
         },
         [this](TSaverOptions& Options) {
             // 2.5 s becomes 2500 ms. The product of a decimal fraction can fall just under the
             // whole number, and a plain cast would then lose a millisecond.
             Options.Pace.PageInterval = milliseconds(std::lround(seDuration->value() * 1000));
         }},
        {[this](const TSaverOptions& Options) { seSpeed->setValue(Options.Pace.Speed); },
         [this](TSaverOptions& Options) { Options.Pace.Speed = seSpeed->value(); }},
        // The factor stays in its box while the size goes by the screen, for a change of mind.
        {[this](const TSaverOptions& Options) {
             (Options.Pace.Scale ? rbFixedSize : rbScreenSize)->setChecked(true);
             if (Options.Pace.Scale)
                 seScale->setValue(*Options.Pace.Scale);
         },
         [this](TSaverOptions& Options) {
             // Cleared first because the copy of FSaved may hold a factor; an empty Scale is what
             // stands for a size by the screen.
             Options.Pace.Scale.reset();
             if (rbFixedSize->isChecked())
                 Options.Pace.Scale = seScale->value();
         }},
        {[this](const TSaverOptions& Options) { chkTips->setChecked(Options.Tips); },
         [this](TSaverOptions& Options) { Options.Tips = chkTips->isChecked(); }},
        {[this](const TSaverOptions& Options) {
             chkEveryMonitor->setChecked(Options.Monitors == TMonitors::Every);
         },
         [this](TSaverOptions& Options) {
             Options.Monitors =
                 chkEveryMonitor->isChecked() ? TMonitors::Every : TMonitors::Primary;
         }},
        // The file holds seconds; the minutes stay in their box while the switch is off.
        {[this](const TSaverOptions& Options) {
             // An idle time of 0 s means the idle start is off.
             chkIdleStart->setChecked(Options.Idle.count() > 0);
             if (Options.Idle.count() > 0)
                 seIdleMinutes->setValue(Options.Idle.count() / 60.0);
         },
         [this](TSaverOptions& Options) {
             // The box keeps three decimals of a minute, at most 0.03 s off, so rounding brings
             // whole seconds back: 100 s shows as 1.667 min, which is 100.02 s and is stored as
             // 100.
             Options.Idle = std::chrono::seconds(
                 chkIdleStart->isChecked() ? std::lround(seIdleMinutes->value() * 60) : 0);
         }},
    };
}

// The order the controls stand in, top to bottom and left to right.
void TSettingsWindow::SetTabOrder() {
    const std::vector<QWidget*> Order = {
        rbEveryFigure, rbOwnFigures,  btnMyFigures, rbListFigures, edListFile,
        btnBrowse,     cbFaction,     cbExpansion,  seDuration,    seSpeed,
        rbScreenSize,  rbFixedSize,   seScale,      chkTips,       chkEveryMonitor,
        chkIdleStart,  seIdleMinutes, btnRunSaver,  Buttons};
    // Each call links one pair, and the pairs form the whole chain. Qt links only widgets of the
    // same window, so the controls must already be in the dialog.
    for (size_t Index = 1; Index < Order.size(); ++Index)
        setTabOrder(Order[Index - 1], Order[Index]);
}

void TSettingsWindow::ConnectChanges() {
    const auto Change = [this] { Changed(); };
    // A switch toggles two buttons, the old one off and the new one on, so Changed runs twice. The
    // preview waits before it restarts, which makes one restart of the two.
    connect(FFigures, &QButtonGroup::buttonToggled, this, Change);
    connect(FSize, &QButtonGroup::buttonToggled, this, Change);
    // The preview waits for the name typed in full, which it would otherwise try letter by
    // letter.
    connect(edListFile, &QLineEdit::textEdited, this, &TSettingsWindow::EnableApply);
    // Comes when Enter is pressed or the field loses the focus. Until then the typed text only
    // affects the Apply button.
    connect(edListFile, &QLineEdit::editingFinished, this, Change);
    for (QComboBox* Box : {cbFaction, cbExpansion})
        connect(Box, &QComboBox::currentIndexChanged, this, Change);
    for (TNumberSpinBox* Box : {seDuration, seSpeed, seScale})
        connect(Box, &QDoubleSpinBox::valueChanged, this, Change);
    connect(chkTips, &QCheckBox::toggled, this, Change);
    connect(chkEveryMonitor, &QCheckBox::toggled, this, Change);
    connect(chkIdleStart, &QCheckBox::toggled, this, Change);
    connect(seIdleMinutes, &QDoubleSpinBox::valueChanged, this, Change);
}

// Starting from FSaved keeps the value of any option that no binding writes.
TSaverOptions TSettingsWindow::Options() const {
    TSaverOptions Options = FSaved;
    for (const TBinding& Binding : FBindings)
        Binding.Take(Options);
    return Options;
}

// Once the signals are connected, as for Restore Defaults, each control that changes here runs
// Changed while later ones still show old values. The call at the end is the one that sees them
// all set; the preview's delay drops the restarts before it.
void TSettingsWindow::ShowOptions(const TSaverOptions& Options) {
    for (const TBinding& Binding : FBindings)
        Binding.Show(Options);
    Changed();
}

// The one place to call after the controls have changed. It only reads the options, so calling it
// again does no harm beyond putting off the preview's restart.
void TSettingsWindow::Changed() {
    EnableChoices();
    EnableApply();
    Preview->SetOptions(Options());
}

// Compares the settings as texts with those last saved, so putting a control back to its saved
// setting disables Apply again.
void TSettingsWindow::EnableApply() {
    Buttons->button(QDialogButtonBox::Apply)
        ->setEnabled(SettingTexts(Options()) != SettingTexts(FSaved));
}

// A disabled control keeps its value, which returns to use when its choice is made again.
void TSettingsWindow::EnableChoices() {
    edListFile->setEnabled(rbListFigures->isChecked());
    btnBrowse->setEnabled(rbListFigures->isChecked());
    seScale->setEnabled(rbFixedSize->isChecked());
    seIdleMinutes->setEnabled(chkIdleStart->isChecked());
}

// When saving fails the dialog stays open with the controls as they were, so that nothing chosen
// is lost.
void TSettingsWindow::accept() {
    if (Save())
        QDialog::accept();
}

// Writes the file first and then brings the idle start in line. Going from 300 s to off calls
// Follow with 0 and true; 300 s left unchanged calls it with 300 s and false; off before and after
// skips it. An exception from either step leaves FSaved alone, so Apply still shows a difference,
// though the file is already written when Follow is what threw.
bool TSettingsWindow::Save() {
    // Read once, so that what is written and what becomes FSaved are the same options.
    const TSaverOptions Chosen = Options();
    try {
        TSaverSettings::Write(Chosen);
        // Unchanged and off, the session is left as it is: its entry may be the player's own.
        if (Chosen.Idle.count() > 0 || FSaved.Idle.count() > 0)
            TIdleStart::Follow(Chosen.Idle, Chosen.Idle != FSaved.Idle);
    } catch (const std::exception& Error) {
        ReportError(Error.what());
        return false;
    }
    FSaved = Chosen;
    EnableApply();
    return true;
}

// From the chosen file's folder, else from the armies in the program's lists folder.
void TSettingsWindow::ChooseListFile() {
    const QString Lists = TSaverSettings::ListsFolder();
    QString Start = QDir(Lists + "/Armies").exists() ? Lists + "/Armies" : Lists;
    if (!edListFile->text().isEmpty())
        Start = QFileInfo(edListFile->text()).absolutePath();
    const QString File = QFileDialog::getOpenFileName(this, "Choose a List File", Start,
                                                      "Lists (*.xml);;All files (*)");
    // An empty name means the dialog was cancelled; the field keeps its text.
    if (File.isEmpty())
        return;
    // Text set by the program emits neither textEdited nor editingFinished, so Changed has to be
    // called here.
    edListFile->setText(File);
    Changed();
}

void TSettingsWindow::ShowAbout() {
    TCfgForm About(this);
    About.ShowModal();
}

// My figures is a program window of its own, beside this one.
// In this program: another instance of it would find this one holding the instance lock. A
// preview of the player's own figures shows what was saved.
void TSettingsWindow::OpenMyFigures() {
    // exec returns only when the window has closed, so the check below sees the inventory as the
    // player left it.
    TMyFiguresWindow Figures(this);
    Figures.exec();
    // SetOptions would not do here: the options are the same as before, and the preview keeps its
    // deck while figures and tips are unchanged. Reload drops the deck, so the inventory is read
    // anew.
    if (rbOwnFigures->isChecked())
        Preview->Reload();
}
