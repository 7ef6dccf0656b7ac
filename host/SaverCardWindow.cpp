#include "host/SaverCardWindow.h"

#include "card/CardPicture.h"
#include "data/FigListMaster.h"
#include "data/GlobalSingletons.h"
#include "platform/controls/Application.h"

#include <QPainter>

namespace {

IFigurePtr MasterFigure(int FigureIndex) {
    return GetGame()->GetMasterList().FigureAt(FigureIndex);
}

} // namespace

TSaverCardWindow::TSaverCardWindow(const TCardLook& Look) : FLook(Look) {
    connect(&FCard, &TformFigureStats::Filled, this, &TSaverCardWindow::Redraw);
}

// Drawn for the first time: the window takes its size.
void TSaverCardWindow::ShowCardAlone() {
    FCard.ShowCardAlone();
    Redraw();
}

// The saver goes on whatever a figure's card meets: an error while filling it is reported.
void TSaverCardWindow::ShowFigure(int FigureIndex, bool Force) {
    ReportErrorsOf([&] { FCard.ShowFigure(MasterFigure(FigureIndex), Force); });
}

void TSaverCardWindow::QueueFigure(int FigureIndex) {
    FCard.QueueFigure(MasterFigure(FigureIndex));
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
