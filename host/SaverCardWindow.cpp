#include "host/SaverCardWindow.h"

#include "data/FigListMaster.h"
#include "data/GlobalSingletons.h"
#include "platform/Application.h"
#include "platform/Panel.h"
#include "platform/Splitter.h"

namespace {

IFigurePtr MasterFigure(int FigureIndex) {
    return GetGame()->GetMasterList().FigureAt(FigureIndex);
}

} // namespace

QWidget& TSaverCardWindow::pnStats() {
    return TformFigureStats::pnStats();
}

QWidget& TSaverCardWindow::Splitter1() {
    return TformFigureStats::Splitter1();
}

// The saver goes on whatever a figure's card meets: an error while filling it is reported.
void TSaverCardWindow::ShowFigure(int FigureIndex, bool Force) {
    ReportErrorsOf([&] { TformFigureStats::ShowFigure(MasterFigure(FigureIndex), Force); });
}

void TSaverCardWindow::QueueFigure(int FigureIndex) {
    TformFigureStats::QueueFigure(MasterFigure(FigureIndex));
}
