#include "platform/controls/Application.h"

#include "data/Exceptions.h"
#include "platform/system/MessageBox.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class TThrower : public QObject {
protected:
    bool event(QEvent* Event) override {
        if (Event->type() == QEvent::User)
            throw EConvertError("'x' is not a valid integer value");
        return QObject::event(Event);
    }
};

// A timer whose handler fails every time it runs.
class TFailingTimer : public QObject {
public:
    explicit TFailingTimer(int& Failures) : FFailures(Failures), FTimer(startTimer(1)) {}
    void Stop() {
        if (FTimer)
            killTimer(std::exchange(FTimer, 0));
    }

protected:
    void timerEvent(QTimerEvent*) override {
        ++FFailures;
        throw EConvertError("'tick' is not a valid integer value");
    }

private:
    int& FFailures;
    int FTimer;
};

int VisibleMessageBoxes() {
    const QWidgetList Windows = QApplication::topLevelWidgets();
    return int(std::ranges::count_if(Windows, [](QWidget* Window) {
        return qobject_cast<QMessageBox*>(Window) && Window->isVisible();
    }));
}

int Occurrences(const std::string& Text, const std::string& Part) {
    int Count = 0;
    for (size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + 1))
        ++Count;
    return Count;
}

// Closes the first error box that shows and remembers what it said.
struct TBoxCloser {
    QString Caption;
    QString Text;

    void CloseWhenShown() {
        QTimer::singleShot(0, qApp, [this] {
            for (QWidget* Window : QApplication::topLevelWidgets())
                if (auto* Box = qobject_cast<QMessageBox*>(Window); Box && Box->isVisible()) {
                    Caption = Box->windowTitle();
                    Text = Box->text();
                    Box->accept();
                    return;
                }
            CloseWhenShown();
        });
    }
};

TEST(Application, ShowsAnUncaughtErrorInABoxAndGoesOn) {
    Application->SetTitle("Runeveil Screen Saver");
    TThrower Thrower;
    TBoxCloser Closer;
    Closer.CloseWhenShown();
    QEvent Event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&Thrower, &Event));
    EXPECT_EQ(Closer.Caption, "Runeveil Screen Saver");
    EXPECT_EQ(Closer.Text, "'x' is not a valid integer value");
    // The object and the loop still serve events.
    QEvent Other(QEvent::DynamicPropertyChange);
    EXPECT_NO_THROW(QCoreApplication::sendEvent(&Thrower, &Other));
}

// Work that has to go on after an error reports it: the box shows once the current event has
// been handled, so that none waits inside the work.
TEST(Application, ShowsAReportedErrorAfterTheCurrentEvent) {
    Application->SetTitle("Runeveil Screen Saver");
    EXPECT_NO_THROW(
        ReportErrorsOf([] { throw EInvalidGraphic("Invalid JPG picture in pics/R003.jpg"); }));
    EXPECT_EQ(VisibleMessageBoxes(), 0);
    TBoxCloser Closer;
    Closer.CloseWhenShown();
    QEventLoop Loop;
    QTimer Watcher;
    QObject::connect(&Watcher, &QTimer::timeout, &Loop, [&] {
        if (!Closer.Text.isEmpty())
            Loop.quit();
    });
    Watcher.start(1);
    QTimer::singleShot(5000, &Loop, &QEventLoop::quit);
    Loop.exec();
    EXPECT_EQ(Closer.Caption, "Runeveil Screen Saver");
    EXPECT_EQ(Closer.Text, "Invalid JPG picture in pics/R003.jpg");
}

// Qt never runs a timer's handler inside itself, but other timers fail while a box waits. One
// box at a time; the errors that come meanwhile go to standard error.
TEST(Application, ShowsOneErrorBoxAtATime) {
    constexpr int Timers = 3;
    int Failures = 0;
    std::vector<std::unique_ptr<TFailingTimer>> Failing;
    for (int Timer = 0; Timer < Timers; ++Timer)
        Failing.push_back(std::make_unique<TFailingTimer>(Failures));
    int MostAtOnce = 0;
    QEventLoop Loop;
    QTimer Watcher;
    // Once every timer has failed (stacked boxes would all be open by then), all stop and close.
    QObject::connect(&Watcher, &QTimer::timeout, &Loop, [&] {
        const int Visible = VisibleMessageBoxes();
        MostAtOnce = std::max(MostAtOnce, Visible);
        if (Failures < Timers)
            return;
        for (const auto& Timer : Failing)
            Timer->Stop();
        for (QWidget* Window : QApplication::topLevelWidgets())
            if (auto* Box = qobject_cast<QMessageBox*>(Window); Box && Box->isVisible())
                Box->accept();
        if (Visible == 0)
            Loop.quit();
    });
    Watcher.start(1);
    testing::internal::CaptureStderr();
    Loop.exec();
    const std::string Errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(MostAtOnce, 1);
    EXPECT_EQ(Occurrences(Errors, "'tick' is not a valid integer value"), Failures - 1) << Errors;
}

// A termination request ends every loop at once, a waiting box's too, and no box shows after it to
// keep the program from ending. In a process of its own: the loops of the process stay ended.
TEST(ApplicationDeathTest, ATerminationSignalEndsEveryLoopAndNoBoxShowsAfter) {
    EXPECT_EXIT(
        {
            Application->EndOnTerminationSignals();
            QTimer::singleShot(0, [] { std::raise(SIGHUP); });
            MessageBoxA(0, "Waiting", "Runeveil Screen Saver", MB_OK);
            MessageBoxA(0, "After\rthe end", "Runeveil Screen Saver", MB_OK);
            std::exit(Application->Terminated() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "\nRuneveil Screen Saver: After\nthe end\n");
}

} // namespace
