#include "card/formFigureStatsDef.h"

#include "card/AbilitiesPanel.h"
#include "card/CardTips.h"
#include "card/CardView.h"
#include "card/IdleDrawQueue.h"
#include "card/NamedControl.h"
#include "card/PlayerPhotographs.h"
#include "card/StatsGrid.h"
#include "data/ConfigDef.h"
#include "data/FigListMaster.h"
#include "data/FigureNumber.h"
#include "data/GlobalSingletons.h"
#include "data/StrToInt.h"
#include "platform/controls/Application.h"
#include "platform/controls/FormFont.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Splitter.h"
#include "platform/controls/StringGrid.h"
#include "platform/controls/WidgetBounds.h"
#include "platform/system/AnsiString.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <string>

namespace {

const char* const Title = "Figure Statistics";
// The window as designed: the card panel with its scroll bar, the splitter and the statistics
// panel beside them.
constexpr QSize DesignSize(647, 682);
constexpr int DesignStatsWidth = 137;
constexpr int SplitterWidth = 4;
constexpr int CardPanelWidth = DesignSize.width() - DesignStatsWidth - SplitterWidth;
static_assert(TformFigureStats::LargestCardAlone.width() == CardPanelWidth);
static_assert(TformFigureStats::LargestCardWithTipsBeside.width() ==
              CardPanelWidth + TCardTips::ColumnWidth);

int DesignWidthOf(TformFigureStats::TLayout Layout) {
    switch (Layout) {
    case TformFigureStats::TLayout::CardAlone:
        return CardPanelWidth;
    case TformFigureStats::TLayout::CardWithTipsBeside:
        return CardPanelWidth + TCardTips::ColumnWidth;
    case TformFigureStats::TLayout::WithStatistics:
        break;
    }
    return DesignSize.width();
}

TTipsPlace TipsPlaceOf(TformFigureStats::TLayout Layout, bool ShowTips) {
    if (Layout == TformFigureStats::TLayout::CardWithTipsBeside)
        return TTipsPlace::Beside;
    return ShowTips ? TTipsPlace::Below : TTipsPlace::None;
}

} // namespace

bool TipsSwitchedOn() {
    const QStringList Arguments = QCoreApplication::arguments();
    return std::any_of(Arguments.begin(), Arguments.end(),
                       [](const QString& Argument) { return Argument.toUpper() == "/SHOWTIPS"; });
}

TformFigureStats::TformFigureStats(QWidget* Owner, TLayout Layout, bool ShowTips)
    : QWidget(Owner, Qt::Window), FPhotographs(std::make_unique<TPlayerPhotographs>()) {
    connect(FPhotographs.get(), &TPlayerPhotographs::Decoded, this,
            &TformFigureStats::PhotographDecoded);
    setObjectName("formFigureStats");
    setWindowTitle(Title);
    setFont(FormFont(11));
    resize(DesignWidthOf(Layout), DesignSize.height());
    CreateComponents(Layout, ShowTips);
    AlignControls();
    if (FpnStats)
        ReadStatsWidth();
    FUpdating = false;
    // The window comes up whatever its first figure's photograph: an error is reported instead.
    const IFigurePtr First = GetGame()->GetMasterList().FigureAt(0);
    ReportErrorsOf([&] { ShowFigure(First, true); });
}

// The window's bounds and the statistics panel's width are remembered for the session. Reading
// the preferences may fail; that is reported, as nothing may leave a destructor.
TformFigureStats::~TformFigureStats() {
    ReportErrorsOf([this] {
        const IConfigPtr Preferences = Config();
        Preferences->SaveBounds(TWidgetBounds(*this));
        if (FpnStats)
            Preferences->SetValue(ToAnsi(objectName()), "PNSTATSWIDTH",
                                  std::to_string(FpnStats->width()));
    });
}

// Laid out anew in the taller window, the card may come out a little longer: the window follows
// until the card fits it. Shown whole, the tips end as far above the card's foot as its other
// parts do.
void TformFigureStats::ShowWholeCard() {
    for (int Step = 0; Step < 3 && FShownFigure; ++Step) {
        const int Length = FCardView->Length(*FShownFigure);
        if (Length <= height())
            return;
        SetCardHeight(Length + TCardTips::Gap);
        AdjustStatsColumns();
    }
}

TPanel& TformFigureStats::pnFigureStats() const {
    return FCardView->Card();
}

// ---- Design ----

void TformFigureStats::CreateComponents(TLayout Layout, bool ShowTips) {
    if (Layout == TLayout::WithStatistics)
        CreateStatsPanel();
    CreateCardView(Layout, ShowTips);
    FIdleDrawing = std::make_unique<TIdleDrawQueue>([this](const IFigurePtr& Figure, bool Redraw) {
        // Nobody above the idle hook could handle an error, nor should a box wait inside it.
        ReportErrorsOf([&] { ShowFigure(Figure, Redraw); });
    });
}

void TformFigureStats::CreateStatsPanel() {
    FpnStats = NewPlainPanel(this, "pnStats");
    FpnStats->resize(DesignStatsWidth, height());
    FSplitter1 = NewNamed<TSplitter>(this, "Splitter1");
    FSplitter1->OnDrag = [this](int Delta) {
        FpnStats->resize(std::max(0, FpnStats->width() + Delta), FpnStats->height());
        AlignControls();
    };
    FSplitter1->OnMoved = [this](QWidget&) { AdjustStatsColumns(); };
    sgStats = NewNamed<TStringGrid>(FpnStats, "sgStats");
    sgStats->setColumnCount(2);
    sgStats->setRowCount(5);
    sgStats->SetDefaultRowHeight(20);
    sgStats->resize(sgStats->width(), 256);
    FAbilities = std::make_unique<TAbilitiesPanel>(*FpnStats);
}

void TformFigureStats::RemoveStatsPanel() {
    FAbilities.reset();
    delete FpnStats;
    delete FSplitter1;
    FpnStats = nullptr;
    FSplitter1 = nullptr;
    sgStats = nullptr;
}

// The card alone is never wider than the window keeps it; beside the statistics panel, it takes
// what room the splitter leaves.
void TformFigureStats::CreateCardView(TLayout Layout, bool ShowTips) {
    const QSize LargestCard(Layout == TLayout::WithStatistics ? QWIDGETSIZE_MAX
                                                              : DesignWidthOf(Layout),
                            QWIDGETSIZE_MAX);
    FCardView = std::make_unique<TCardView>(*this, TipsPlaceOf(Layout, ShowTips), LargestCard,
                                            *FPhotographs);
    FCardView->OnPointAt = [this](int Tag) {
        if (FAbilities)
            FAbilities->PointAt(Tag);
    };
    FCardView->OnViewClick = [this](int View) { ViewButtonClick(View); };
    FCardView->OnHeightChange = [this](int Height) { SetCardHeight(Height); };
    FCardView->OnResize = [this] { AdjustStatsColumns(); };
}

// A stored width is the user's choice, but never wider than the window leaves room for.
void TformFigureStats::ReadStatsWidth() {
    const std::string Stored = Config()->GetValue(ToAnsi(objectName()), "PNSTATSWIDTH");
    const int Width =
        std::clamp(StrToIntDef(Stored, FpnStats->width()), 0, width() - SplitterWidth);
    FpnStats->resize(Width, FpnStats->height());
    AlignControls();
}

void TformFigureStats::ShowCardAlone() {
    if (!FpnStats)
        return;
    const int WidthBefore = FCardView->Viewport().width();
    RemoveStatsPanel();
    resize(CardPanelWidth, height());
    AlignControls();
    // The dial's texts were fitted to the room the statistics panel left; with a stored width
    // other than the design's that room has changed.
    if (FCardView->Viewport().width() != WidthBefore && FFigure)
        ReportErrorsOf([this] { ShowFigure(FFigure, true); });
}

// ---- Layout ----

// The statistics panel and the splitter stand at the right; the card's viewport takes the rest.
void TformFigureStats::AlignControls() {
    int Right = width();
    if (FpnStats) {
        FpnStats->setGeometry(Right - FpnStats->width(), 0, FpnStats->width(), height());
        Right -= FpnStats->width();
        FSplitter1->setGeometry(Right - SplitterWidth, 0, SplitterWidth, height());
        Right -= SplitterWidth;
    }
    // A hidden window hears of its panels' new sizes only when shown; it is laid out now.
    FCardView->PlaceViewport({0, 0, std::max(0, Right), height()});
    AlignStatsPanel();
}

void TformFigureStats::AlignStatsPanel() {
    if (!FpnStats)
        return;
    sgStats->setGeometry(0, 0, FpnStats->width(), sgStats->height());
    FAbilities->Place({0, sgStats->height(), FpnStats->width(),
                       std::max(0, FpnStats->height() - sgStats->height())});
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
    if (FChangingLayout || FUpdating)
        return;
    FChangingLayout = true;
    if (sgStats)
        sgStats->SetColWidth(1, sgStats->ClientWidth() - sgStats->ColWidth(0));
    FCardView->Arrange(FFigure, FShownFigure);
    FChangingLayout = false;
}

void TformFigureStats::hideEvent(QHideEvent* Event) {
    QWidget::hideEvent(Event);
    Config()->SaveBounds(TWidgetBounds(*this));
}

// ---- Figures ----

const QString& TformFigureStats::AwaitedPhotograph() const {
    return FCardView->AwaitedPhotograph();
}

void TformFigureStats::WaitForPhotographs() {
    FPhotographs->Wait();
}

void TformFigureStats::QueueFigure(const IFigurePtr& Figure) {
    FIdleDrawing->Queue(Figure);
}

void TformFigureStats::ViewButtonClick(int View) {
    FView = View;
    FIdleDrawing->QueueRedraw(FBaseFigure);
}

void TformFigureStats::ShowFigure(const IFigurePtr& Figure, bool Force) {
    const std::string PreviousKey = FFigure ? FigureKey(FFigure->GetNumber()) : "";
    const std::string Key = Figure ? FigureKey(Figure->GetNumber()) : "";
    if (Key == PreviousKey && !Force)
        return;
    pnFigureStats().hide();
    FUpdating = true;
    struct TFilling {
        TformFigureStats& Form;
        ~TFilling() {
            Form.FUpdating = false;
            Form.pnFigureStats().show();
        }
    } Filling{*this};

    FFigure = Figure;
    if (sgStats)
        ClearStatsGrid(*sgStats);
    setWindowTitle(Title);
    FCardView->Clear();
    if (!Figure) {
        ShowEmptyCard();
        return;
    }
    ChooseShownFigure(Figure, PreviousKey);
    FIdleDrawing->RedrawDone();
    if (FShownFigure)
        FillCard();
}

void TformFigureStats::ShowEmptyCard() {
    if (FAbilities)
        FAbilities->Clear();
    FCardView->ShowEmpty(FShownFigure);
}

// A multi-base figure shows the part its view buttons choose; a new one starts at the front.
void TformFigureStats::ChooseShownFigure(const IFigurePtr& Figure, const std::string& PreviousKey) {
    const bool MultiBase = IsMultiBaseNumber(Figure->GetField(fiNumber));
    FCardView->ShowViewButtons(MultiBase);
    if (!MultiBase) {
        FShownFigure = Figure;
        return;
    }
    const std::string Key = FigureKey(Figure->GetNumber());
    if (Key != PreviousKey) {
        FCardView->ChooseFrontView();
        FView = 0;
        FBaseFigure = Figure;
    }
    FShownFigure = GetGame()->GetMasterList().FindByNumber(PartNumber(Key, FView));
}

void TformFigureStats::FillCard() {
    const IFigure& Shown = *FShownFigure;
    setWindowTitle(QString("%1 %2 (%3)")
                       .arg(FromAnsi(Shown.GetField(fiRank)), FromAnsi(Shown.GetField(fiName)),
                            FromAnsi(Shown.GetField(fiNumber))));
    if (sgStats)
        FillStatsGrid(*sgStats, Shown);
    FCardView->Fill(FFigure, FShownFigure);
}
