// The floor for the saver's whole-process figures: a black full-screen window and one window of
// a card's size showing a picture drawn once at start, moved every 25 ms the way the saver moves
// its card. Whatever the saver costs beyond this is the cost of its cards. An argument scales the
// card and its steps as the saver scales its own on a larger screen.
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

} // namespace

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    const double Scale = argc > 1 ? std::max(0.1, QString(argv[1]).toDouble()) : 1.0;
    const QRect Screen = QGuiApplication::primaryScreen()->geometry();

    QWidget Black;
    Black.setWindowTitle("FloorScreen");
    Black.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    Black.setPalette(QPalette(Qt::black));
    Black.setAutoFillBackground(true);
    Black.setGeometry(Screen);
    Black.showFullScreen();

    // The saver's card window flags: on top, a bare caption, never taking the focus.
    QLabel Card;
    Card.setWindowTitle("FloorCard");
    Card.setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                        Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Card.setAttribute(Qt::WA_ShowWithoutActivating);
    const QPixmap Picture = StaticPicture(Scale);
    Card.setPixmap(Picture);
    Card.setGeometry(QRect(QPoint(Screen.width() / 4, Screen.height() / 8), Picture.size()));
    Card.show();
    Card.raise();

    int SpeedX = qRound(StepX * Scale);
    int SpeedY = std::max(1, qRound(StepY * Scale));
    QTimer Move;
    QObject::connect(&Move, &QTimer::timeout, &Card, [&] {
        Card.move(Drifted(Card.x(), SpeedX, Card.width(), Screen.width()),
                  Drifted(Card.y(), SpeedY, Card.height(), Screen.height()));
    });
    Move.start(MoveInterval);
    return App.exec();
}
