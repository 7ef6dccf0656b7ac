#pragma once

#include "host/SaverCard.h"

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <vector>

// A card window that only records what it was asked to draw.
class TFakeCard : public QWidget, public ISaverCard {
public:
    TFakeCard(int Width, const TCardLook& Look) : Look(Look) { resize(Width, 200); }
    QWidget& Window() override { return *this; }
    const QImage& Picture() const override { return NoPicture; }
    void ShowFigure(int FigureIndex, bool) override { Shown.push_back(FigureIndex); }
    void QueueFigure(int FigureIndex) override { Queued.push_back(FigureIndex); }

    // The figure it was given last.
    int Figure() const { return Queued.empty() ? Shown.back() : Queued.back(); }

    TCardLook Look;
    QImage NoPicture;
    std::vector<int> Shown;
    std::vector<int> Queued;
};

// Figures, six unless told, the odd ones variants; the cards come with the widths given.
class TFakeDeck : public ISaverDeck {
public:
    int FigureCount() const override { return Figures; }
    bool Shows(int FigureIndex) const override { return FigureIndex % 2 == 0; }
    // Small enough for the scale to stay 1 on the test screen.
    QSize LargestCard(bool Caption, bool) const override { return {320, Caption ? 220 : 200}; }
    TSaverCardRef NewCard(const TCardLook& Look) override {
        auto* Card = new TFakeCard(CardWidths[Cards.size() % CardWidths.size()], Look);
        Cards.emplace_back(Card);
        return TSaverCardRef(Card);
    }

    int Figures = 6;
    std::vector<int> CardWidths = {300, 320};
    std::vector<QPointer<TFakeCard>> Cards;
};

inline void HandlePostedEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The cards come once the saver window is on the display, the next ones once the loop has
// turned again.
inline void WaitForCards(const TFakeDeck& Deck, size_t Count) {
    for (int Turn = 0; Turn < 10 && Deck.Cards.size() < Count; ++Turn)
        HandlePostedEvents();
}
