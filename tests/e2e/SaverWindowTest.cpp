/*
 * Starts the saver full screen and checks what ends it: user input, loss of the focus or a signal.
 * The fixture puts the pointer at a fixed place, starts the saver, and lets a test begin only once
 * the saver's window has the size of the screen. The parameterised suites then run one test body
 * for each input or signal against that state.
 */
#include "ProbeWindow.h"
#include "SaverTest.h"

#include <csignal>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>

namespace {

// The saver started with the pointer at a known place, once it covers the screen.
class SaverWindow : public TSaverTest {
protected:
    void SetUp() override {
        TSaverTest::SetUp();
        // The pointer is placed before the saver starts, because the MoveEleven and MoveTen inputs
        // are absolute positions chosen by their distance from 500, 400.
        Xdotool({"mousemove", "500", "400"});
        Saver = &Start({"/s"});
        Window = WaitForWindow("ScrnFrm");
        ASSERT_NE(Window, 0u);
        ASSERT_TRUE(CoversTheScreen(10s));
    }

    bool CoversTheScreen(std::chrono::milliseconds Bound) {
        const std::string Want =
            std::to_string(Server().Width()) + "x" + std::to_string(Server().Height());
        // The size is looked for as one whole word, such as "1280x800", in xdotool's output. Bound
        // counts only the pauses, 200 of them for 10s, so the time xdotool itself takes comes on
        // top.
        for (auto Waited = 0ms; Waited < Bound; Waited += 50ms) {
            std::istringstream Geometry(Xdotool({"getwindowgeometry", std::to_string(Window)}));
            for (std::string Word; Geometry >> Word;)
                if (Word == Want)
                    return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    TChildProcess* Saver = nullptr;
    unsigned long Window = 0;
};

class SaverInput : public SaverWindow, public testing::WithParamInterface<TSaverInput> {};

TEST_P(SaverInput, ClosesOnlyOnUserInput) {
    ExpectOutcomeOf(GetParam(), *Saver);
}

// From 500, 400 a move to x 511 or to y 389 is 11 pixels on one axis and closes the saver. The
// move to 510, 390 is 10 on each axis, about 14 in a straight line, and must not: the axes count
// separately.
INSTANTIATE_TEST_SUITE_P(
    Input, SaverInput,
    testing::Values(TSaverInput{"Key", {"key", "space"}, true},
                    TSaverInput{"MoveElevenRight", {"mousemove", "511", "400"}, true},
                    TSaverInput{"MoveElevenUp", {"mousemove", "500", "389"}, true},
                    TSaverInput{"MoveTenOnBothAxes", {"mousemove", "510", "390"}, false},
                    TSaverInput{"Alt", {"key", "alt"}, false},
                    TSaverInput{"AltCombination", {"key", "alt+x"}, false},
                    TSaverInput{"Click", {"click", "1"}, false}),
    [](const testing::TestParamInfo<TSaverInput>& Info) { return Info.param.Name; });

TEST_F(SaverWindow, AnotherProgramTakingTheFocusClosesIt) {
    // The window has to be mapped before it is given the focus, since X refuses the focus to a
    // window that is not viewable.
    TProbeWindow Other(Server().DisplayName(), 100, 100);
    Other.Map();
    Xdotool({"windowfocus", std::to_string(Other.Id())});
    EXPECT_EQ(Saver->WaitForExit(10s), 0);
}

class SaverSignal : public SaverWindow, public testing::WithParamInterface<int> {};

TEST_P(SaverSignal, EndsLikeOnInputWithExitCodeZero) {
    Saver->Signal(GetParam());
    EXPECT_EQ(Saver->WaitForExit(10s), 0);
}

// A session that ends hangs its programs up.
INSTANTIATE_TEST_SUITE_P(Termination, SaverSignal, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& Info) {
                             // sigabbrev_np gives the name without its prefix, so SIGTERM comes as
                             // "TERM" and the test is named "SIGTERM".
                             return "SIG" + std::string(sigabbrev_np(Info.param));
                         });

} // namespace
