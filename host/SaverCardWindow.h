#pragma once

#include "data/FigureDef.h"
#include "host/SaverCard.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <memory>

class TformFigureStats;

// A figure card as the saver shows it: the picture of an offscreen card window, drawn at the
// run's scale each time this window is given a figure, so that a move of the card on the screen
// is a move of one plain window. The offscreen card draws for every card window of the run, each
// keeping its picture. Figures are named by their master-list index. A card drawn while its
// photograph from the player's pics folder was still being decoded is drawn again once it is.
class TSaverCardWindow : public QWidget, public ISaverCard {
    Q_OBJECT

public:
    // Card, shown alone, with the pictures of Look's scale.
    TSaverCardWindow(std::shared_ptr<TformFigureStats> Card, const TCardLook& Look);

    QWidget& Window() override { return *this; }
    const QImage& Picture() const override { return FPicture; }
    void ShowFigure(int FigureIndex, bool Force) override;
    void QueueFigure(int FigureIndex) override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void DrawQueued();
    void DrawWithPhotograph(const QString& File);
    // Fills the card with Figure and takes its picture; an error is reported.
    void Draw(const IFigurePtr& Figure);
    void Fill(const IFigurePtr& Figure);
    void TakePicture();

    std::shared_ptr<TformFigureStats> FCard;
    TCardLook FLook;
    IFigurePtr FFigure;
    IFigurePtr FQueued;
    // The pics file whose photograph the card was last drawn without, as it was being decoded.
    QString FAwaitedPhotograph;
    QTimer FQueueTimer;
    QImage FPicture;
};
