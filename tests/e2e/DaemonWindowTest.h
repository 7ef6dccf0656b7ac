#pragma once

#include "ProbeWindow.h"
#include "SaverTest.h"

#include <memory>

// The saver as a hack of XScreenSaver, drawing into a window of the test's own that stands in
// for the daemon's. The screen has room for the saver's design size (579 x 716), by which the
// first card is placed, and the window for every card (at most 506 x 652), so that a card stays
// inside from the start.
class TDaemonWindowTest : public TSaverTest {
public:
    static constexpr int ScreenWidth = 800;
    static constexpr int ScreenHeight = 800;
    static constexpr int DaemonWidth = 700;
    static constexpr int DaemonHeight = 740;

    static void SetUpTestSuite() { StartServer(ScreenWidth, ScreenHeight); }

protected:
    void SetUp() override {
        TSaverTest::SetUp();
        Daemon = std::make_unique<TProbeWindow>(Server().DisplayName(), DaemonWidth, DaemonHeight);
        Daemon->Map();
    }

    std::unique_ptr<TProbeWindow> Daemon;
};
