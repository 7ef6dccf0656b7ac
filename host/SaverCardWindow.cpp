#include "host/SaverCardWindow.h"

#include "card/CardImages.h"
#include "card/CardPicture.h"
#include "card/IdleDrawQueue.h"
#include "card/formFigureStatsDef.h"
#include "data/FigListMaster.h"
#include "data/GlobalSingletons.h"
#include "platform/controls/Application.h"

#include <QPainter>

#include <utility>

namespace {

IFigurePtr MasterFigure(int FigureIndex) {
    return GetGame()->GetMasterList().FigureAt(FigureIndex);
}

} // namespace

TSaverCardWindow::TSaverCardWindow(std::shared_ptr<TformFigureStats> Card, const TCardLook& Look)
    : FCard(std::move(Card)), FLook(Look) {
    FQueueTimer.setSingleShot(true);
    FQueueTimer.setInterval(TIdleDrawQueue::IdleDrawAfter);
    connect(&FQueueTimer, &QTimer::timeout, this, &TSaverCardWindow::DrawQueued);
    connect(FCard.get(), &TformFigureStats::PhotographDecoded, this,
            &TSaverCardWindow::DrawWithPhotograph);
}

void TSaverCardWindow::ShowFigure(int FigureIndex, bool Force) {
    const IFigurePtr Figure = MasterFigure(FigureIndex);
    if (Force || Figure != FFigure)
        Draw(Figure);
}

// The figure queued last is drawn once the program has had a moment to itself.
void TSaverCardWindow::QueueFigure(int FigureIndex) {
    FQueued = MasterFigure(FigureIndex);
    FQueueTimer.start();
}

void TSaverCardWindow::DrawQueued() {
    if (FQueued != FFigure)
        Draw(FQueued);
}

void TSaverCardWindow::DrawWithPhotograph(const QString& File) {
    if (File != FAwaitedPhotograph)
        return;
    Draw(FFigure);
    if (OnRedraw)
        OnRedraw();
}

// The saver goes on whatever a figure's card meets.
void TSaverCardWindow::Draw(const IFigurePtr& Figure) {
    ReportErrorsOf([&] { Fill(Figure); });
}

// A bad photograph leaves the card filled to the end with the built-in one: the card is drawn
// before the error goes on. The card takes the pictures of its scale, whatever cards of other
// scales were drawn since.
void TSaverCardWindow::Fill(const IFigurePtr& Figure) {
    FFigure = Figure;
    UsePictureScale(FLook.Scale);
    try {
        FCard->ShowFigure(Figure, true);
    } catch (...) {
        TakePicture();
        throw;
    }
    TakePicture();
}

// The card is shown whole, its tips too.
void TSaverCardWindow::TakePicture() {
    FCard->ShowWholeCard();
    FAwaitedPhotograph = FCard->AwaitedPhotograph();
    FPicture = DrawCardPicture(*FCard, FLook.Scale, FLook.Caption);
    FPicture.setDevicePixelRatio(FLook.DeviceRatio);
    setWindowTitle(FCard->windowTitle());
    resize(FPicture.deviceIndependentSize().toSize());
    update();
}

void TSaverCardWindow::paintEvent(QPaintEvent* /*Event*/) {
    QPainter(this).drawImage(QPoint(0, 0), FPicture);
}
