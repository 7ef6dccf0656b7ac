/*
 * Drifts a card over a Wayland output as a surface above its cover. Moves go to both the hidden
 * window and the surface, while showing hands the card's picture to the surface alone. Until the
 * cover has a size there is no surface, and both calls skip it.
 */
#include "host/CoverStage.h"

#include "host/SaverCard.h"
#include "platform/wayland/CardSurface.h"
#include "platform/wayland/OutputCover.h"
#include "platform/wayland/WaylandConnection.h"

TCoverStage::TCoverStage(TWaylandConnection& Compositor, const TWaylandOutput& Output)
    : FCompositor(Compositor), FCover(std::make_unique<TOutputCover>(Compositor, Output)) {}

TCoverStage::~TCoverStage() = default;

QRect TCoverStage::CardArea() const {
    return {QPoint(0, 0), FCover->Size()};
}

double TCoverStage::CardDeviceRatio() const {
    return FCover->Output().Scale;
}

// The card's window, never shown, keeps the place, where the drift reads it back.
void TCoverStage::MoveCard(ISaverCard& Card, const QRect& Place) {
    TCardStage::MoveCard(Card, Place);
    if (TCardSurface* Surface = CardSurface())
        Surface->MoveTo(Place.topLeft());
}

void TCoverStage::ShowCard(ISaverCard& Card) {
    if (TCardSurface* Surface = CardSurface())
        Surface->Show(Card.Picture());
}

TCardSurface* TCoverStage::CardSurface() {
    // Made at most once; a later empty size leaves the existing surface in use.
    if (!FCard && !FCover->Size().isEmpty())
        FCard = std::make_unique<TCardSurface>(FCompositor, FCover->Surface());
    return FCard.get();
}
