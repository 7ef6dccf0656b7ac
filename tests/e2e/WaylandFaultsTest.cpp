#include "CardPath.h"
#include "TestCompositorServer.h"
#include "TestHome.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Eventually.h"

#include <QFile>
#include <QSize>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::MatchesRegex;
using testing::Not;

namespace {

// Two outputs side by side.
const std::vector<QSize> TwoOutputs{{1280, 800}, {1024, 768}};

// Where the compositor put the card: "subsurface on output 2 at 10,20 with a 506x386 buffer".
struct TCardPlace {
    int Output = 0;
    TCardSighting Sighting;
};

std::optional<TCardPlace> CardPlaceIn(const std::string& Event) {
    TCardPlace Place;
    TCardSighting& At = Place.Sighting;
    if (std::sscanf(Event.c_str(), "subsurface on output %d at %d,%d with a %dx%d buffer",
                    &Place.Output, &At.X, &At.Y, &At.Width, &At.Height) != 5)
        return std::nullopt;
    return Place;
}

// The card's places that the compositor told after the event After (from the start when empty).
std::vector<TCardPlace> CardPlacesAfter(const std::vector<std::string>& Events,
                                        const std::string& After = {}) {
    auto From = After.empty() ? Events.begin() : std::find(Events.begin(), Events.end(), After);
    std::vector<TCardPlace> Places;
    for (; From != Events.end(); ++From)
        if (const std::optional<TCardPlace> Place = CardPlaceIn(*From))
            Places.push_back(*Place);
    return Places;
}

bool CardShownOn(const TTestCompositorServer& Compositor, int Output) {
    const std::vector<TCardPlace> Places = CardPlacesAfter(Compositor.Events());
    return std::any_of(Places.begin(), Places.end(),
                       [Output](const TCardPlace& Place) { return Place.Output == Output; });
}

std::string DisplayOf(const TWaylandServer& Compositor) {
    const std::string Variable = "WAYLAND_DISPLAY=";
    for (const std::string& Setting : Compositor.ClientEnvironment())
        if (Setting.starts_with(Variable))
            return Setting.substr(Variable.size());
    return {};
}

// The real program on the tests' own compositor, with a home of the test's own. Its first
// connection, client 1, asks whether the compositor has the overlay layer; the one it keeps is
// client 2.
class WaylandFaultsTest : public testing::Test {
protected:
    void StartSaver(const TTestCompositorServer& Compositor,
                    const std::vector<std::string>& Arguments = {"/s"}) {
        std::vector<std::string> Environment = Compositor.ClientEnvironment();
        Environment.push_back("HOME=" + QFile::encodeName(Home.Path()).toStdString());
        Saver = std::make_unique<TChildProcess>(
            TVRSAVER, Arguments, Environment,
            TChildOptions{.WorkingFolder = {}, .CollectErrors = true});
    }

    TTestHome Home;
    std::unique_ptr<TChildProcess> Saver;
};

class WaylandFaults : public WaylandFaultsTest {};

// The connection goes once the saver has learnt the globals, before it knows the outputs.
TEST_F(WaylandFaults, EndsWithAMessageWhenTheCompositorGoesAsItStarts) {
    const TTestCompositorServer Compositor({{1280, 800}}, 2);
    StartSaver(Compositor);
    ASSERT_TRUE(Compositor.WaitToBeTold("client 2 dropped")) << Saver->Errors();
    EXPECT_EQ(Saver->WaitForExit(10s), 0) << Saver->Errors();
    EXPECT_THAT(Saver->Errors(),
                HasSubstr("Runeveil Screen Saver: The Wayland compositor \"" +
                          DisplayOf(Compositor) + "\" went away as the saver started\n"));
}

// The covers' black and the card's picture are marked as changed in the buffers' own pixels,
// which the compositor knows whatever a viewport or a scale makes of them.
TEST_F(WaylandFaults, MarksBuffersChangedInTheirOwnPixels) {
    const TTestCompositorServer Compositor(TwoOutputs);
    StartSaver(Compositor);
    ASSERT_TRUE(Eventually([&] { return CardShownOn(Compositor, 1); })) << Saver->Errors();
    const std::vector<std::string> Events = Compositor.Events();
    EXPECT_THAT(Events, IsSupersetOf({"layer surface on output 1 showed a 3x3 buffer marked with "
                                      "damage_buffer",
                                      "layer surface on output 2 showed a 3x3 buffer marked with "
                                      "damage_buffer"}));
    EXPECT_THAT(Events, Contains(MatchesRegex("subsurface on output 1 showed a [0-9]+x[0-9]+ "
                                              "buffer marked with damage_buffer")));
    EXPECT_THAT(Events, Not(Contains(EndsWith("marked with damage"))));
}

// An output that goes while the saver runs, with the commands that take it away, the saver's
// arguments and the outputs its cards drift on before, and the output that a card then drifts on.
struct TOutputLoss {
    const char* Name;
    std::vector<std::string> Commands;
    int Gone;
    int CardOn;
    std::vector<std::string> Arguments = {"/s"};
    std::set<int> CardsBefore = {1, 2};
};

void PrintTo(const TOutputLoss& Loss, std::ostream* Out) {
    *Out << Loss.Name;
}

class WaylandOutputLoss : public WaylandFaultsTest,
                          public testing::WithParamInterface<TOutputLoss> {};

// The compositor removes an output, alone or right after closing its covers: in one go, so that
// the saver reads both at once and the output is gone by the time it handles the closing. The
// output that went takes its card with it, a card drifts on over the output that stays, within
// its bounds, and the saver releases the output that went. With the first output's card alone,
// that card goes over to the output that stays.
TEST_P(WaylandOutputLoss, CardDriftsOnAnOutputThatStays) {
    const TOutputLoss& Loss = GetParam();
    const TTestCompositorServer Compositor(TwoOutputs);
    StartSaver(Compositor, Loss.Arguments);
    ASSERT_TRUE(Eventually([&] {
        return std::ranges::all_of(Loss.CardsBefore,
                                   [&](int Output) { return CardShownOn(Compositor, Output); });
    })) << Saver->Errors();
    std::this_thread::sleep_for(500ms);
    for (const int Output : {1, 2})
        EXPECT_EQ(CardShownOn(Compositor, Output), Loss.CardsBefore.contains(Output)) << Output;
    Compositor.Command(Loss.Commands);
    const std::string CoverGone =
        "layer surface on output " + std::to_string(Loss.Gone) + " destroyed";
    ASSERT_TRUE(Compositor.WaitToBeTold(CoverGone)) << Saver->Errors();
    const std::vector<TCardSighting> Path = FollowCard(
        [&]() -> std::optional<TCardSighting> {
            const std::vector<TCardPlace> Places = CardPlacesAfter(Compositor.Events(), CoverGone);
            if (Places.empty() || Places.back().Output != Loss.CardOn)
                return std::nullopt;
            return Places.back().Sighting;
        },
        6s);
    const QSize Area = TwoOutputs[Loss.CardOn - 1];
    EXPECT_TRUE(DriftsInside(Path, Area.width(), Area.height()));
    for (const TCardPlace& Place : CardPlacesAfter(Compositor.Events(), CoverGone))
        EXPECT_EQ(Place.Output, Loss.CardOn) << testing::PrintToString(Place.Sighting);
    EXPECT_TRUE(Compositor.Told("output " + std::to_string(Loss.Gone) + " released"));
    EXPECT_TRUE(Saver->Running()) << Saver->Errors();
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, WaylandOutputLoss,
    testing::Values(
        TOutputLoss{"CardsOutput", {"remove-output 1"}, 1, 2},
        TOutputLoss{
            "CardsOutputClosedAndRemoved", {"close-layer-surfaces-of 1", "remove-output 1"}, 1, 2},
        TOutputLoss{"OtherOutput", {"remove-output 2"}, 2, 1},
        TOutputLoss{
            "OtherOutputClosedAndRemoved", {"close-layer-surfaces-of 2", "remove-output 2"}, 2, 1},
        TOutputLoss{"FirstOutputsOnlyCard",
                    {"remove-output 1"},
                    1,
                    2,
                    {"/s", "-monitors", "primary"},
                    {1}}),
    [](const testing::TestParamInfo<TOutputLoss>& Info) { return Info.param.Name; });

} // namespace
