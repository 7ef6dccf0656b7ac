#include "host/SaverCardWindow.h"

#include "card/CardPicture.h"
#include "data/FigListMaster.h"
#include "data/GlobalSingletons.h"
#include "platform/controls/Application.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

namespace {

IFigurePtr MasterFigure(int FigureIndex) {
    return GetGame()->GetMasterList().FigureAt(FigureIndex);
}

} // namespace

TSaverCardWindow::TSaverCardWindow(const TCardLook& Look) : FLook(Look) {
    setWindowTitle(FCard.windowTitle());
    // Shown, so that it lays itself out and asks to be repainted when it changes, but never
    // on the screen.
    FCard.setAttribute(Qt::WA_DontShowOnScreen);
    FCard.show();
    FCard.installEventFilter(this);
    Redraw();
}

void TSaverCardWindow::ShowCardAlone() {
    FCard.ShowCardAlone();
    RedrawNow();
}

// The saver goes on whatever a figure's card meets: an error while filling it is reported.
void TSaverCardWindow::ShowFigure(int FigureIndex, bool Force) {
    ReportErrorsOf([&] { FCard.ShowFigure(MasterFigure(FigureIndex), Force); });
    RedrawNow();
}

void TSaverCardWindow::QueueFigure(int FigureIndex) {
    FCard.QueueFigure(MasterFigure(FigureIndex));
}

// The card asks to be repainted once for any number of changes.
bool TSaverCardWindow::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == &FCard && Event->type() == QEvent::UpdateRequest)
        Redraw();
    return QWidget::eventFilter(Watched, Event);
}

// A card shown next must not show what it held before: what the card asked for is done now.
void TSaverCardWindow::RedrawNow() {
    QCoreApplication::sendPostedEvents(&FCard, QEvent::UpdateRequest);
}

void TSaverCardWindow::Redraw() {
    FPicture = DrawCardPicture(FCard, FLook.Scale, FLook.Caption);
    FPicture.setDevicePixelRatio(FLook.DeviceRatio);
    setWindowTitle(FCard.windowTitle());
    resize(FPicture.deviceIndependentSize().toSize());
    update();
}

void TSaverCardWindow::paintEvent(QPaintEvent* /*Event*/) {
    QPainter(this).drawImage(QPoint(0, 0), FPicture);
}
