#include "platform/x11/ForeignWindowWatch.h"
#include "tests/platform/QtPrinters.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

// After the test framework, whose names Xlib's macros would replace.
#include <X11/Xlib.h>

#include <vector>

namespace {

// A window of another program: made on a connection of the test's own.
class ForeignWindowWatch : public testing::Test {
protected:
    void SetUp() override {
        Other = XOpenDisplay(nullptr);
        ASSERT_NE(Other, nullptr);
        Window = XCreateSimpleWindow(Other, DefaultRootWindow(Other), 10, 10, 200, 100, 0, 0, 0);
        XSync(Other, False);
    }
    void TearDown() override { XCloseDisplay(Other); }

    // Runs the event loop until the watch reports the window destroyed, for up to five seconds.
    static bool WaitForDestroyed(TForeignWindowWatch& Watch) {
        bool Destroyed = false;
        QEventLoop Loop;
        QObject::connect(&Watch, &TForeignWindowWatch::Destroyed, &Loop, [&] {
            Destroyed = true;
            Loop.quit();
        });
        QTimer::singleShot(5000, &Loop, &QEventLoop::quit);
        Loop.exec();
        return Destroyed;
    }

    Display* Other = nullptr;
    unsigned long Window = 0;
};

TEST_F(ForeignWindowWatch, ReportsEachNewSizeAndThenTheDestruction) {
    TForeignWindowWatch Watch(Window);
    std::vector<QSize> Sizes;
    QObject::connect(&Watch, &TForeignWindowWatch::Resized,
                     [&](QSize Size) { Sizes.push_back(Size); });
    XResizeWindow(Other, Window, 300, 150);
    // A move and a restack keep the size: nothing to report.
    XMoveWindow(Other, Window, 40, 40);
    XRaiseWindow(Other, Window);
    XResizeWindow(Other, Window, 320, 160);
    XDestroyWindow(Other, Window);
    XSync(Other, False);
    EXPECT_TRUE(WaitForDestroyed(Watch));
    EXPECT_EQ(Sizes, (std::vector<QSize>{QSize(300, 150), QSize(320, 160)}));
}

TEST_F(ForeignWindowWatch, AWindowAlreadyGoneIsReportedDestroyed) {
    XDestroyWindow(Other, Window);
    XSync(Other, False);
    TForeignWindowWatch Watch(Window);
    EXPECT_TRUE(WaitForDestroyed(Watch));
}

} // namespace
