/*
 * Builds a figure card from its controls and keeps it filled, laid out and scrolled. The
 * constructor makes the panel first, then the parts on it, because later parts take their
 * positions from earlier ones. Fill sends a figure through the header, the dial or chest tables,
 * the legend and the tips, reports the height wanted, and ends in Arrange, which sizes the card to
 * its viewport. The scroll bars then move the card panel inside the viewport. The owner is reached
 * only through the callbacks, each tested before it is called.
 */
#include "card/CardView.h"

#include "card/CardHeader.h"
#include "card/CardImages.h"
#include "card/CardLegend.h"
#include "card/CardTips.h"
#include "card/FigureDrawManager.h"
#include "card/HeroMarkers.h"
#include "card/NamedControl.h"
#include "card/TrapDrawManager.h"
#include "card/TreasureDrawManager.h"
#include "data/FigureNumber.h"
#include "data/rvconsts.h"
#include "platform/controls/Image.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/SpeedButton.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <tuple>

namespace {

// The card as designed, inside the viewport's edge.
constexpr QRect CardDesignBounds(1, 1, 483, 648);
constexpr int HorizontalBarHeight = 13;
constexpr int VerticalBarWidth = 17;
// The tables of a chest start left of the stat headings, the trap table at the top.
constexpr int ChestTablesIndent = 10;
constexpr int TrapTableTop = 10;
constexpr int TreasureTableTop = 220;
// A hero's level markers stand right of the dial's columns.
constexpr int HeroMarkersIndent = 62;
// The scrolled card ends this far below its lowest part.
constexpr int ScrollMargin = 4;

// The parchment is drawn for the card alone; a card with its tips beside it goes on in the
// parchment's mirror image, which meets it without a seam.
void ExtendToWidth(TImage& Parchment, int Width) {
    const QImage& Picture = Parchment.Picture();
    // Width is in logical pixels while the picture counts device pixels: a width of 1184 at ratio
    // 2 asks for 2368 pixels.
    const int Wanted = static_cast<int>(std::ceil(Width * Picture.devicePixelRatio()));
    if (Picture.width() >= Wanted)
        return;
    QImage Wide(Wanted, Picture.height(), Picture.format());
    Wide.setDevicePixelRatio(Picture.devicePixelRatio());
    QPainter Painter(&Wide);
    Painter.drawImage(QPoint(0, 0), Picture);
    // Wide already carries the ratio, so the painter works in logical units and the mirrored copy
    // starts at the picture's logical width, not at its pixel count.
    Painter.drawImage(QPointF(LogicalSize(Picture).width(), 0), Picture.mirrored(true, false));
    Painter.end();
    Parchment.SetPicture(Wide, Parchment.PictureName().toStdString());
    Parchment.resize(LogicalSize(Wide));
}

} // namespace

TCardView::TCardView(QWidget& Window, TTipsPlace Tips, QSize LargestCard,
                     TPlayerPhotographs& Photographs) {
    FViewport = NewNamed<TPanel>(&Window, "Panel1");
    FCard = NewNamed<TPanel>(FViewport, "pnFigureStats");
    FCard->setGeometry(CardDesignBounds);
    FCard->SetColor(Qt::white);
    // The handler uses FBackground, which is made just below, so nothing may set it off before
    // then. The first geometry is therefore given before the handler is attached.
    FCard->OnResize = [this](QWidget&) {
        FBackground->setGeometry(FCard->rect());
        if (OnResize)
            OnResize();
    };
    FBackground = NewNamed<TImage>(FCard, "imgBackground");
    FBackground->OnMouseMove = PointerHandler();
    FHeader = std::make_unique<TCardHeader>(*FCard, Photographs);
    CreateStatHeadings();
    CreateViewButtons();
    FTips = std::make_unique<TCardTips>(*FCard, Tips);
    CreateScrollBars();
    LoadImageResourcePart(*FBackground, "RVBG1_JPG", LargestCard);
    // QWIDGETSIZE_MAX is Qt's upper limit for a widget's size; a card that wide has no real bound,
    // so there is no width to extend the parchment to.
    if (LargestCard.width() < QWIDGETSIZE_MAX)
        ExtendToWidth(*FBackground, LargestCard.width());
    FBackground->setGeometry(FCard->rect());
    // The background goes behind the controls made so far, which it would otherwise cover. The
    // draw managers come after it and read the headings' positions and widths, so the headings
    // must exist and have their pictures by then.
    FBackground->lower();
    CreateDrawManagers();
}

// Defined here because the header only declares the types the unique_ptr members hold; deleting
// them needs their full definitions.
TCardView::~TCardView() = default;

void TCardView::CreateStatHeadings() {
    const struct {
        const char* Name;
        const char* Picture;
        const char* Hint;
    } Headings[] = {{"ImgMove", "Move_jpg", "Move"},
                    {"ImgAttack", "Attack_jpg", "Attack"},
                    {"ImgDefense", "Defense_jpg", "Defense"},
                    {"ImgDamage", "Damage_jpg", "Damage"}};
    static_assert(std::size(Headings) == std::tuple_size_v<decltype(FHeadings)>);
    // The headings stand 32 pixels apart, at 240, 272, 304 and 336.
    int Left = 240;
    for (size_t Index = 0; Index < FHeadings.size(); ++Index) {
        TImage& Heading = *NewNamed<TImage>(FCard, Headings[Index].Name);
        Heading.move(Left, 8);
        LoadImageResource(Heading, Headings[Index].Picture);
        Heading.SetHint(Headings[Index].Hint);
        FHeadings[Index] = &Heading;
        Left += 32;
    }
}

void TCardView::CreateViewButtons() {
    const struct {
        const char* Name;
        const char* Caption;
        QPoint At;
    } Views[] = {{"sbfront", "Front", {86, 72}},
                 {"sbLeft", "Left", {4, 140}},
                 {"sbRight", "Right", {168, 140}},
                 {"sbBack", "Back", {86, 208}}};
    static_assert(std::size(Views) == std::tuple_size_v<decltype(FViewButtons)>);
    for (int View = 0; View < static_cast<int>(FViewButtons.size()); ++View) {
        TSpeedButton& Button = *NewNamed<TSpeedButton>(FCard, Views[View].Name);
        Button.setGeometry(QRect(Views[View].At, QSize(33, 17)));
        Button.SetCaption(Views[View].Caption);
        Button.SetGroupIndex(1);
        Button.Tag = View;
        // View is captured by value, as the loop variable is gone when the click comes.
        // OnViewClick is looked up at the click, so the owner may set it after construction.
        Button.OnClick = [this, View](QWidget&) {
            if (OnViewClick)
                OnViewClick(View);
        };
        FViewButtons[View] = &Button;
    }
    ChooseFrontView();
}

// The horizontal bar is never needed: the card keeps its width.
void TCardView::CreateScrollBars() {
    FVertical = new TScrollBar(Qt::Vertical, FViewport);
    FVertical->setObjectName("ScrollBar1");
    FHorizontal = new TScrollBar(Qt::Horizontal, FViewport);
    FHorizontal->setObjectName("ScrollBar2");
    for (TScrollBar* Bar : {FVertical, FHorizontal})
        Bar->OnChange = [this, Bar](QWidget&) { FollowScrollBar(*Bar); };
    FHorizontal->hide();
}

void TCardView::CreateDrawManagers() {
    const TImage& Move = *FHeadings[0];
    const TImage& Attack = *FHeadings[1];
    const int TablesLeft = Move.x() - ChestTablesIndent;
    FTrapDrawer =
        std::make_unique<TTrapDrawManager>(*FCard, PointerHandler(), TrapTableTop, TablesLeft);
    FTreasureDrawer = std::make_unique<TTreasureDrawManager>(*FCard, PointerHandler(),
                                                             TreasureTableTop, TablesLeft);
    // What a heading's picture leaves free of the 32 pixel step: a picture 28 pixels wide gives a
    // Gap of 4, and puts the hero markers below at 240 + 56 + 4 + 2 = 302.
    const int Gap = Attack.x() - Move.x() - Attack.width();
    FFigureDrawer = std::make_unique<TFigureDrawManager>(
        *FCard, PointerHandler(),
        TFigureDrawManager::THeadings{FHeadings[0], FHeadings[1], FHeadings[2], FHeadings[3]},
        Move.x(), Attack.width(), Gap);
    FLegend = std::make_unique<TCardLegend>(*FCard, PointerHandler());
    FHeroMarkers =
        std::make_unique<THeroMarkers>(*FCard, Move.x() + 2 * Attack.width() + Gap + Gap / 2);
}

TMouseMoveEvent TCardView::PointerHandler() {
    return [this](QWidget& Sender, Qt::KeyboardModifiers, int, int) {
        const TControl* Control = TControl::ControlOf(&Sender);
        if (Control && !Sender.isHidden() && OnPointAt)
            OnPointAt(Control->Tag);
    };
}

// The horizontal scroll bar runs along the bottom, the vertical one down the right.
void TCardView::PlaceViewport(const QRect& Bounds) {
    FViewport->setGeometry(Bounds);
    int Bottom = FViewport->height();
    FHorizontal->setGeometry(0, Bottom - HorizontalBarHeight, FViewport->width(),
                             HorizontalBarHeight);
    // isHidden asks about the bar's own state, so the answer holds even before the window is on
    // show, when isVisible would be false for every control.
    if (!FHorizontal->isHidden())
        Bottom -= HorizontalBarHeight;
    FVertical->setGeometry(FViewport->width() - VerticalBarWidth, 0, VerticalBarWidth, Bottom);
}

// A scroll bar moves the card against its position, in its own direction.
void TCardView::FollowScrollBar(TScrollBar& Bar) {
    if (Bar.value() > Bar.maximum())
        Bar.setValue(Bar.maximum());
    // A value of 50 puts the card's top at -50; the other coordinate is kept.
    const int Offset = -Bar.value();
    FCard->move(Bar.orientation() == Qt::Vertical ? QPoint(FCard->x(), Offset)
                                                  : QPoint(Offset, FCard->y()));
}

void TCardView::Clear() {
    FHeader->ClearPoints();
    FLegend->Clear();
}

// Without a base figure Arrange empties the tips block and skips the ability texts. Shown may be
// null, and the card then keeps its size.
void TCardView::ShowEmpty(const IFigurePtr& Shown) {
    FHeader->Hide();
    for (TImage* Heading : FHeadings)
        Heading->hide();
    ShowViewButtons(false);
    FHeroMarkers->Show(false);
    Arrange(nullptr, Shown);
}

void TCardView::ShowViewButtons(bool Visible) {
    for (TSpeedButton* Button : FViewButtons)
        Button->setVisible(Visible);
}

void TCardView::ChooseFrontView() {
    FViewButtons.front()->SetDown(true);
}

void TCardView::Fill(const IFigurePtr& Figure, const IFigurePtr& Shown) {
    // The dial hides the headings only when they show (see TFigureDrawManager::HideDial).
    for (TImage* Heading : FHeadings)
        Heading->show();
    // The photograph's error is held, not thrown, so that the steps below still run; it is raised
    // at the end. Figure and Shown must both be set.
    const std::exception_ptr PhotographError = FHeader->Fill(*Figure, *Shown);
    const bool Hero = Shown->GetFactions() & FactionBit(faHero);
    FHeroMarkers->Show(Hero);
    FTips->PlaceBelowPhotograph(FHeader->PhotographBottom());
    const int Bottom = DrawDialOrChest(Shown);
    if (Hero)
        PlaceHeroMarkers(*Shown);
    // PlaceBelow starts from the block's present top, so PlaceBelowPhotograph has to come first.
    // The legend is filled while the arguments are evaluated, and its bottom edge counts towards
    // the height.
    const int Height = FTips->PlaceBelow(Bottom, FLegend->Fill(*Shown));
    // The owner hears the height before Arrange, so a viewport it resizes in answer is already in
    // place when the card is fitted.
    if (OnHeightChange)
        OnHeightChange(Height);
    Arrange(Figure, Shown);
    // Whether the block shows depends on its text, which PlaceBelow emptied and Arrange has just
    // written.
    FTips->ShowOrHide();
    if (PhotographError)
        std::rethrow_exception(PhotographError);
}

const QString& TCardView::AwaitedPhotograph() const {
    return FHeader->AwaitedPhotograph();
}

// Returns the lowest edge the dial or the chest's tables reach.
int TCardView::DrawDialOrChest(const IFigurePtr& Shown) {
    int Bottom = 0;
    if (Shown->GetKind() == fkTreasureChest) {
        FFigureDrawer->HideDial();
        FTreasureDrawer->ShowTreasureTable(true, Shown, Bottom);
        FTrapDrawer->ShowTrapTable(true, Shown);
        return Bottom;
    }
    // Bottom is only an output for the call here; the dial's own lower edge is the result.
    FTreasureDrawer->ShowTreasureTable(false, Shown, Bottom);
    FTrapDrawer->ShowTrapTable(false, Shown);
    return FFigureDrawer->DrawDial(*Shown);
}

void TCardView::PlaceHeroMarkers(const IFigure& Shown) {
    FHeroMarkers->PlaceForLevel(HeroLevelOfName(Shown.GetName()),
                                FHeadings.front()->x() + HeroMarkersIndent);
}

void TCardView::Arrange(const IFigurePtr& BaseFigure, const IFigurePtr& Figure) {
    FCard->move(0, 0);
    // The tips must be written before the card is fitted, because their measured height goes into
    // Length.
    FTips->Write(BaseFigure.get(), FCard->width());
    if (BaseFigure && Figure && Figure->GetKind() != fkTreasureChest)
        FFigureDrawer->ShowAbilityTexts(*Figure, FTips->CardPartsWidth(FCard->width()));
    if (Figure)
        FitScrollExtent(*Figure);
}

// The card scrolls when the dial (or the tips block, when shown) reaches below the viewport.
int TCardView::Length(const IFigure& Figure) {
    // With the tips switch off their bottom is 0, so the dial alone decides: a dial ending at 600
    // gives 604.
    return std::max(FFigureDrawer->KnockOutBottom(Figure), FTips->Bottom()) + ScrollMargin;
}

void TCardView::FitScrollExtent(const IFigure& Figure) {
    const int Extent = Length(Figure);
    FHorizontal->hide();
    if (FViewport->height() >= Extent) {
        FVertical->hide();
        FCard->resize(FViewport->size());
        return;
    }
    FVertical->show();
    // The card gives up the bar's width and becomes as long as its content. An extent of 700 in a
    // viewport 650 high gives a maximum of 50, which brings the card's last row to the viewport's
    // lower edge.
    FCard->resize(FViewport->width() - FVertical->width(), Extent);
    FVertical->setMinimum(0);
    FVertical->setMaximum(Extent - FViewport->height());
    FVertical->setPageStep(FVertical->maximum());
    // Matches the card's position, which Arrange has set back to the top.
    FVertical->setValue(0);
}
