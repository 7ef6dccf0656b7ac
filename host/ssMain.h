#pragma once

#include "host/CardDriftWindow.h"
#include "host/PointerThreshold.h"

#include <QPoint>

#include <memory>

class TMessageHook;

// The saver window: a black window over every monitor that hides the cursor, lets a figure card
// drift across the primary monitor and closes on the first input. On a Wayland desktop, where a
// program cannot place its windows, it is one full-screen window with the card drawn inside.
class TScrnFrm : public TCardDriftWindow {
    Q_OBJECT
public:
    // Deck supplies the figures and card windows; without one the saver shows the black screen
    // alone. The cards drift at the player's Pace.
    explicit TScrnFrm(ISaverDeck* Deck = nullptr, const TDriftPace& Pace = {});
    ~TScrnFrm() override;

protected:
    bool event(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

    QRect CardArea() const override;
    void PlaceCardWindow(QWidget& Window) override;
    bool CardsWithoutTitleBar() const override;

private:
    void FormActivate();
    void AppMessage(QEvent* Event);
    void PointerAt(QPoint Position);
    void RequestClose();

    // From where the pointer stood when the saver showed; on Wayland, where a program learns of
    // the pointer only once it is over its window, from where it was first seen.
    TPointerThreshold FPointer;
    std::unique_ptr<TMessageHook> FHook;
};
