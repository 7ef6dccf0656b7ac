#include "platform/controls/Application.h"
#include "tests/e2e/TestDisplay.h"

#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// After the test framework, whose names Xlib's macros would replace.
#include <X11/Xlib.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TTaskbarCase {
    const char* Name;
    Qt::WindowFlags Flags;
    std::vector<std::string> States;
};

void PrintTo(const TTaskbarCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class HiddenFromTaskbar : public testing::TestWithParam<TTaskbarCase> {
protected:
    void SetUp() override { Application->HideFromTaskbar(); }

    // The window's _NET_WM_STATE as the server holds it, once every request of ours is there.
    static std::vector<std::string> StatesOf(const QWidget& Window) {
        XSync(qApp->nativeInterface<QNativeInterface::QX11Application>()->display(), False);
        std::istringstream Names(TTestDisplay(qEnvironmentVariable("DISPLAY").toStdString())
                                     .WindowStates(Window.winId()));
        std::vector<std::string> States;
        for (std::string Name; Names >> Name;)
            States.push_back(Name);
        return States;
    }
};

// Cards are shown and hidden every ten seconds for hours: however often a window is shown, it
// carries each state once, beside the states Qt gives it.
TEST_P(HiddenFromTaskbar, EachStateOnceHoweverOftenShown) {
    QWidget Window(nullptr, GetParam().Flags);
    for (int Show = 0; Show < 6; ++Show) {
        Window.show();
        Window.hide();
    }
    EXPECT_THAT(StatesOf(Window), testing::UnorderedElementsAreArray(GetParam().States));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, HiddenFromTaskbar,
    testing::Values(TTaskbarCase{"Plain",
                                 Qt::Window,
                                 {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}},
                    TTaskbarCase{"StaysOnTop",
                                 Qt::Window | Qt::WindowStaysOnTopHint,
                                 {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
                                  "_NET_WM_STATE_ABOVE", "_NET_WM_STATE_STAYS_ON_TOP"}}),
    [](const testing::TestParamInfo<TTaskbarCase>& Info) { return Info.param.Name; });

} // namespace
