#pragma once

#include "card/formFigureStatsDef.h"
#include "host/SaverCard.h"

// A figure card window as the saver drives it: figures named by their master-list index.
class TSaverCardWindow : public TformFigureStats, public ISaverCard {
    Q_OBJECT

public:
    TSaverCardWindow() = default;

    QWidget& Window() override { return *this; }
    void ShowCardAlone() override { TformFigureStats::HideStatsPanel(); }
    void ShowFigure(int FigureIndex, bool Force) override;
    void QueueFigure(int FigureIndex) override;
};
