#include "platform/controls/ApplicationEvents.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs the event loop until the handler ends it; a loop that is never ended fails the test
// after a long while.
class IdleHandler : public testing::Test {
protected:
    bool RunLoop() {
        bool TimedOut = false;
        QTimer::singleShot(10000, &Loop, [&] {
            TimedOut = true;
            Loop.quit();
        });
        Loop.exec();
        return !TimedOut;
    }

    TApplicationEvents Events;
    QEventLoop Loop;
    int Calls = 0;
};

// Idle once the loop has run, and idle again after the work the first call posted.
TEST_F(IdleHandler, RunsEachTimeTheLoopRunsOutOfWork) {
    bool WorkDone = false;
    Events.OnIdle = [&](TApplicationEvents&) {
        if (++Calls == 1)
            QTimer::singleShot(0, &Loop, [&] { WorkDone = true; });
        else if (WorkDone)
            Loop.quit();
    };
    ASSERT_TRUE(RunLoop());
    EXPECT_EQ(Calls, 2);
}

// A handler waiting for a moment 200 ms on is called again once the wake-up comes, and the loop
// sleeps in between instead of calling it over and over.
TEST_F(IdleHandler, AWakeUpRunsItAgainLaterWithoutSpinning) {
    QElapsedTimer Clock;
    Events.OnIdle = [&](TApplicationEvents& Sender) {
        ++Calls;
        if (!Clock.isValid()) {
            Clock.start();
            Sender.WakeAfter(200);
        } else if (Clock.elapsed() >= 200) {
            Loop.quit();
        }
    };
    ASSERT_TRUE(RunLoop());
    EXPECT_LT(Calls, 10);
}

// Two hooks, as two card windows have: each one's idle call is no new work for the other, so
// neither is called over and over while the program waits.
TEST_F(IdleHandler, TwoHooksDoNotWakeEachOther) {
    TApplicationEvents Other;
    int OtherCalls = 0;
    Other.OnIdle = [&](TApplicationEvents&) { ++OtherCalls; };
    Events.OnIdle = [&](TApplicationEvents&) { ++Calls; };
    QTimer::singleShot(300, &Loop, &QEventLoop::quit);
    Loop.exec();
    EXPECT_LT(Calls, 10);
    EXPECT_LT(OtherCalls, 10);
}

TEST_F(IdleHandler, ALaterWakeUpReplacesAnEarlierOne) {
    Events.OnIdle = [&](TApplicationEvents& Sender) {
        if (++Calls == 1) {
            Sender.WakeAfter(60000);
            Sender.WakeAfter(50);
        } else {
            Loop.quit();
        }
    };
    ASSERT_TRUE(RunLoop());
}

// Widget work in the handler (showing, painting, deleting) is ordinary event work, and what it
// sets off does not keep calling the handler.
TEST_F(IdleHandler, MayChangeWidgets) {
    auto Label = std::make_unique<QLabel>();
    Events.OnIdle = [&](TApplicationEvents&) {
        ++Calls;
        if (Label) {
            Label->show();
            Label->setText("drawn");
            Label->repaint();
            Label.release()->deleteLater();
            QTimer::singleShot(300, &Loop, &QEventLoop::quit);
        }
    };
    ASSERT_TRUE(RunLoop());
    EXPECT_GE(Calls, 1);
    EXPECT_LT(Calls, 10);
}

} // namespace
