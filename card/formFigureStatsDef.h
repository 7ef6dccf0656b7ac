#pragma once

#include "card/CardControls.h"
#include "data/FigureDef.h"
#include "platform/controls/Control.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class TApplicationEvents;
class TCardLegend;
class TComboBox;
class TFigureDrawManager;
class THeroMarkers;
class TImage;
class TLabel;
class TMemo;
class TPanel;
class TScrollBar;
class TSpeedButton;
class TSplitter;
class TStringGrid;
class TTrapDrawManager;
class TTreasureDrawManager;

// The window that shows one figure card: the card itself on pnFigureStats (photograph, icons,
// number, points, the combat dial or a chest's tables, legend, hero markers), and beside it,
// behind a splitter, the statistics grid and the special-abilities reference. A new window shows
// the master list's first figure. Drawing a figure is costly, so a caller that changes figures
// quickly queues them: the last one is drawn once the program has been idle 200 ms.
class TformFigureStats : public QWidget {
    Q_OBJECT

public:
    explicit TformFigureStats(QWidget* Owner = nullptr);
    ~TformFigureStats() override;

    // Fills the card with Figure (none empties it); without Force nothing happens when Figure is
    // the card already shown. An error while filling leaves what was filled and goes to the
    // caller; a bad photograph in the pics folder costs the card nothing else: the card is
    // filled to the end, with the built-in photograph, before its error goes to the caller.
    void ShowFigure(const IFigurePtr& Figure, bool Force);
    // Draws Figure at the first idle moment at least 200 ms after the last call. An error while
    // drawing it is reported after the idle moment (ReportErrorsOf).
    void QueueFigure(const IFigurePtr& Figure);

    // The milliseconds the idle drawing still waits for a figure queued at tick QueuedAt, at tick
    // Now; 0 when the figure is due.
    static int IdleDrawDelay(uint32_t QueuedAt, uint32_t Now);

    // The figure whose values the card shows: the chosen part of a multi-base figure.
    const IFigurePtr& ShownFigure() const { return FShownFigure; }

    // The card alone, as the saver and a picture of it show it: the statistics panel and its
    // splitter go, and the window keeps the card panel's design width, whatever width the
    // statistics panel was given.
    void HideStatsPanel();

    // The statistics panel and the splitter before it, and the card.
    TPanel& pnStats() const { return *FpnStats; }
    TSplitter& Splitter1() const { return *FSplitter1; }
    TPanel& pnFigureStats() const { return *FpnFigureStats; }

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    void CreateComponents();
    void CreateStatsPanel();
    void CreateAbilitiesPanel();
    void CreateCard();
    void CreateCardHeader();
    void CreateStatHeadings();
    void CreateViewButtons();
    void CreateTipLabels();
    void FormCreate();
    void FillAbilityCombo();
    void CreateDrawManagers();
    void ReadStatsWidth();

    void AlignControls();
    void AlignPanel1();
    void AlignStatsPanel();
    void AlignAbilitiesPanel();
    void SetCardHeight(int Height);
    void AdjustStatsColumns();

    void HoverControl(QWidget& Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void ShowRandomQuote();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void aeMainIdle(TApplicationEvents& Sender);
    void ViewButtonClick(QWidget& Sender);

    void AbilityComboChange();
    void SBRebelsClick();
    void SBDungeonsClick();

    void ShowEmptyCard();
    void ChooseShownFigure(const IFigurePtr& Figure, const std::string& PreviousKey);
    void FillCard(const IFigure& Figure);
    void ShowFactionIcon(const IFigure& Shown);
    void ShowExpansionIcon(const IFigure& Figure);
    void ShowStars(const IFigure& Shown);
    void ShowRange(const IFigure& Shown);
    int DrawDialOrChest(const IFigure& Shown);
    void PlaceHeader(bool Chest);
    void PlaceHeroMarkers(const IFigure& Shown);
    void PlaceTips(int Bottom, int LegendBottom);
    void ShowTipsBlock();

    TMouseMoveEvent HoverHandler();
    TCardControls CardControls() const;

    // Design components; every one is owned by its parent widget.
    TSplitter* FSplitter1;
    TPanel* FpnStats;
    TStringGrid* sgStats;
    TPanel* panelSATutor;
    TSpeedButton* SBRebels;
    TSpeedButton* SBDungeons;
    TPanel* Panel4;
    TImage* imgRules;
    TComboBox* AbilityCombo;
    TMemo* RulesMemo;
    TPanel* Panel1;
    TPanel* FpnFigureStats;
    TImage* imgBackground;
    TImage* ImgFigure;
    TImage* ImgFaction;
    TImage* ImgExpansion;
    TImage* ImgStars;
    TImage* ImgArrow;
    TImage* ArcImage;
    TLabel* lblNumber;
    TLabel* lblPoints;
    TLabel* lblRange;
    TImage* ImgMove;
    TImage* ImgAttack;
    TImage* ImgDefense;
    TImage* ImgDamage;
    TSpeedButton* sbfront;
    TSpeedButton* sbLeft;
    TSpeedButton* sbRight;
    TSpeedButton* sbBack;
    TLabel* lblPlaytip;
    TLabel* lblPlayTips;
    TLabel* lblInTheWorld;
    TLabel* lblFactionInfo;
    TLabel* lblHover;
    TScrollBar* ScrollBar1;
    TScrollBar* ScrollBar2;
    TApplicationEvents* aeMain;

    IFigurePtr FFigure;
    IFigurePtr FShownFigure;
    IFigurePtr FBaseFigure;
    int FView = 0;
    bool FViewClickBusy = false;
    bool FChangingLayout = false;
    bool FUpdating = true;
    bool FShowTips = false;
    bool FForceRedraw = false;
    int FHoverTag = 0;
    uint32_t FQueuedAt = 0;
    IFigurePtr FPendingFigure;

    std::unique_ptr<TCardLegend> FLegend;
    std::unique_ptr<THeroMarkers> FHeroMarkers;
    std::unique_ptr<TTrapDrawManager> FTrapDrawer;
    std::unique_ptr<TTreasureDrawManager> FTreasureDrawer;
    std::unique_ptr<TFigureDrawManager> FFigureDrawer;
};
