#include "card/formFigureStatsDef.h"

#include "card/AbilityListItem.h"
#include "card/CardImages.h"
#include "card/CardLegend.h"
#include "card/FigureDrawManager.h"
#include "card/HeroMarkers.h"
#include "card/Quotations.h"
#include "card/StatsGrid.h"
#include "card/TrapDrawManager.h"
#include "card/TreasureDrawManager.h"
#include "data/ConfigDef.h"
#include "data/Exceptions.h"
#include "data/FigListMaster.h"
#include "data/FigureNumber.h"
#include "data/GlobalSingletons.h"
#include "data/Random.h"
#include "data/StrToInt.h"
#include "data/rvconsts.h"
#include "platform/controls/Application.h"
#include "platform/controls/ApplicationEvents.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/FormFont.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Memo.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/Splitter.h"
#include "platform/controls/StringGrid.h"
#include "platform/controls/WidgetBounds.h"
#include "platform/system/AnsiString.h"
#include "platform/system/Clock.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>

namespace {

constexpr int IdleDrawAfter = 200; // milliseconds of quiet before a queued figure is drawn
// The window as designed: the card panel with its scroll bar, the splitter and the statistics
// panel beside them.
constexpr QSize DesignSize(647, 682);
constexpr int DesignStatsWidth = 137;
constexpr int SplitterWidth = 4;
constexpr int CardPanelWidth = DesignSize.width() - DesignStatsWidth - SplitterWidth;

// The error that Action raises, held for later; none when it succeeds.
std::exception_ptr ErrorOf(const std::function<void()>& Action) {
    try {
        Action();
        return nullptr;
    } catch (const Exception&) {
        return std::current_exception();
    }
}

// The ability list's order: move, attack, defense and damage abilities, squares before circles,
// with the damage squares last but one.
struct TOrdinalRange {
    TFigStats First;
    TFigStats Last;
};
constexpr TOrdinalRange AbilityComboOrder[] = {
    {fscharge, fsbound},
    {fsForceMarch, fsRam},
    {fshealing, fsmagichealing},
    {fsVenom, fsSweep},
    {fsbattlearmor, fsinvulnerability},
    {fsPierce, fsMagicConfusion},
    {fsberserk, fscommand},
    {fsDodge, fsLimitedInvisibility},
};

template <class T> T* NewNamed(QWidget* Parent, const char* Name) {
    auto* Control = new T(Parent);
    Control->setObjectName(Name);
    return Control;
}

TImage* NewImage(QWidget* Parent, const char* Name, const QRect& Bounds, bool Center = false) {
    TImage* Image = NewNamed<TImage>(Parent, Name);
    Image->setGeometry(Bounds);
    Image->SetCenter(Center);
    Image->SetTransparent(true);
    return Image;
}

// Transparent, so that no white box stands on the card's background.
TLabel* NewBoldLabel(QWidget* Parent, const char* Name, int Left, int Top) {
    TLabel* Label = NewNamed<TLabel>(Parent, Name);
    QFont Font = FormFont(15);
    Font.setBold(true);
    Label->setFont(Font);
    Label->SetTransparent(true);
    Label->move(Left, Top);
    return Label;
}

TPanel* NewPanel(QWidget* Parent, const char* Name) {
    TPanel* Panel = NewNamed<TPanel>(Parent, Name);
    Panel->SetBevelOuter(bvNone);
    return Panel;
}

bool HasFactions(TFactionSet Set, TFaction First, TFaction Second) {
    return (Set & FactionBit(First)) && (Set & FactionBit(Second));
}

std::string Trimmed(const std::string& Text) {
    const auto First = Text.find_first_not_of(' ');
    if (First == std::string::npos)
        return {};
    return Text.substr(First, Text.find_last_not_of(' ') - First + 1);
}

} // namespace

TformFigureStats::TformFigureStats(QWidget* Owner) : QWidget(Owner, Qt::Window) {
    setObjectName("formFigureStats");
    setWindowTitle("Figure Statistics");
    setFont(FormFont(11));
    resize(DesignSize);
    CreateComponents();
    AlignControls();
    FormCreate();
}

// The window's bounds and the statistics panel's width are remembered for the session. Reading
// the preferences may fail; that is reported, as nothing may leave a destructor.
TformFigureStats::~TformFigureStats() {
    ReportErrorsOf([this] {
        const IConfigPtr Preferences = Config();
        Preferences->SaveBounds(TWidgetBounds(*this));
        Preferences->SetValue(ToAnsi(objectName()), "PNSTATSWIDTH",
                              std::to_string(FpnStats->width()));
    });
}

// ---- Design ----

void TformFigureStats::CreateComponents() {
    FpnStats = NewPanel(this, "pnStats");
    FpnStats->resize(DesignStatsWidth, height());
    FSplitter1 = NewNamed<TSplitter>(this, "Splitter1");
    FSplitter1->OnDrag = [this](int Delta) {
        FpnStats->resize(std::max(0, FpnStats->width() + Delta), FpnStats->height());
        AlignControls();
    };
    FSplitter1->OnMoved = [this](QWidget&) { AdjustStatsColumns(); };
    CreateStatsPanel();
    Panel1 = NewNamed<TPanel>(this, "Panel1");
    CreateCard();
    aeMain = new TApplicationEvents(this);
    aeMain->OnIdle = [this](TApplicationEvents& Sender) { aeMainIdle(Sender); };
}

void TformFigureStats::CreateStatsPanel() {
    sgStats = NewNamed<TStringGrid>(FpnStats, "sgStats");
    sgStats->setColumnCount(2);
    sgStats->setRowCount(5);
    sgStats->SetDefaultRowHeight(20);
    sgStats->resize(sgStats->width(), 256);
    panelSATutor = NewPanel(FpnStats, "panelSATutor");
    CreateAbilitiesPanel();
}

void TformFigureStats::CreateAbilitiesPanel() {
    Panel4 = NewNamed<TPanel>(panelSATutor, "Panel4");
    imgRules = NewNamed<TImage>(panelSATutor, "imgRules");
    imgRules->setGeometry(4, 3, 28, 28);
    imgRules->SetShowHint(true);
    AbilityCombo = NewNamed<TComboBox>(panelSATutor, "AbilityCombo");
    AbilityCombo->SetItemHeight(16);
    AbilityCombo->OnChange = [this](QWidget&) { AbilityComboChange(); };
    AbilityCombo->OnDrawItem = [this](int Index, QPainter& Canvas, const QRect& Rect,
                                      bool Selected) {
        DrawAbilityItem(Canvas, Rect, static_cast<TFigStats>(AbilityCombo->ItemValue(Index)),
                        AbilityCombo->itemText(Index), Selected);
    };
    SBRebels = NewNamed<TSpeedButton>(panelSATutor, "SBRebels");
    SBRebels->SetCaption("Rebels");
    SBRebels->SetHint("Click to display RV Rebels Special Abilities");
    SBDungeons = NewNamed<TSpeedButton>(panelSATutor, "SBDungeons");
    SBDungeons->SetCaption("Dungeons");
    SBDungeons->SetHint("Click to display RV Dungeons Special Abilities");
    for (TSpeedButton* Button : {SBRebels, SBDungeons}) {
        Button->SetShowHint(true);
        Button->SetGroupIndex(2);
    }
    SBRebels->SetDown(true);
    SBRebels->OnClick = [this](QWidget&) { SBRebelsClick(); };
    SBDungeons->OnClick = [this](QWidget&) { SBDungeonsClick(); };
    RulesMemo = NewNamed<TMemo>(panelSATutor, "RulesMemo");
}

void TformFigureStats::CreateCard() {
    FpnFigureStats = NewNamed<TPanel>(Panel1, "pnFigureStats");
    FpnFigureStats->setGeometry(1, 1, 483, 648);
    FpnFigureStats->SetColor(Qt::white);
    FpnFigureStats->OnResize = [this](QWidget&) {
        imgBackground->setGeometry(FpnFigureStats->rect());
        AdjustStatsColumns();
    };
    imgBackground = NewNamed<TImage>(FpnFigureStats, "imgBackground");
    imgBackground->OnMouseMove = HoverHandler();
    CreateCardHeader();
    CreateStatHeadings();
    CreateViewButtons();
    CreateTipLabels();
    ScrollBar1 = new TScrollBar(Qt::Vertical, Panel1);
    ScrollBar1->setObjectName("ScrollBar1");
    ScrollBar1->OnChange = [this](QWidget&) { ScrollBar1Change(); };
    ScrollBar2 = new TScrollBar(Qt::Horizontal, Panel1);
    ScrollBar2->setObjectName("ScrollBar2");
    ScrollBar2->OnChange = [this](QWidget&) { ScrollBar2Change(); };
    ScrollBar2->hide();
}

void TformFigureStats::CreateCardHeader() {
    ImgFigure = NewImage(FpnFigureStats, "ImgFigure", {24, 72, 153, 153}, true);
    ImgFaction = NewImage(FpnFigureStats, "ImgFaction", {8, 8, 65, 65}, true);
    ImgExpansion = NewImage(FpnFigureStats, "ImgExpansion", {72, 7, 25, 25});
    ImgStars = NewImage(FpnFigureStats, "ImgStars", {72, 30, 41, 17}, true);
    ImgArrow = NewImage(FpnFigureStats, "ImgArrow", {152, 7, 25, 25});
    ArcImage = NewImage(FpnFigureStats, "ArcImage", {152, 32, 65, 65});
    ArcImage->SetHint("Front Arc");
    lblNumber = NewBoldLabel(FpnFigureStats, "lblNumber", 94, 11);
    lblPoints = NewBoldLabel(FpnFigureStats, "lblPoints", 80, 51);
    lblRange = NewBoldLabel(FpnFigureStats, "lblRange", 174, 11);
}

void TformFigureStats::CreateStatHeadings() {
    const struct {
        TImage*& Image;
        const char* Name;
        const char* Picture;
        const char* Hint;
    } Headings[] = {{ImgMove, "ImgMove", "Move_jpg", "Move"},
                    {ImgAttack, "ImgAttack", "Attack_jpg", "Attack"},
                    {ImgDefense, "ImgDefense", "Defense_jpg", "Defense"},
                    {ImgDamage, "ImgDamage", "Damage_jpg", "Damage"}};
    int Left = 240;
    for (const auto& Heading : Headings) {
        Heading.Image = NewNamed<TImage>(FpnFigureStats, Heading.Name);
        Heading.Image->move(Left, 8);
        LoadImageResource(*Heading.Image, Heading.Picture);
        Heading.Image->SetHint(Heading.Hint);
        Left += 32;
    }
}

void TformFigureStats::CreateViewButtons() {
    const struct {
        TSpeedButton*& Button;
        const char* Name;
        const char* Caption;
        QPoint At;
    } Views[] = {{sbfront, "sbfront", "Front", {86, 72}},
                 {sbLeft, "sbLeft", "Left", {4, 140}},
                 {sbRight, "sbRight", "Right", {168, 140}},
                 {sbBack, "sbBack", "Back", {86, 208}}};
    int Tag = 0;
    for (const auto& View : Views) {
        View.Button = NewNamed<TSpeedButton>(FpnFigureStats, View.Name);
        View.Button->setGeometry(View.At.x(), View.At.y(), 33, 17);
        View.Button->SetCaption(View.Caption);
        View.Button->SetGroupIndex(1);
        View.Button->Tag = Tag++;
        View.Button->OnClick = [this](QWidget& Sender) { ViewButtonClick(Sender); };
    }
    sbfront->SetDown(true);
}

void TformFigureStats::CreateTipLabels() {
    lblPlaytip = NewNamed<TLabel>(FpnFigureStats, "lblPlaytip");
    QFont Font = FormFont(15, "Arial");
    Font.setBold(true);
    lblPlaytip->setFont(Font);
    lblPlaytip->SetWordWrap(true);
    lblPlaytip->SetAutoSize(false); // the dial manager measures it once it has its text
    lblPlaytip->SetTransparent(true);
    lblPlaytip->move(8, 420);
    const struct {
        TLabel*& Label;
        const char* Name;
        const char* Caption;
        QPoint At;
    } Captions[] = {{lblPlayTips, "lblPlayTips", "Play Tips", {328, 155}},
                    {lblInTheWorld, "lblInTheWorld", "In The World", {396, 155}},
                    {lblFactionInfo, "lblFactionInfo", "Faction Info", {480, 155}},
                    {lblHover, "lblHover", "Hover Cursor for Information", {352, 176}}};
    for (const auto& Caption : Captions) {
        Caption.Label = NewNamed<TLabel>(FpnFigureStats, Caption.Name);
        Caption.Label->SetCaption(Caption.Caption);
        Caption.Label->move(Caption.At);
    }
}

// ---- Creation ----

void TformFigureStats::FormCreate() {
    FChangingLayout = false;
    FUpdating = true;
    LoadImageResource(*imgBackground, "RVBG1_JPG");
    imgBackground->setGeometry(FpnFigureStats->rect());
    imgBackground->lower();
    const QStringList Arguments = QCoreApplication::arguments();
    FShowTips = std::any_of(Arguments.begin(), Arguments.end(), [](const QString& Argument) {
        return Argument.toUpper() == "/SHOWTIPS";
    });
    FillAbilityCombo();
    CreateDrawManagers();
    FViewClickBusy = false;
    FLegend = std::make_unique<TCardLegend>(*FpnFigureStats, HoverHandler());
    const int Gap = ImgAttack->x() - ImgMove->x() - ImgAttack->width();
    FHeroMarkers = std::make_unique<THeroMarkers>(
        *FpnFigureStats, ImgMove->x() + 2 * ImgAttack->width() + Gap + Gap / 2);
    ReadStatsWidth();
    QueueFigure(nullptr);
    FUpdating = false;
    // The window comes up whatever its first figure's photograph: an error is reported instead.
    const IFigurePtr First = GetGame()->GetMasterList().FigureAt(0);
    ReportErrorsOf([&] { ShowFigure(First, true); });
}

void TformFigureStats::FillAbilityCombo() {
    AbilityCombo->clear();
    for (const TOrdinalRange& Range : AbilityComboOrder)
        for (int Ordinal = Range.First; Ordinal <= Range.Last; ++Ordinal)
            AbilityCombo->AddItem(std::string(StatNames[Ordinal]), Ordinal);
    AbilityCombo->setCurrentIndex(-1);
}

void TformFigureStats::CreateDrawManagers() {
    const int Left = ImgMove->x() - 10;
    FTrapDrawer = std::make_unique<TTrapDrawManager>(*FpnFigureStats, HoverHandler(), 10, Left);
    FTreasureDrawer =
        std::make_unique<TTreasureDrawManager>(*FpnFigureStats, HoverHandler(), 220, Left);
    FFigureDrawer = std::make_unique<TFigureDrawManager>(
        *FpnFigureStats, HoverHandler(), CardControls(), ImgMove->x(), ImgAttack->width(),
        ImgAttack->x() - ImgMove->x() - ImgAttack->width());
}

// A stored width is the user's choice, but never wider than the window leaves room for.
void TformFigureStats::ReadStatsWidth() {
    const std::string Stored = Config()->GetValue(ToAnsi(objectName()), "PNSTATSWIDTH");
    const int Width =
        std::clamp(StrToIntDef(Stored, FpnStats->width()), 0, width() - SplitterWidth);
    FpnStats->resize(Width, FpnStats->height());
    AlignControls();
}

void TformFigureStats::HideStatsPanel() {
    const int WidthBefore = Panel1->width();
    FpnStats->hide();
    FSplitter1->hide();
    resize(CardPanelWidth, height());
    AlignControls();
    // The dial's texts were fitted to the room the statistics panel left; with a stored width
    // other than the design's that room has changed.
    if (Panel1->width() != WidthBefore && FFigure)
        ReportErrorsOf([this] { ShowFigure(FFigure, true); });
}

TMouseMoveEvent TformFigureStats::HoverHandler() {
    return [this](QWidget& Sender, Qt::KeyboardModifiers Shift, int X, int Y) {
        HoverControl(Sender, Shift, X, Y);
    };
}

TCardControls TformFigureStats::CardControls() const {
    return {*Panel1,   *FpnFigureStats, *ScrollBar1, *ScrollBar2, *lblPlaytip,
            *ImgMove,  *ImgAttack,      *ImgDefense, *ImgDamage,  *panelSATutor,
            *SBRebels, *SBDungeons,     *RulesMemo,  FShowTips};
}

// ---- Layout ----

// The statistics panel and the splitter stand at the right; Panel1 takes the rest.
void TformFigureStats::AlignControls() {
    int Right = width();
    if (!FpnStats->isHidden()) {
        FpnStats->setGeometry(Right - FpnStats->width(), 0, FpnStats->width(), height());
        Right -= FpnStats->width();
    }
    if (!FSplitter1->isHidden()) {
        FSplitter1->setGeometry(Right - SplitterWidth, 0, SplitterWidth, height());
        Right -= SplitterWidth;
    }
    Panel1->setGeometry(0, 0, std::max(0, Right), height());
    // A hidden window hears of its panels' new sizes only when shown; it is laid out now.
    AlignPanel1();
    AlignStatsPanel();
}

// The horizontal scroll bar runs along the bottom, the vertical one down the right.
void TformFigureStats::AlignPanel1() {
    int Bottom = Panel1->height();
    ScrollBar2->setGeometry(0, Bottom - 13, Panel1->width(), 13);
    if (!ScrollBar2->isHidden())
        Bottom -= 13;
    ScrollBar1->setGeometry(Panel1->width() - 17, 0, 17, Bottom);
}

void TformFigureStats::AlignStatsPanel() {
    sgStats->setGeometry(0, 0, FpnStats->width(), sgStats->height());
    panelSATutor->setGeometry(0, sgStats->height(), FpnStats->width(),
                              std::max(0, FpnStats->height() - sgStats->height()));
    AlignAbilitiesPanel();
}

// The list and its picture on a strip at the top, the edition buttons below them, the rules at
// the bottom.
void TformFigureStats::AlignAbilitiesPanel() {
    const int Width = panelSATutor->width();
    Panel4->setGeometry(0, 0, Width, 34);
    AbilityCombo->setGeometry(36, 6, std::max(0, Width - 40), 22);
    SBRebels->setGeometry(SBRebels->x(), 38, SBRebels->width(), 22);
    SBDungeons->setGeometry(SBDungeons->x(), 38, SBDungeons->width(), 22);
    const int RulesTop = SBRebels->y() + SBRebels->height() + 4;
    RulesMemo->setGeometry(0, RulesTop, Width, std::max(0, panelSATutor->height() - RulesTop));
}

void TformFigureStats::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    AlignControls();
    AdjustStatsColumns();
}

void TformFigureStats::SetCardHeight(int Height) {
    resize(width(), Height);
    AlignControls();
}

void TformFigureStats::AdjustStatsColumns() {
    if (FChangingLayout || FUpdating || !FFigureDrawer)
        return;
    FChangingLayout = true;
    sgStats->SetColWidth(1, sgStats->ClientWidth() - sgStats->ColWidth(0));
    FFigureDrawer->ArrangeCard(FFigure, FShownFigure);
    FChangingLayout = false;
}

void TformFigureStats::ScrollBar1Change() {
    if (ScrollBar1->value() > ScrollBar1->maximum())
        ScrollBar1->setValue(ScrollBar1->maximum());
    FpnFigureStats->move(FpnFigureStats->x(), -ScrollBar1->value());
}

void TformFigureStats::ScrollBar2Change() {
    if (ScrollBar2->value() > ScrollBar2->maximum())
        ScrollBar2->setValue(ScrollBar2->maximum());
    FpnFigureStats->move(-ScrollBar2->value(), FpnFigureStats->y());
}

void TformFigureStats::hideEvent(QHideEvent* Event) {
    QWidget::hideEvent(Event);
    Config()->SaveBounds(TWidgetBounds(*this));
}

// ---- Idle drawing ----

int TformFigureStats::IdleDrawDelay(uint32_t QueuedAt, uint32_t Now) {
    const int64_t Elapsed = std::llabs(int64_t{Now} - int64_t{QueuedAt});
    return Elapsed < IdleDrawAfter ? static_cast<int>(IdleDrawAfter - Elapsed) : 0;
}

void TformFigureStats::QueueFigure(const IFigurePtr& Figure) {
    FQueuedAt = GetTickCount();
    FPendingFigure = Figure;
    aeMain->WakeAfter(IdleDrawAfter);
}

// Waiting is one wake-up at the moment the figure is due, never a busy loop.
void TformFigureStats::aeMainIdle(TApplicationEvents& Sender) {
    if (const int Delay = IdleDrawDelay(FQueuedAt, GetTickCount()); Delay > 0) {
        Sender.WakeAfter(Delay);
        return;
    }
    // Nobody above the idle hook could handle an error, nor should a box wait inside it.
    if (FPendingFigure || FForceRedraw)
        ReportErrorsOf([this] { ShowFigure(FPendingFigure, FForceRedraw); });
}

void TformFigureStats::ViewButtonClick(QWidget& Sender) {
    if (FViewClickBusy)
        return;
    FViewClickBusy = true;
    FView = TControl::ControlOf(&Sender)->Tag;
    QueueFigure(FBaseFigure);
    FForceRedraw = true;
    FViewClickBusy = false;
}

// ---- Hover and the reference panel ----

void TformFigureStats::HoverControl(QWidget& Sender, Qt::KeyboardModifiers /*Shift*/, int /*X*/,
                                    int /*Y*/) {
    const TControl* Control = TControl::ControlOf(&Sender);
    if (!Control || Control->Tag == FHoverTag || Sender.isHidden())
        return;
    FHoverTag = Control->Tag;
    if (FHoverTag == 0 || FHoverTag == -1)
        return;
    if (FHoverTag == 255) {
        ShowRandomQuote();
        return;
    }
    const int Index = AbilityCombo->findData(FHoverTag & 127);
    if (Index != AbilityCombo->currentIndex()) {
        AbilityCombo->setCurrentIndex(Index);
        AbilityComboChange();
    }
}

void TformFigureStats::ShowRandomQuote() {
    AbilityCombo->setCurrentIndex(-1);
    LoadImageResource(*imgRules, "skull_jpg");
    RulesMemo->ClearLines();
    const TQuote& Quote = Quotations[RandomBetween(0, static_cast<int32_t>(Quotations.size()))];
    RulesMemo->AddLine(Quote.Text);
    RulesMemo->AddLine("");
    RulesMemo->AddLine(std::string(" - ") + Quote.Author);
    RulesMemo->Tag = 255;
}

void TformFigureStats::AbilityComboChange() {
    const int Index = AbilityCombo->currentIndex();
    if (Index < 0)
        return;
    const int Ability = AbilityCombo->ItemValue(Index) - FirstAbility;
    const std::string Picture(AbilityImageNames[Ability]);
    QImage Slot;
    if (!LoadResourceGraphic(Slot, Picture))
        throw EResNotFound(Picture);
    imgRules->SetPicture(Slot, Picture);
    imgRules->show();
    RulesMemo->ClearLines();
    RulesMemo->AddLine(
        std::string(SBRebels->Down() ? RulesRebels[Ability] : RulesDungeons[Ability]));
    RulesMemo->Tag = Index + 5;
}

void TformFigureStats::SBRebelsClick() {
    SBRebels->SetDown(true);
    AbilityComboChange();
}

void TformFigureStats::SBDungeonsClick() {
    SBDungeons->SetDown(true);
    AbilityComboChange();
}

// ---- Card content ----

void TformFigureStats::ShowFigure(const IFigurePtr& Figure, bool Force) {
    const std::string PreviousKey = FFigure ? FigureKey(FFigure->GetNumber()) : "";
    const std::string Key = Figure ? FigureKey(Figure->GetNumber()) : "";
    if (Key == PreviousKey && !Force)
        return;
    FpnFigureStats->hide();
    FUpdating = true;
    struct TFilling {
        TformFigureStats& Form;
        ~TFilling() {
            Form.FUpdating = false;
            Form.FpnFigureStats->show();
        }
    } Filling{*this};

    FFigure = Figure;
    ClearStatsGrid(*sgStats);
    setWindowTitle("Figure Statistics");
    lblPoints->SetCaption("");
    FLegend->Clear();
    if (!Figure) {
        ShowEmptyCard();
        return;
    }
    ChooseShownFigure(Figure, PreviousKey);
    FForceRedraw = false;
    if (FShownFigure)
        FillCard(*Figure);
}

void TformFigureStats::ShowEmptyCard() {
    for (QWidget* Control : std::initializer_list<QWidget*>{
             ImgFigure, ImgStars, ImgExpansion, ImgFaction, ImgArrow, lblNumber, lblRange, ImgMove,
             ImgAttack, ImgDefense, ImgDamage, imgRules, sbfront, sbBack, sbRight, sbLeft})
        Control->hide();
    FHeroMarkers->Show(false);
    AbilityCombo->setCurrentIndex(-1);
    RulesMemo->ClearLines();
    FFigureDrawer->ArrangeCard(FFigure, FShownFigure);
}

// A multi-base figure shows the part its view buttons choose; a new one starts at the front.
void TformFigureStats::ChooseShownFigure(const IFigurePtr& Figure, const std::string& PreviousKey) {
    const bool MultiBase = IsMultiBaseNumber(Figure->GetField(fiNumber));
    for (TSpeedButton* Button : {sbfront, sbLeft, sbRight, sbBack})
        Button->setVisible(MultiBase);
    if (!MultiBase) {
        FShownFigure = Figure;
        return;
    }
    const std::string Key = FigureKey(Figure->GetNumber());
    if (Key != PreviousKey) {
        sbfront->SetDown(true);
        FView = 0;
        FBaseFigure = Figure;
    }
    FShownFigure = GetGame()->GetMasterList().FindByNumber(PartNumber(Key, FView));
}

void TformFigureStats::FillCard(const IFigure& Figure) {
    const IFigure& Shown = *FShownFigure;
    for (QWidget* Control : std::initializer_list<QWidget*>{
             ImgFigure, ImgStars, ImgExpansion, ImgFaction, ImgArrow, lblNumber, lblRange, ImgMove,
             ImgAttack, ImgDefense, ImgDamage})
        Control->show();
    setWindowTitle(QString("%1 %2 (%3)")
                       .arg(FromAnsi(Shown.GetField(fiRank)), FromAnsi(Shown.GetField(fiName)),
                            FromAnsi(Shown.GetField(fiNumber))));
    // A bad photograph of the player's costs the card nothing else: its error waits for the end.
    const std::exception_ptr PictureError = ErrorOf([&] { LoadFigurePicture(*ImgFigure, Figure); });
    const bool Hero = Shown.GetFactions() & FactionBit(faHero);
    FHeroMarkers->Show(Hero);
    ShowFactionIcon(Shown);
    ShowExpansionIcon(Figure);
    const std::string Number = Figure.GetNumber();
    lblNumber->SetCaption(Number.size() > 1 ? Number.substr(1, 3) : "");
    const std::string Points = Shown.GetField(fiPoints);
    lblPoints->SetCaption(Points.empty() ? Points : Points + " Pts");
    ShowStars(Shown);
    ShowRange(Shown);
    FillStatsGrid(*sgStats, Shown);
    lblPlaytip->move(lblPlaytip->x(), ImgFigure->y() + ImgFigure->height() + 20);
    const int Bottom = DrawDialOrChest(Shown);
    PlaceHeader(Shown.GetKind() == fkTreasureChest);
    if (Hero)
        PlaceHeroMarkers(Shown);
    PlaceTips(Bottom, FLegend->Fill(Shown));
    FFigureDrawer->ArrangeCard(FFigure, FShownFigure);
    ShowTipsBlock();
    if (PictureError)
        std::rethrow_exception(PictureError);
}

void TformFigureStats::ShowFactionIcon(const IFigure& Shown) {
    const TFactionSet Factions = Shown.GetFactions();
    if (Factions & FactionBit(faNone)) {
        ImgFaction->hide();
        return;
    }
    const struct {
        TFaction First;
        TFaction Second;
        const char* Picture;
    } Pairs[] = {{faNecropolisSect, faBlackPowderRebels, "NECROBP_JPG"},
                 {faNecropolisSect, faElementalLeague, "NECROELEMENTAL_JPG"},
                 {faAtlantisGuild, faElementalLeague, "ATLANTISELEMENTAL_JPG"},
                 {faAtlantisGuild, faBlackPowderRebels, "ATLANTISBP_JPG"}};
    for (const auto& Pair : Pairs) {
        if (HasFactions(Factions, Pair.First, Pair.Second)) {
            LoadImageResource(*ImgFaction, Pair.Picture);
            return;
        }
    }
    LoadImageResource(*ImgFaction, ToResourceName(Shown.GetField(fiFaction)) + "_jpg");
}

void TformFigureStats::ShowExpansionIcon(const IFigure& Figure) {
    static const char* const Icons[] = {"Rebels_jpg",   "Lancers_jpg",   "Whirlwind_jpg",
                                        "Dungeons_jpg", "Unlimited_jpg", "Sinister_jpg"};
    const std::string Number = Figure.GetNumber();
    const int Expansion = Figure.GetExpansion();
    std::string Icon =
        Expansion > exRebels && Expansion <= exSinister ? Icons[Expansion] : Icons[0];
    if (Number.starts_with('C'))
        Icon = "Castles_jpg";
    else if (Number.starts_with('V'))
        Icon = "Multi_jpg";
    LoadImageResource(*ImgExpansion, Icon);
}

void TformFigureStats::ShowStars(const IFigure& Shown) {
    ImgStars->show();
    const TRank Rank = Shown.GetRank();
    if (Rank == rkUnique)
        ImgStars->hide();
    else
        LoadImageResource(*ImgStars, "star" + std::to_string(Rank + 1) + "_jpg");
}

// Targets 1 to 4 for warriors, "Hero", "Ranged" or "Tile" for a chest's trap.
void TformFigureStats::ShowRange(const IFigure& Shown) {
    const std::string Targets = Shown.GetField(fiRangedTargets);
    std::string Arrow = "Arrow" + Trimmed(Targets) + "_jpg";
    if (Targets == "0" || Arrow == "Arrow_jpg")
        Arrow = "Arrow1_jpg";
    LoadImageResource(*ImgArrow, Arrow);
    const std::string Range = Shown.GetField(fiRange);
    lblRange->SetCaption(Range);
    if (Range == "0") {
        lblRange->hide();
        ImgArrow->hide();
    }
}

// Returns the lowest edge the dial or the chest's tables reach.
int TformFigureStats::DrawDialOrChest(const IFigure& Shown) {
    int Bottom = 0;
    if (Shown.GetKind() == fkTreasureChest) {
        ArcImage->hide();
        FFigureDrawer->DrawDial(false, FShownFigure, Bottom);
        FTreasureDrawer->ShowTreasureTable(true, FShownFigure, Bottom);
        FTrapDrawer->ShowTrapTable(true, FShownFigure);
        return Bottom;
    }
    // An arc without a picture of its own leaves the arc hidden.
    const std::string Arc = Shown.GetField(fiArc);
    if (Arc.empty() || !LoadImageResource(*ArcImage, Arc + "base_bmp", true)) {
        ArcImage->hide();
    } else {
        ArcImage->SetHint(Arc + " Deg Front Arc");
    }
    FTreasureDrawer->ShowTreasureTable(false, FShownFigure, Bottom);
    FTrapDrawer->ShowTrapTable(false, FShownFigure);
    FFigureDrawer->DrawDial(true, FShownFigure, Bottom);
    return Bottom;
}

void TformFigureStats::PlaceHeader(bool Chest) {
    ImgExpansion->move(72, 7);
    lblNumber->move(94, 11);
    ImgArrow->move(152, 7);
    lblRange->move(Chest ? QPoint(193, 10) : QPoint(174, 11));
}

void TformFigureStats::PlaceHeroMarkers(const IFigure& Shown) {
    FHeroMarkers->PlaceForLevel(HeroLevelOfName(Shown.GetName()), ImgMove->x() + 62);
}

// The tips block starts below the photograph, the legend and the dial; the window ends 20 pixels
// below its top.
void TformFigureStats::PlaceTips(int Bottom, int LegendBottom) {
    const int Top = std::max({lblPlaytip->y(), LegendBottom, Bottom}) + 20;
    lblPlaytip->move(lblPlaytip->x(), Top);
    SetCardHeight(Top + 20);
    lblPlaytip->SetCaption("");
}

void TformFigureStats::ShowTipsBlock() {
    for (TLabel* Label : {lblPlayTips, lblInTheWorld, lblFactionInfo, lblHover})
        Label->hide();
    if (FShowTips) {
        lblPlaytip->setVisible(!lblPlaytip->Caption().isEmpty());
    } else {
        lblPlaytip->hide();
        lblPlaytip->SetCaption("");
    }
}
