#pragma once

#include "card/formFigureStatsDef.h"
#include "host/SaverCard.h"

#include <QImage>
#include <QWidget>

// A figure card as the saver shows it: the card window, never shown itself, is drawn at the run's
// scale into this window each time it is filled, so that a move of the card on the screen is a
// move of one plain window. Figures are named by their master-list index.
class TSaverCardWindow : public QWidget, public ISaverCard {
    Q_OBJECT

public:
    explicit TSaverCardWindow(const TCardLook& Look);

    QWidget& Window() override { return *this; }
    void ShowCardAlone() override;
    void ShowFigure(int FigureIndex, bool Force) override;
    void QueueFigure(int FigureIndex) override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void Redraw();

    TCardLook FLook;
    TformFigureStats FCard;
    QImage FPicture;
};
