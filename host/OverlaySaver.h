#pragma once

#include "host/CardDriftWindow.h"
#include "host/PointerThreshold.h"

#include <QPointF>

#include <cstdint>
#include <memory>
#include <vector>

class TCardSurface;
class TOutputCover;
class TWaylandConnection;
struct TWaylandOutput;
struct wl_surface;

// The saver on a Wayland desktop that offers surfaces on its overlay layer: every output, those
// that come while it runs too, is covered in black, and the card drifts on the first one, as a
// surface of its own over that output's cover. The window itself never shows on the screen; it
// runs the drift, and its cards are drawn offscreen and shown as pictures. It ends on a key, a
// button, a pointer moved beyond the threshold, a termination signal, and when the compositor
// goes.
class TOverlaySaver : public TCardDriftWindow {
    Q_OBJECT
public:
    TOverlaySaver(TWaylandConnection& Compositor, ISaverDeck* Deck = nullptr,
                  const TDriftPace& Pace = {});
    ~TOverlaySaver() override;

protected:
    void closeEvent(QCloseEvent* Event) override;

    QRect CardArea() const override;
    void PlaceCardWindow(QWidget& Window) override;
    bool CardsWithoutTitleBar() const override { return true; }
    double CardDeviceRatio() const override;
    void MoveCard(ISaverCard& Card, const QRect& Place) override;
    void ShowCard(ISaverCard& Card) override;

private:
    void Cover(const TWaylandOutput* Output);
    // The output of the registry's name OutputName goes, or its cover was closed.
    void Uncover(uint32_t OutputName);
    // The card's output, the first covered one; nullptr without any.
    TOutputCover* CardCover() const;
    // The card's surface over its output, made once the output has its size; nullptr before.
    TCardSurface* CardSurface();
    // The drift starts again on the card's output once it has its size, and whenever it
    // changes to another output.
    void RestartDrift();
    void CoverResized(TOutputCover* Cover);
    void PointerAt(wl_surface* Surface, QPointF Position);
    void RequestClose();

    TWaylandConnection& FCompositor;
    std::vector<std::unique_ptr<TOutputCover>> FCovers;
    std::unique_ptr<TCardSurface> FCard;
    // In the compositor's space, from where the pointer was first seen.
    TPointerThreshold FPointer;
};
