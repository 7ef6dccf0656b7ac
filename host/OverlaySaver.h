#pragma once

#include "host/CardDriftWindow.h"
#include "host/PointerThreshold.h"
#include "host/SaverOptions.h"

#include <QPointF>

#include <cstdint>
#include <memory>
#include <vector>

class TCoverStage;
class TWaylandConnection;
struct TWaylandOutput;
struct wl_surface;

// The saver on a Wayland desktop that offers surfaces on its overlay layer: every output, those
// that come while it runs too, is covered in black, and a card drifts on each output, or on the
// first one alone, as a surface of its own over that output's cover. The window itself never
// shows on the screen; it runs the drift, and its cards are drawn offscreen and shown as
// pictures. It ends on a key, a button, a pointer moved beyond the threshold, a termination
// signal, and when the compositor goes.
class TOverlaySaver : public TCardDriftWindow {
    Q_OBJECT
public:
    TOverlaySaver(TWaylandConnection& Compositor, ISaverDeck* Deck = nullptr,
                  const TDriftPace& Pace = {}, TMonitors Monitors = TMonitors::Every);
    ~TOverlaySaver() override;

protected:
    void closeEvent(QCloseEvent* Event) override;

    QRect CardArea() const override;
    std::vector<TCardStage*> CardStages() override;
    void PlaceCardWindow(QWidget& Window) override;
    bool CardsWithoutTitleBar() const override { return true; }

private:
    void Cover(const TWaylandOutput* Output);
    // The output of the registry's name OutputName goes, or its cover was closed.
    void Uncover(uint32_t OutputName);
    // A cover that has its first size gets its card; one whose size changes keeps it inside.
    void CoverResized(const TCoverStage& Stage);
    void PointerAt(wl_surface* Surface, QPointF Position);
    void RequestClose();

    TWaylandConnection& FCompositor;
    TMonitors FMonitors;
    // The outputs' covers in the order the compositor announced the outputs.
    std::vector<std::unique_ptr<TCoverStage>> FCovers;
    // In the compositor's space, from where the pointer was first seen.
    TPointerThreshold FPointer;
};
