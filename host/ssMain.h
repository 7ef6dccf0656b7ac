#pragma once

#include "host/SaverCard.h"

#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <memory>

class TMessageHook;

// The saver window: a black window over the whole screen that hides the cursor, lets a figure
// card drift across it and closes on the first input. Created in preview mode it draws the
// preview into the display settings' window instead and is never shown.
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
    void hideEvent(QHideEvent* Event) override;

private:
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormHide();
    void FormDestroy();

    void StartPreview();
    void DrawPreview();

    void AppMessage(QEvent* Event);
    bool MovedBeyondThreshold(QPoint Position) const;
    void RequestClose();

    bool DeckHasFigureToShow() const;
    int PickFigure() const;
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
