#pragma once

#include "host/CardStage.h"

class QScreen;

// A monitor as the stage of a card that is a top-level window of the X server's: the card drifts
// within the monitor, at its density.
class TScreenStage : public TCardStage {
public:
    explicit TScreenStage(QScreen& Screen) : FScreen(Screen) {}

    QScreen& Screen() const { return FScreen; }

    QRect CardArea() const override;
    double CardDeviceRatio() const override;

private:
    QScreen& FScreen;
};
