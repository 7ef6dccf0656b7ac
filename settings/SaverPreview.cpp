#include "settings/SaverPreview.h"

#include "host/MasterDeck.h"
#include "settings/PreviewDrift.h"

#include <QHideEvent>
#include <QResizeEvent>
#include <QShowEvent>

namespace {

// Long enough for a key held on a spin box, short enough to follow a click at once.
constexpr std::chrono::milliseconds RestartDelay{250};

} // namespace

TSaverPreview::TSaverPreview(QWidget* Parent) : QFrame(Parent) {
    setObjectName("Preview");
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setPalette(QPalette(Qt::black));
    setAutoFillBackground(true);
    FRestart.setSingleShot(true);
    FRestart.setInterval(RestartDelay);
    connect(&FRestart, &QTimer::timeout, this, &TSaverPreview::Restart);
}

// The drift goes before the deck it draws from.
TSaverPreview::~TSaverPreview() {
    Stop();
}

void TSaverPreview::SetOptions(const TSaverOptions& Options) {
    FOptions = Options;
    if (FDrift)
        FRestart.start();
}

// Minimised, the window's widgets get hidden too, by the window system: the preview stops then
// as well.
void TSaverPreview::showEvent(QShowEvent* Event) {
    QFrame::showEvent(Event);
    Start();
}

void TSaverPreview::hideEvent(QHideEvent* Event) {
    QFrame::hideEvent(Event);
    Stop();
    FDeck.reset();
}

void TSaverPreview::resizeEvent(QResizeEvent* Event) {
    QFrame::resizeEvent(Event);
    if (FDrift)
        FDrift->setGeometry(contentsRect());
}

void TSaverPreview::Start() {
    if (FDrift)
        return;
    if (!FDeck || FDeckOptions.Figures != FOptions.Figures || FDeckOptions.Tips != FOptions.Tips) {
        FDeck = std::make_unique<TMasterDeck>(FOptions.Figures, FOptions.Tips);
        FDeckOptions = FOptions;
    }
    // Sized before it shows, which chooses the cards' scale from its size.
    FDrift = new TPreviewDrift(FDeck.get(), FOptions.Pace, this);
    FDrift->setGeometry(contentsRect());
    FDrift->show();
}

void TSaverPreview::Stop() {
    FRestart.stop();
    delete FDrift;
    FDrift = nullptr;
}

void TSaverPreview::Reload() {
    const bool Running = FDrift != nullptr;
    Stop();
    FDeck.reset();
    if (Running)
        Start();
}

void TSaverPreview::Restart() {
    Stop();
    Start();
}
