#pragma once

#include "host/SaverOptions.h"

#include <QFrame>
#include <QTimer>

#include <memory>

class TMasterDeck;
class TPreviewDrift;

// The settings window's live preview: the saver's drift at the chosen settings, inside the frame.
// It runs only while the frame shows; hidden (its window minimised or closed) it holds neither
// the drift nor the deck's cards.
class TSaverPreview : public QFrame {
    Q_OBJECT
public:
    explicit TSaverPreview(QWidget* Parent = nullptr);
    ~TSaverPreview() override;

    // The drift starts anew at Options, once the settings have stopped changing for a moment.
    void SetOptions(const TSaverOptions& Options);

    // The figures chosen may be others now (the player's inventory was saved): the deck is made
    // anew, and the drift starts again with it.
    void Reload();

    // The drift while the preview runs; nullptr otherwise.
    TPreviewDrift* Drift() const { return FDrift; }

protected:
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void Start();
    void Stop();
    void Restart();

    TSaverOptions FOptions;
    // The deck is kept over a restart that changes neither the figures nor the tips: making its
    // card window is the dear part of a start, and reading a bad list again would say so again.
    std::unique_ptr<TMasterDeck> FDeck;
    TSaverOptions FDeckOptions;
    TPreviewDrift* FDrift = nullptr;
    QTimer FRestart;
};
