#pragma once

#include "host/CardDriftWindow.h"

#include <QPoint>

#include <memory>

class TMessageHook;

// The saver window: a black window over every monitor that hides the cursor, lets a figure card
// drift across the primary monitor and closes on the first input.
class TScrnFrm : public TCardDriftWindow {
    Q_OBJECT
public:
    // Deck supplies the figures and card windows; without one the saver shows the black screen
    // alone.
    explicit TScrnFrm(ISaverDeck* Deck = nullptr);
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
    bool MovedBeyondThreshold(QPoint Position) const;
    void RequestClose();

    QPoint FStartPos;
    std::unique_ptr<TMessageHook> FHook;
};
