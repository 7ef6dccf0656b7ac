/*
 * Checks the compositor fixtures and the virtual pointer tool, with a compositor started afresh in
 * each test. Sway's JSON replies tell the layout and the seats, while screenshots tell the pixels.
 */
#include "SwayServer.h"
#include "WestonServer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Eventually.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

// Where get_outputs puts Output in the layout.
QRect RectOf(const TSwayServer& Sway, const std::string& Output) {
    // The parsed reply is the loop's range and lives until the loop ends, so the references into
    // it hold until the numbers are copied out.
    for (const nlohmann::json& Listed : nlohmann::json::parse(Sway.Message({"-t", "get_outputs"})))
        if (Listed["name"] == Output) {
            const nlohmann::json& Rect = Listed["rect"];
            return {Rect["x"].get<int>(), Rect["y"].get<int>(), Rect["width"].get<int>(),
                    Rect["height"].get<int>()};
        }
    // A null rectangle follows the recorded failure, so the caller's comparison fails too instead
    // of stopping here.
    ADD_FAILURE() << Output << " is not listed";
    return {};
}

} // namespace

TEST(SwayServer, CreatedOutputGoesRightOfTheOthers) {
    TSwayServer Sway(640, 480);
    const std::string Output = Sway.CreateOutput(800, 600);
    EXPECT_EQ(QRect(0, 0, 640, 480), RectOf(Sway, "HEADLESS-1"));
    // The new output starts at x = 640, where the first one's width ends.
    EXPECT_EQ(QRect(640, 0, 800, 600), RectOf(Sway, Output));
    EXPECT_EQ(QSize(800, 600), Sway.Screenshot(Output).size());
}

// The layout counts in logical pixels, the screenshot in the output's own.
TEST(SwayServer, ScaledOutputTakesLessOfTheLayout) {
    TSwayServer Sway(640, 480);
    Sway.SetScale("HEADLESS-1", 2);
    // Scale 2 halves both sides: 640 / 2 = 320 and 480 / 2 = 240.
    EXPECT_EQ(QRect(0, 0, 320, 240), RectOf(Sway, "HEADLESS-1"));
    EXPECT_EQ(QSize(640, 480), Sway.Screenshot("HEADLESS-1").size());
}

TEST(SwayServer, KillEndsItsClients) {
    TSwayServer Sway;
    TChildProcess Holder(VIRTUAL_POINTER, {"hold"}, Sway.ClientEnvironment());
    // Waiting for the line shows that the client got going before the compositor is stopped under
    // it.
    ASSERT_TRUE(Eventually([&] { return Holder.Output() == "ready\n"; }));
    Sway.Kill();
    EXPECT_TRUE(Eventually([&] { return !Holder.Running(); }));
}

TEST(VirtualPointer, GivesTheSeatAPointerWhileItHolds) {
    const TSwayServer Sway;
    EXPECT_EQ(0, Sway.RunClient(VIRTUAL_POINTER, {"move", "10", "10"}).ExitCode);
    TChildProcess Holder(VIRTUAL_POINTER, {"hold"}, Sway.ClientEnvironment());
    ASSERT_TRUE(Eventually([&] { return Holder.Output() == "ready\n"; }));
    // The quotes are part of the search, so a longer word that contains pointer does not match.
    EXPECT_NE(std::string::npos, Sway.Message({"-t", "get_seats"}).find("\"pointer\""));
}

TEST(VirtualPointer, SaysSoWhereTheCompositorHasNoVirtualPointers) {
    const TWestonServer Weston(640, 480);
    const TToolRun Run = Weston.RunClient(VIRTUAL_POINTER, {"button"});
    // Exactly 1 is expected, as RunClient gives -1 for a tool that did not end in time.
    EXPECT_EQ(1, Run.ExitCode);
    EXPECT_NE(std::string::npos, Run.Err.find("zwlr_virtual_pointer_manager_v1"));
}

TEST(WestonServer, ScreenshotShowsTheDesktop) {
    const TWestonServer Weston(640, 480);
    const QImage Shot = Weston.Screenshot();
    // A failed screenshot is a null image of size 0 by 0; the assertion stops the test before a
    // pixel is read from it.
    ASSERT_EQ(QSize(640, 480), Shot.size());
    EXPECT_EQ(TWestonServer::Desktop, Shot.pixel(0, 0));
}
