#pragma once

#include "card/CardTips.h"
#include "data/FigureDef.h"
#include "platform/controls/Control.h"

#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QRect;
class QWidget;
class TCardHeader;
class TCardLegend;
class TFigureDrawManager;
class THeroMarkers;
class TImage;
class TPanel;
class TPlayerPhotographs;
class TScrollBar;
class TSpeedButton;
class TTrapDrawManager;
class TTreasureDrawManager;

// A figure card in its viewport: the card panel pnFigureStats with its header, the stat headings
// over the combat dial or a chest's tables, the legend of the figure's abilities, a hero's level
// markers, the view buttons of a multi-base figure and the tips block; around it the viewport
// Panel1 with the scroll bars that reach a card longer than the window. The view draws the
// figures it is given and leaves the window to its owner, whom it tells what it needs.
class TCardView {
public:
    // Makes the viewport on Window and the card in it, with its tips where Tips says. The card is
    // never larger than LargestCard: its background keeps no more of its
    // picture. The player's photographs come from Photographs.
    TCardView(QWidget& Window, TTipsPlace Tips, QSize LargestCard, TPlayerPhotographs& Photographs);
    ~TCardView();
    TCardView(const TCardView&) = delete;
    TCardView& operator=(const TCardView&) = delete;

    // The pointer came to rest on a shown control of the card with this tag.
    std::function<void(int Tag)> OnPointAt;
    // A view button was clicked: 0 front, 1 left, 2 right, 3 back.
    std::function<void(int View)> OnViewClick;
    // The card is filled and wants its window this high.
    std::function<void(int Height)> OnHeightChange;
    // The card panel changed its size.
    std::function<void()> OnResize;

    TPanel& Viewport() const { return *FViewport; }
    TPanel& Card() const { return *FCard; }
    // Gives the viewport Bounds and lays out its scroll bars.
    void PlaceViewport(const QRect& Bounds);

    // Empties the points and the legend, as every new figure does first.
    void Clear();
    // Hides all a figure shows; Shown, the part last on show, still sizes the card.
    void ShowEmpty(const IFigurePtr& Shown);
    // Shows the view buttons for a multi-base figure, or hides them.
    void ShowViewButtons(bool Visible);
    void ChooseFrontView();
    // Fills the card for Figure showing its part Shown and asks for the card's height. A bad
    // photograph in the pics folder costs the card nothing else: its error is raised once the
    // card is filled to the end.
    void Fill(const IFigurePtr& Figure, const IFigurePtr& Shown);
    // The pics file whose photograph the card waits for (see TCardHeader::AwaitedPhotograph).
    const QString& AwaitedPhotograph() const;
    // How long the card of Figure, the part on show, is: to its dial's or its tips' end.
    int Length(const IFigure& Figure);
    // Writes BaseFigure's tips block and the ability texts of Figure, the part of BaseFigure on
    // show, and fits the card into its viewport.
    void Arrange(const IFigurePtr& BaseFigure, const IFigurePtr& Figure);

private:
    void CreateStatHeadings();
    void CreateViewButtons();
    void CreateScrollBars();
    void CreateDrawManagers();
    TMouseMoveEvent PointerHandler();
    void FollowScrollBar(TScrollBar& Bar);
    int DrawDialOrChest(const IFigurePtr& Shown);
    void PlaceHeroMarkers(const IFigure& Shown);
    void FitScrollExtent(const IFigure& Figure);

    TPanel* FViewport;
    TPanel* FCard;
    TImage* FBackground;
    std::array<TImage*, 4> FHeadings;          // move, attack, defense, damage
    std::array<TSpeedButton*, 4> FViewButtons; // front, left, right, back
    TScrollBar* FVertical;
    TScrollBar* FHorizontal;
    std::unique_ptr<TCardHeader> FHeader;
    std::unique_ptr<TCardTips> FTips;
    std::unique_ptr<TTrapDrawManager> FTrapDrawer;
    std::unique_ptr<TTreasureDrawManager> FTreasureDrawer;
    std::unique_ptr<TFigureDrawManager> FFigureDrawer;
    std::unique_ptr<TCardLegend> FLegend;
    std::unique_ptr<THeroMarkers> FHeroMarkers;
};
