#include "CardPath.h"
#include "ProbeWindow.h"
#include "SaverTest.h"
#include "tests/support/Eventually.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace {

constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 800;
constexpr unsigned long CaptionGround = 0x5c3822;

// A window handed over as XScreenSaver hands one: at its place on the screen, or inside another
// window (as the settings program's preview is), or the root window itself.
struct TDriftCase {
    const char* Name;
    int X = 0;
    int Y = 0;
    int Width = 0; // 0: the root window
    int Height = 0;
    bool Nested = false;
    // Named by XSCREENSAVER_WINDOW beside -root, as the daemon starts a hack.
    bool FromEnvironment = false;
};

void PrintTo(const TDriftCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// The card followed in the window it was handed, in that window's own coordinates, for longer
// than most drifts take from one edge to the other.
class HackDrift : public TSaverTest, public testing::WithParamInterface<TDriftCase> {
public:
    static void SetUpTestSuite() { StartServer(ScreenWidth, ScreenHeight); }

protected:
    bool OnRoot() const { return GetParam().Width == 0; }
    int AreaWidth() const { return OnRoot() ? ScreenWidth : GetParam().Width; }
    int AreaHeight() const { return OnRoot() ? ScreenHeight : GetParam().Height; }

    // Makes the window to hand over and starts the saver in it.
    void StartSaver() {
        const TDriftCase& Case = GetParam();
        if (OnRoot()) {
            Start({"-root"});
            return;
        }
        unsigned long Parent = 0;
        if (Case.Nested) {
            Outer = std::make_unique<TProbeWindow>(Server().DisplayName(), Case.Width + 100,
                                                   Case.Height + 60, 60, 10);
            Outer->Map();
            Parent = Outer->Id();
        }
        Given = std::make_unique<TProbeWindow>(Server().DisplayName(), Case.Width, Case.Height,
                                               Case.X, Case.Y, Parent);
        Given->Map();
        const std::string Id = std::to_string(Given->Id());
        if (Case.FromEnvironment) {
            Set("XSCREENSAVER_WINDOW", QString::fromStdString(Id));
            Start({"-root"});
        } else {
            Start({"-window-id", Id});
        }
    }

    // The saver's window: the top-level ScrnFrm on the root window, else inside the given one.
    std::optional<TTopWindow> SaverWindow() {
        if (!OnRoot())
            return FirstMapped(X().ChildWindows(Given->Id()));
        for (const TTopWindow& Window : X().TopWindows())
            if (Window.Mapped && Window.Title == "ScrnFrm")
                return Window;
        return std::nullopt;
    }

    std::optional<TCardSighting> ShownCard() {
        const std::optional<TTopWindow> Saver = SaverWindow();
        if (!Saver)
            return std::nullopt;
        const std::optional<TTopWindow> Card = FirstMapped(X().ChildWindows(Saver->Id));
        if (!Card)
            return std::nullopt;
        // The saver's window fills the given one, so the card's place in it is its place there.
        return TCardSighting{{}, Saver->X + Card->X, Saver->Y + Card->Y, Card->Width, Card->Height};
    }

    // Nobody draws a title bar in the daemon's window: the card's top rows are its caption
    // strip, in the leather of the card's headings.
    bool HasCaptionStrip() {
        const std::optional<TTopWindow> Saver = SaverWindow();
        const std::optional<TTopWindow> Card =
            Saver ? FirstMapped(X().ChildWindows(Saver->Id)) : std::nullopt;
        if (!Card)
            return false;
        const TPixels Top = X().WindowPixels(Card->Id, 0, 1, Card->Width, 1);
        return !Top.empty() && std::ranges::count(Top[0], CaptionGround) > Card->Width * 3 / 4;
    }

    std::unique_ptr<TProbeWindow> Outer;
    std::unique_ptr<TProbeWindow> Given;
};

TEST_P(HackDrift, TheCardCrossesTheWindowAndTurnsAtItsEdges) {
    StartSaver();
    ASSERT_TRUE(Eventually([&] { return ShownCard().has_value(); }, 20s));
    if (!OnRoot()) {
        const std::optional<TTopWindow> Saver = SaverWindow();
        ASSERT_TRUE(Saver);
        EXPECT_EQ(Saver->X, 0);
        EXPECT_EQ(Saver->Y, 0);
    }
    EXPECT_TRUE(
        DriftsInside(FollowCard([&] { return ShownCard(); }, 8s), AreaWidth(), AreaHeight()));
    // The card may be the one going at a swap, or the one coming before it is painted.
    EXPECT_TRUE(Eventually([&] { return HasCaptionStrip(); }, 5s));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, HackDrift,
    testing::Values(
        TDriftCase{.Name = "OffsetWindow", .X = 20, .Y = 20, .Width = 1200, .Height = 750},
        TDriftCase{.Name = "WindowFurtherIn", .X = 100, .Y = 80, .Width = 900, .Height = 700},
        TDriftCase{.Name = "WindowInsideAnother",
                   .X = 50,
                   .Y = 30,
                   .Width = 900,
                   .Height = 700,
                   .Nested = true},
        TDriftCase{.Name = "DaemonsWindow",
                   .X = 20,
                   .Y = 20,
                   .Width = 1200,
                   .Height = 750,
                   .FromEnvironment = true},
        TDriftCase{.Name = "RootWindow"},
        // The previews of settings programs: the card shrinks to fit, caption strip and all.
        TDriftCase{.Name = "OldPreview", .X = 300, .Y = 200, .Width = 400, .Height = 300},
        TDriftCase{.Name = "SmallestPreview", .X = 300, .Y = 200, .Width = 320, .Height = 240}),
    [](const testing::TestParamInfo<TDriftCase>& Info) { return Info.param.Name; });

} // namespace
