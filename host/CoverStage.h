#pragma once

#include "host/CardStage.h"

#include <memory>

class TCardSurface;
class TOutputCover;
class TWaylandConnection;
struct TWaylandOutput;

// An output of a Wayland compositor as the stage of a card: the output's black cover, over which
// the card drifts as a surface of its own, at the output's scale. The card's window is never shown;
// it keeps the card's place and picture.
class TCoverStage : public TCardStage {
public:
    TCoverStage(TWaylandConnection& Compositor, const TWaylandOutput& Output);
    ~TCoverStage() override;
    TCoverStage(const TCoverStage&) = delete;
    TCoverStage& operator=(const TCoverStage&) = delete;

    TOutputCover& Cover() const { return *FCover; }

    // The cover's area, empty until the compositor has given it its size.
    QRect CardArea() const override;
    double CardDeviceRatio() const override;
    void MoveCard(ISaverCard& Card, const QRect& Place) override;
    void ShowCard(ISaverCard& Card) override;

private:
    // The card's surface over the cover, made once the cover has its size; nullptr before.
    TCardSurface* CardSurface();

    TWaylandConnection& FCompositor;
    std::unique_ptr<TOutputCover> FCover;
    // Goes before the cover it stands on.
    std::unique_ptr<TCardSurface> FCard;
};
