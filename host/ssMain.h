#pragma once

#include "host/SaverCard.h"

#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <memory>

class TMessageHook;

// The saver window: a black window over every monitor that hides the cursor, lets a figure card
// drift across the primary monitor and closes on the first input. Created in preview mode it
// draws the preview into the display settings' window instead and is never shown. As a hack of
// XScreenSaver it is a child filling the daemon's window, the cards drift inside it, and it ends
// only when that window goes or a termination signal comes.
class TScrnFrm : public QWidget {
    Q_OBJECT
public:
    // Deck supplies the figures and card windows; without one the saver shows the black screen
    // alone.
    explicit TScrnFrm(ISaverDeck* Deck = nullptr);
    ~TScrnFrm() override;

    QTimer tmrMove;
    QTimer tmrPage;

    void tmrMoveTimer();
    void tmrPageTimer();

protected:
    bool event(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormHide();
    void FormDestroy();

    // Whether the window takes the screen, input and cursor: not as a hack, where the daemon does.
    bool OwnsTheScreen() const;
    void EndOnTerminationSignals();
    void StartHack();
    // The daemon's window changed its size: the saver follows, and the card stays inside.
    void FollowWindowSize(QSize Size);
    void StartPreview();
    void DrawPreview();

    void AppMessage(QEvent* Event);
    bool MovedBeyondThreshold(QPoint Position) const;
    void RequestClose();

    bool DeckHasFigureToShow() const;
    int PickFigure() const;
    // Where the card drifts, in the coordinates of its window's parent.
    QRect CardArea() const;
    void PlaceCardWindow(QWidget& Window);
    TSaverCardRef CreateCard();
    void ShowFirstCard();
    void PrepareNextCard();

    ISaverDeck* FDeck;
    QPoint FStartPos;
    TSaverCardRef FCurrentCard;
    TSaverCardRef FNextCard;
    int FDeltaX = 0;
    int FDeltaY = 0;
    std::unique_ptr<TMessageHook> FHook;
};
