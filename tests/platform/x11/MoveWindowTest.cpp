#include "platform/x11/MoveWindow.h"

#include "platform/x11/SetParent.h"
#include "tests/platform/QtPrinters.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <gtest/gtest.h>

// After the test framework, whose names Xlib's macros would replace.
#include <X11/Xlib.h>

namespace {

constexpr QSize CardSize(200, 100);

// A card inside the saver's window, inside a window of another program that stands away from
// the screen's corner, as XScreenSaver hands one over.
class MoveWindowInside : public testing::Test {
protected:
    void SetUp() override {
        Other = XOpenDisplay(nullptr);
        ASSERT_NE(Other, nullptr);
        Handed = XCreateSimpleWindow(Other, DefaultRootWindow(Other), 120, 80, 600, 400, 0, 0, 0);
        XMapWindow(Other, Handed);
        XSync(Other, False);
        SetParent(Saver, Handed);
        Saver.setGeometry(0, 0, 600, 400);
        Saver.show();
        Card.resize(CardSize);
        SetParent(Card, Saver.winId());
        Card.show();
        HandleEventsFor(100);
    }
    void TearDown() override { XCloseDisplay(Other); }

    // Lets the server's answers to the moves come back, as they do between two move ticks.
    static void HandleEventsFor(int Milliseconds) {
        QElapsedTimer Clock;
        Clock.start();
        while (Clock.elapsed() < Milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // Where the server holds the card, relative to the saver's window.
    QPoint PlaceOnServer() {
        XWindowAttributes Attributes;
        XGetWindowAttributes(Other, Card.winId(), &Attributes);
        return {Attributes.x, Attributes.y};
    }

    Display* Other = nullptr;
    unsigned long Handed = 0;
    QWidget Saver;
    QWidget Card{nullptr, Qt::Tool | Qt::FramelessWindowHint};
};

// Qt would count the card's offset inside the outermost window as a frame: the moves and the
// places read back must be the card's own, in its parent's coordinates, tick after tick.
TEST_F(MoveWindowInside, PlacesTheCardByItsOwnCornerInItsParent) {
    for (const QPoint To : {QPoint(10, 20), QPoint(13, 22), QPoint(390, 290), QPoint(-3, -2)}) {
        MoveWindow(Card, To.x(), To.y(), CardSize.width(), CardSize.height());
        EXPECT_EQ(BoundsRect(Card), QRect(To, CardSize));
        HandleEventsFor(50);
        EXPECT_EQ(BoundsRect(Card), QRect(To, CardSize));
        EXPECT_EQ(PlaceOnServer(), To);
    }
}

} // namespace
