#pragma once

#include "host/CardDriftWindow.h"
#include "host/PointerThreshold.h"
#include "host/SaverOptions.h"

#include <QPoint>

#include <memory>
#include <vector>

class QScreen;
class TMessageHook;
class TScreenStage;

// The saver window: a black window over every monitor that hides the cursor, lets a figure card
// drift across each monitor, each inside its own, or across the primary one alone, and closes on
// the first input. Monitors that come or go while it runs gain or lose their cards. On a Wayland
// desktop, where a program cannot place its windows, it is one full-screen window with one card
// drawn inside.
class TScrnFrm : public TCardDriftWindow {
    Q_OBJECT
public:
    // Deck supplies the figures and card windows; without one the saver shows the black screen
    // alone. The cards drift at the player's Pace, on the Monitors the player chose.
    explicit TScrnFrm(ISaverDeck* Deck = nullptr, const TDriftPace& Pace = {},
                      TMonitors Monitors = TMonitors::Every);
    ~TScrnFrm() override;

protected:
    bool event(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

    QRect CardArea() const override;
    std::vector<TCardStage*> CardStages() override;
    void PlaceCardWindow(QWidget& Window) override;
    bool CardsWithoutTitleBar() const override;

private:
    void FollowMonitors(TMonitors Monitors);
    void AddScreen(QScreen* Screen);
    void RemoveScreen(QScreen* Screen);
    void FormActivate();
    // The black window covers the virtual desktop, every monitor, as it stands now.
    void CoverEveryMonitor();
    void AppMessage(QEvent* Event);
    void PointerAt(QPoint Position);
    void RequestClose();

    // From where the pointer stood when the saver showed; on Wayland, where a program learns of
    // the pointer only once it is over its window, from where it was first seen.
    TPointerThreshold FPointer;
    std::unique_ptr<TMessageHook> FHook;
    // With a card on every monitor, the monitors in the order Qt reports them.
    std::vector<std::unique_ptr<TScreenStage>> FScreens;
};
