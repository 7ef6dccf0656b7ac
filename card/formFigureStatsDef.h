#pragma once

#include "data/FigureDef.h"

#include <QSize>
#include <QWidget>

#include <memory>
#include <string>

// Whether the command line asks for the cards' play tips (/SHOWTIPS).
bool TipsSwitchedOn();

class TAbilitiesPanel;
class TCardView;
class TIdleDrawQueue;
class TPanel;
class TPlayerPhotographs;
class TSplitter;
class TStringGrid;

// The window that shows one figure card (see TCardView) and beside it, behind a splitter, the
// statistics panel: the grid of the figure's other values above the special-abilities reference.
// A new window shows the master list's first figure. Drawing a figure is costly, so a caller that
// changes figures quickly queues them: the last one is drawn once the program has been idle
// 200 ms. A photograph of the player's is decoded meanwhile, while the card shows the carried
// one: its owner fills the card again once it is decoded.
class TformFigureStats : public QWidget {
    Q_OBJECT

public:
    // How a window starts: with the statistics panel beside the card, or with the card alone as
    // ShowCardAlone leaves it, which spares making the panel; or with the card alone and its tips
    // in a column beside it, as the saver shows them on a wide screen.
    enum class TLayout { WithStatistics, CardAlone, CardWithTipsBeside };

    // ShowTips: the card shows the play tips of its figure, below the card unless they are
    // beside it.
    explicit TformFigureStats(QWidget* Owner = nullptr, TLayout Layout = TLayout::WithStatistics,
                              bool ShowTips = TipsSwitchedOn());
    ~TformFigureStats() override;

    // Fills the card with Figure (none empties it); without Force nothing happens when Figure is
    // the card already shown. An error while filling leaves what was filled and goes to the
    // caller; a bad photograph in the pics folder costs the card nothing else: the card is
    // filled to the end, with the built-in photograph, before its error goes to the caller.
    void ShowFigure(const IFigurePtr& Figure, bool Force);
    // Draws Figure at the first idle moment at least 200 ms after the last call. An error while
    // drawing it is reported after the idle moment (ReportErrorsOf).
    void QueueFigure(const IFigurePtr& Figure);

    // The figure whose values the card shows: the chosen part of a multi-base figure.
    const IFigurePtr& ShownFigure() const { return FShownFigure; }

    // The pics file whose photograph was still being decoded when the card was last filled, so
    // that the carried photograph stands in for it; empty when none. Once PhotographDecoded
    // names the file, filling the card again shows it.
    const QString& AwaitedPhotograph() const;
    // Blocks until every photograph asked for is decoded, for a caller that has nothing else to
    // do meanwhile.
    void WaitForPhotographs();

    // The card alone, as the saver and a picture of it show it: the statistics panel and its
    // splitter go for good, and the window keeps the card panel's design width, whatever width
    // the statistics panel was given.
    void ShowCardAlone();

    // A card longer than its window, as the tips make it, has the window grow to its length, so
    // that it shows whole without a scroll bar.
    void ShowWholeCard();

    // The card.
    TPanel& pnFigureStats() const;

    // The window of the largest card alone: the card panel's design width, the height of the
    // longest figure's card (T102).
    static constexpr QSize LargestCardAlone{506, 652};
    // The same with the tips shown whole below the card, or beside it: the longest of the cards
    // so shown.
    static constexpr QSize LargestCardWithTips{506, 1169};
    static constexpr QSize LargestCardWithTipsBeside{1206, 701};

signals:
    // The photograph of the pics file File is decoded, or refused by the decoder.
    void PhotographDecoded(const QString& File);

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    void CreateComponents(TLayout Layout, bool ShowTips);
    void CreateStatsPanel();
    void RemoveStatsPanel();
    void CreateCardView(TLayout Layout, bool ShowTips);
    void ReadStatsWidth();

    void AlignControls();
    void AlignStatsPanel();
    void SetCardHeight(int Height);
    void AdjustStatsColumns();

    void ViewButtonClick(int View);
    void ShowEmptyCard();
    void ChooseShownFigure(const IFigurePtr& Figure, const std::string& PreviousKey);
    void FillCard();

    // Every widget is owned by its parent widget. The statistics panel's are none for a card
    // alone.
    TPanel* FpnStats = nullptr;
    TSplitter* FSplitter1 = nullptr;
    TStringGrid* sgStats = nullptr;
    std::unique_ptr<TAbilitiesPanel> FAbilities;
    // Before the card, whose fills ask it.
    std::unique_ptr<TPlayerPhotographs> FPhotographs;
    std::unique_ptr<TCardView> FCardView;
    std::unique_ptr<TIdleDrawQueue> FIdleDrawing;

    IFigurePtr FFigure;
    IFigurePtr FShownFigure;
    IFigurePtr FBaseFigure;
    int FView = 0;
    bool FChangingLayout = false;
    bool FUpdating = true;
};
