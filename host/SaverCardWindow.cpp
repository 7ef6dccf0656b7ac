#include "host/SaverCardWindow.h"

#include "data/FigListMaster.h"
#include "data/GlobalSingletons.h"
#include "platform/controls/Application.h"

namespace {

IFigurePtr MasterFigure(int FigureIndex) {
    return GetGame()->GetMasterList().FigureAt(FigureIndex);
}

} // namespace

// The saver goes on whatever a figure's card meets: an error while filling it is reported.
void TSaverCardWindow::ShowFigure(int FigureIndex, bool Force) {
    ReportErrorsOf([&] { TformFigureStats::ShowFigure(MasterFigure(FigureIndex), Force); });
}

void TSaverCardWindow::QueueFigure(int FigureIndex) {
    TformFigureStats::QueueFigure(MasterFigure(FigureIndex));
}
