#pragma once

#include "card/formFigureStatsDef.h"
#include "host/SaverCard.h"

#include <QImage>
#include <QWidget>

// A figure card as the saver shows it: the card window works off the screen, and this window
// shows it drawn at the run's scale, redrawn whenever the card changes, so that a move of the
// card on the screen is a move of one plain window. Figures are named by their master-list index.
class TSaverCardWindow : public QWidget, public ISaverCard {
    Q_OBJECT

public:
    explicit TSaverCardWindow(const TCardLook& Look);

    QWidget& Window() override { return *this; }
    void ShowCardAlone() override;
    void ShowFigure(int FigureIndex, bool Force) override;
    void QueueFigure(int FigureIndex) override;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    void Redraw();
    void RedrawNow();

    TCardLook FLook;
    TformFigureStats FCard;
    QImage FPicture;
};
