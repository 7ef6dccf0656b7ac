#include "host/OverlaySaver.h"

#include "host/CoverStage.h"
#include "platform/controls/Application.h"
#include "platform/wayland/OutputCover.h"
#include "platform/wayland/SeatInput.h"
#include "platform/wayland/WaylandConnection.h"

#include <QCloseEvent>

#include <algorithm>

TOverlaySaver::TOverlaySaver(TWaylandConnection& Compositor, ISaverDeck* Deck,
                             const TDriftPace& Pace, TMonitors Monitors)
    : TCardDriftWindow(Deck, Pace), FCompositor(Compositor), FMonitors(Monitors) {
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
    // The covers' sizes, so that the drift knows its areas when the window shows.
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

// The window's own area is no stage: its cards drift over the covers.
QRect TOverlaySaver::CardArea() const {
    return {};
}

// The covers that have their sizes: every one, or the first output's alone.
std::vector<TCardStage*> TOverlaySaver::CardStages() {
    std::vector<TCardStage*> Stages;
    for (const std::unique_ptr<TCoverStage>& Stage : FCovers) {
        if (!Stage->CardArea().isEmpty())
            Stages.push_back(Stage.get());
        if (FMonitors == TMonitors::Primary)
            break;
    }
    return Stages;
}

void TOverlaySaver::PlaceCardWindow(QWidget& Window) {
    Window.setAttribute(Qt::WA_DontShowOnScreen);
}

void TOverlaySaver::Cover(const TWaylandOutput* Output) {
    const TCoverStage* Stage =
        FCovers.emplace_back(std::make_unique<TCoverStage>(FCompositor, *Output)).get();
    TOutputCover& Cover = Stage->Cover();
    connect(&Cover, &TOutputCover::Resized, this, [this, Stage] { CoverResized(*Stage); });
    // Queued: the cover goes while the compositor's word of its closing is handled otherwise. By
    // then the output may be gone, and another may stand where it stood: the registry's name of
    // the output tells them apart.
    connect(
        &Cover, &TOutputCover::Closed, this, [this, Name = Output->Name] { Uncover(Name); },
        Qt::QueuedConnection);
}

// The card goes before the cover it drifts on; with the first output's card alone, the next
// output takes it.
void TOverlaySaver::Uncover(uint32_t OutputName) {
    const auto Found =
        std::find_if(FCovers.begin(), FCovers.end(), [OutputName](const auto& Stage) {
            return Stage->Cover().Output().Name == OutputName;
        });
    if (Found == FCovers.end())
        return;
    const std::unique_ptr<TCoverStage> Gone = std::move(*Found);
    FCovers.erase(Found);
    FollowStages();
}

void TOverlaySaver::CoverResized(const TCoverStage& Stage) {
    FollowStages();
    FollowCardArea(Stage);
}

void TOverlaySaver::PointerAt(wl_surface* Surface, QPointF Position) {
    const auto Found = std::find_if(FCovers.begin(), FCovers.end(), [Surface](const auto& Stage) {
        return Stage->Cover().Surface() == Surface;
    });
    if (Found == FCovers.end())
        return;
    if (FPointer.MovedBeyond((*Found)->Cover().Output().Position + Position.toPoint()))
        RequestClose();
}

// Closing destroys what may be handling the compositor's event: it waits for the event's end.
void TOverlaySaver::RequestClose() {
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}
