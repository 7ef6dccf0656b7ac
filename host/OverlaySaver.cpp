#include "host/OverlaySaver.h"

#include "platform/controls/Application.h"
#include "platform/wayland/CardSurface.h"
#include "platform/wayland/OutputCover.h"
#include "platform/wayland/SeatInput.h"
#include "platform/wayland/WaylandConnection.h"

#include <QCloseEvent>

#include <algorithm>

TOverlaySaver::TOverlaySaver(TWaylandConnection& Compositor, ISaverDeck* Deck,
                             const TDriftPace& Pace)
    : TCardDriftWindow(Deck, Pace), FCompositor(Compositor) {
    // The window runs the drift; the compositor's surfaces show it.
    setAttribute(Qt::WA_DontShowOnScreen);
    BlackBeforeExposed();
    for (const TWaylandOutput* Output : Compositor.Outputs())
        Cover(Output);
    connect(&Compositor, &TWaylandConnection::OutputAdded, this, &TOverlaySaver::Cover);
    connect(&Compositor, &TWaylandConnection::OutputRemoved, this,
            [this](const TWaylandOutput* Output) { Uncover(Output->Name); });
    connect(&Compositor, &TWaylandConnection::Gone, this, &QWidget::close);
    if (TSeatInput* Input = Compositor.Input()) {
        connect(Input, &TSeatInput::KeyPressed, this, &TOverlaySaver::RequestClose);
        connect(Input, &TSeatInput::ButtonPressed, this, &TOverlaySaver::RequestClose);
        connect(Input, &TSeatInput::PointerAt, this, &TOverlaySaver::PointerAt);
    }
    // The covers' sizes, so that the drift knows its area when the window shows.
    Compositor.Roundtrip();
}

TOverlaySaver::~TOverlaySaver() {
    // The cards go before the surfaces that show them.
    hide();
}

void TOverlaySaver::closeEvent(QCloseEvent* Event) {
    TCardDriftWindow::closeEvent(Event);
    // No window on the screen is closed: the program ends here.
    Application->Terminate();
}

QRect TOverlaySaver::CardArea() const {
    const TOutputCover* Cover = CardCover();
    return Cover ? QRect(QPoint(0, 0), Cover->Size()) : QRect();
}

void TOverlaySaver::PlaceCardWindow(QWidget& Window) {
    Window.setAttribute(Qt::WA_DontShowOnScreen);
}

double TOverlaySaver::CardDeviceRatio() const {
    const TOutputCover* Cover = CardCover();
    return Cover ? Cover->Output().Scale : 1;
}

// The card's window, never shown, keeps the place, where the drift reads it back.
void TOverlaySaver::MoveCard(ISaverCard& Card, const QRect& Place) {
    TCardDriftWindow::MoveCard(Card, Place);
    if (TCardSurface* Surface = CardSurface())
        Surface->MoveTo(Place.topLeft());
}

void TOverlaySaver::ShowCard(ISaverCard& Card) {
    if (TCardSurface* Surface = CardSurface())
        Surface->Show(Card.Picture());
}

TCardSurface* TOverlaySaver::CardSurface() {
    TOutputCover* Cover = CardCover();
    if (!FCard && Cover && !Cover->Size().isEmpty())
        FCard = std::make_unique<TCardSurface>(FCompositor, Cover->Surface());
    return FCard.get();
}

void TOverlaySaver::Cover(const TWaylandOutput* Output) {
    auto* Cover = FCovers.emplace_back(std::make_unique<TOutputCover>(FCompositor, *Output)).get();
    connect(Cover, &TOutputCover::Resized, this, [this, Cover] { CoverResized(Cover); });
    // Queued: the cover goes while the compositor's word of its closing is handled otherwise. By
    // then the output may be gone, and another may stand where it stood: the registry's name of
    // the output tells them apart.
    connect(
        Cover, &TOutputCover::Closed, this, [this, Name = Output->Name] { Uncover(Name); },
        Qt::QueuedConnection);
}

void TOverlaySaver::Uncover(uint32_t OutputName) {
    const auto Found = std::find_if(FCovers.begin(), FCovers.end(),
                                    [OutputName](const std::unique_ptr<TOutputCover>& Cover) {
                                        return Cover->Output().Name == OutputName;
                                    });
    if (Found == FCovers.end())
        return;
    if (Found != FCovers.begin()) {
        FCovers.erase(Found);
        return;
    }
    // The card's surface goes before the cover it stands on; the drift goes on the next output.
    FCard.reset();
    FCovers.erase(Found);
    RestartDrift();
}

TOutputCover* TOverlaySaver::CardCover() const {
    return FCovers.empty() ? nullptr : FCovers.front().get();
}

void TOverlaySaver::RestartDrift() {
    if (!isVisible())
        return;
    hide();
    FCard.reset();
    show();
}

// A card's output that changes its size keeps the card inside; one that has its first size
// starts the drift there.
void TOverlaySaver::CoverResized(TOutputCover* Cover) {
    if (Cover != CardCover())
        return;
    if (FCard)
        FollowCardArea();
    else
        RestartDrift();
}

void TOverlaySaver::PointerAt(wl_surface* Surface, QPointF Position) {
    const auto Found = std::find_if(FCovers.begin(), FCovers.end(),
                                    [Surface](const std::unique_ptr<TOutputCover>& Cover) {
                                        return Cover->Surface() == Surface;
                                    });
    if (Found == FCovers.end())
        return;
    if (FPointer.MovedBeyond((*Found)->Output().Position + Position.toPoint()))
        RequestClose();
}

// Closing destroys what may be handling the compositor's event: it waits for the event's end.
void TOverlaySaver::RequestClose() {
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}
