#include "platform/x11/ServerBlack.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <gtest/gtest.h>

// After the test framework, whose names Xlib's macros would replace.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Records whether the widget it watches has had a paint event.
class TPaintWatch : public QObject {
public:
    explicit TPaintWatch(QWidget& Window) { Window.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* Event) override {
        Painted = Painted || Event->type() == QEvent::Paint;
        return false;
    }

    bool Painted = false;
};

void HandleEventsFor(int Milliseconds) {
    QElapsedTimer Clock;
    Clock.start();
    while (Clock.elapsed() < Milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The pixels of Area of the screen that are not black, read on a connection of the test's own.
int NonBlackPixels(const QRect& Area) {
    Display* Connection = XOpenDisplay(nullptr);
    XImage* Image = XGetImage(Connection, DefaultRootWindow(Connection), Area.x(), Area.y(),
                              Area.width(), Area.height(), AllPlanes, ZPixmap);
    int Count = 0;
    for (int Y = 0; Y < Area.height(); ++Y)
        for (int X = 0; X < Area.width(); ++X)
            Count += (XGetPixel(Image, X, Y) & 0xFFFFFF) != 0;
    XDestroyImage(Image);
    XCloseDisplay(Connection);
    return Count;
}

// The window would paint itself white: black on the screen is the server's. A window that moves
// over it and away again leaves it black, and the window never paints.
TEST(FillBlackByServer, KeepsTheWindowBlackWithoutPaintingIt) {
    const QRect Area(40, 30, 300, 200);
    QWidget Window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    Window.setPalette(QPalette(Qt::white));
    Window.setAutoFillBackground(true);
    Window.setGeometry(Area);
    FillBlackByServer(Window);
    const TPaintWatch Watch(Window);
    Window.show();
    QWidget Over(nullptr, Qt::Window | Qt::FramelessWindowHint);
    Over.setPalette(QPalette(Qt::white));
    Over.setAutoFillBackground(true);
    Over.setGeometry(Area.x() + 20, Area.y() + 20, 100, 80);
    Over.show();
    HandleEventsFor(200);
    Over.move(Area.right() + 50, Area.y());
    HandleEventsFor(200);

    EXPECT_EQ(NonBlackPixels(Area), 0);
    EXPECT_FALSE(Watch.Painted);
}

} // namespace
