// The floor for the saver's whole-process figures: a black full-screen window over every monitor
// and, on each monitor, one window of a card's size showing a picture drawn once at start, moved
// inside that monitor every 25 ms the way the saver moves its card, all by one timer. Whatever
// the saver costs beyond this is the cost of its cards. An argument scales the cards and their
// steps as the saver scales its own on a larger screen.
//   floor_saver [SCALE]
#include "FloorDrift.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int CardWidth = 483;
constexpr int CardHeight = 648;

QPixmap StaticPicture(double Scale) {
    QImage Picture(qRound(CardWidth * Scale), qRound(CardHeight * Scale), QImage::Format_RGB32);
    QPainter Painter(&Picture);
    QLinearGradient Gradient(0, 0, Picture.width(), Picture.height());
    Gradient.setColorAt(0, QColor(40, 60, 120));
    Gradient.setColorAt(1, QColor(200, 170, 90));
    Painter.fillRect(Picture.rect(), Gradient);
    Painter.setPen(Qt::white);
    Painter.drawRect(Picture.rect().adjusted(8, 8, -9, -9));
    Painter.drawText(Picture.rect(), Qt::AlignCenter, "Floor card");
    Painter.end();
    return QPixmap::fromImage(Picture);
}

// A card window drifting inside one monitor.
struct TFloorCard {
    std::unique_ptr<QLabel> Window;
    QRect Monitor;
    int SpeedX;
    int SpeedY;

    void Move() {
        const QPoint In = Window->pos() - Monitor.topLeft();
        Window->move(Monitor.topLeft() +
                     QPoint(Drifted(In.x(), SpeedX, Window->width(), Monitor.width()),
                            Drifted(In.y(), SpeedY, Window->height(), Monitor.height())));
    }
};

// The saver's card window flags: on top, a bare caption, never taking the focus.
TFloorCard NewCard(const QRect& Monitor, const QPixmap& Picture, double Scale) {
    auto Card = std::make_unique<QLabel>();
    Card->setWindowTitle("FloorCard");
    Card->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                         Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Card->setAttribute(Qt::WA_ShowWithoutActivating);
    Card->setPixmap(Picture);
    Card->setGeometry(QRect(Monitor.topLeft() + QPoint(Monitor.width() / 4, Monitor.height() / 8),
                            Picture.size()));
    Card->show();
    Card->raise();
    return {std::move(Card), Monitor, qRound(StepX * Scale), std::max(1, qRound(StepY * Scale))};
}

} // namespace

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    const double Scale = argc > 1 ? std::max(0.1, QString(argv[1]).toDouble()) : 1.0;

    QWidget Black;
    Black.setWindowTitle("FloorScreen");
    Black.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    Black.setPalette(QPalette(Qt::black));
    Black.setAutoFillBackground(true);
    Black.setGeometry(QGuiApplication::primaryScreen()->virtualGeometry());
    Black.showFullScreen();

    const QPixmap Picture = StaticPicture(Scale);
    std::vector<TFloorCard> Cards;
    for (const QScreen* Monitor : QGuiApplication::screens())
        Cards.push_back(NewCard(Monitor->geometry(), Picture, Scale));
    QTimer Move;
    QObject::connect(&Move, &QTimer::timeout, [&Cards] {
        for (TFloorCard& Card : Cards)
            Card.Move();
    });
    Move.start(MoveInterval);
    return App.exec();
}
