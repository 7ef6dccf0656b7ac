#include "MasterFigures.h"
#include "SaverTest.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

namespace {

// Wider and taller than the saver window's design size and than every card (506 wide, at most
// 652 high and a caption strip of 22) with a tenth to spare, so that the cards keep their design
// size; narrow, so that a card meets both side edges within seconds.
constexpr int ScreenWidth = 600;
constexpr int ScreenHeight = 760;
// The saver window's design size: the first card's place is drawn within the screen less this.
constexpr int DesignWidth = 579;
constexpr int DesignHeight = 716;

// Speeds in pixels per move tick.
const std::set<int> Speeds{-3, -2, -1, 1, 2};

// The titles a card may carry.
const std::set<std::string>& MasterTitles() {
    static const std::set<std::string> Titles = [] {
        std::set<std::string> Titles;
        for (const TMasterFigure& Figure : MasterFigures())
            Titles.insert(Figure.Title);
        return Titles;
    }();
    return Titles;
}

void ExpectMasterFigureTitle(const std::string& Title) {
    EXPECT_TRUE(std::regex_match(Title, std::regex("(Weak|Standard|Tough|Unique) .+ \\(.+\\)")))
        << Title;
    EXPECT_TRUE(MasterTitles().count(Title)) << Title;
}

size_t ColourCount(const TPixels& Pixels) {
    std::set<unsigned long> Colours;
    for (const std::vector<unsigned long>& Row : Pixels)
        Colours.insert(Row.begin(), Row.end());
    return Colours.size();
}

struct TPlace {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

// Where the visible card stood after one step: the first card's placing, a move tick, or a page
// swap that showed another card there.
struct TStep {
    enum TKind { Placed, Moved, Swapped };
    TKind Kind = Placed;
    unsigned long Card = 0;
    TPlace Place;
    std::string Title; // as the card was shown; Placed and Swapped only
};

// One axis of the screen.
struct TAxis {
    const char* Name;
    int TPlace::*Position;
    int TPlace::*Extent;
    int Limit;
};

const TAxis Axes[] = {{"x", &TPlace::X, &TPlace::Width, ScreenWidth},
                      {"y", &TPlace::Y, &TPlace::Height, ScreenHeight}};

// The speed of the step that led to Track[To].
int SpeedTo(const std::vector<TStep>& Track, size_t To, const TAxis& Axis) {
    return Track[To].Place.*Axis.Position - Track[To - 1].Place.*Axis.Position;
}

// The speeds a card may go on with after a tick moved it to Place at Speed: past an edge while
// moving towards it, it turns (at 1 or 2 from the low edge, at -3 or -2 from the high one);
// otherwise it keeps its speed.
std::set<int> SpeedsAfterTick(const TPlace& Place, const TAxis& Axis, int Speed) {
    const int Low = Place.*Axis.Position;
    if (Low < 0 && Speed < 0)
        return {1, 2};
    if (Low + Place.*Axis.Extent > Axis.Limit && Speed > 0)
        return {-3, -2};
    return {Speed};
}

// How far Place stands beyond the screen's edges on Axis.
int Overshoot(const TPlace& Place, const TAxis& Axis) {
    const int Low = Place.*Axis.Position;
    return std::max({0, -Low, Low + Place.*Axis.Extent - Axis.Limit});
}

std::string Around(const std::vector<TStep>& Track, size_t At) {
    static const char* const Kinds[] = {"placed", "moved", "swapped"};
    std::ostringstream Text;
    for (size_t K = At > 3 ? At - 3 : 0; K < std::min(Track.size(), At + 2); ++K) {
        const TStep& Step = Track[K];
        Text << "\n  step " << K << ": " << Kinds[Step.Kind] << " card " << Step.Card << " at "
             << Step.Place.X << "," << Step.Place.Y << " size " << Step.Place.Width << "x"
             << Step.Place.Height;
    }
    return Text.str();
}

// Where a page swap puts the next card, of the size Next, when the card at From carried Speed:
// one step ahead, kept on the screen.
int SwapPosition(const TPlace& From, const TPlace& Next, const TAxis& Axis, int Speed) {
    return std::max(0, std::min(From.*Axis.Position + Speed, Axis.Limit - Next.*Axis.Extent));
}

// The speeds that the page swap at Track[Swap] may have carried on Axis: those the card could go
// on with after the tick before it that put the next card where it stands. None when the next card
// stands elsewhere.
std::set<int> SpeedsThroughSwap(const std::vector<TStep>& Track, size_t Swap, const TAxis& Axis) {
    std::set<int> Carried;
    if (Swap < 2)
        return Carried; // no tick before it
    const TPlace& From = Track[Swap - 1].Place;
    for (const int Speed : SpeedsAfterTick(From, Axis, SpeedTo(Track, Swap - 1, Axis)))
        if (SwapPosition(From, Track[Swap].Place, Axis, Speed) == Track[Swap].Place.*Axis.Position)
            Carried.insert(Speed);
    return Carried;
}

// Whether Track[K] (not the first step) goes at an allowed speed: a tick keeps the speed of the
// step before it unless the card then stood past an edge while moving towards it; a swap puts the
// next card one step ahead, kept on the screen, and the next tick goes on at the speed it carried.
testing::AssertionResult StepFollowsTheRules(const std::vector<TStep>& Track, size_t K,
                                             const TAxis& Axis) {
    const TStep& From = Track[K - 1];
    if (Track[K].Kind == TStep::Swapped) {
        if (SpeedsThroughSwap(Track, K, Axis).empty())
            return testing::AssertionFailure()
                   << "a swap not one step ahead on " << Axis.Name << Around(Track, K);
        return testing::AssertionSuccess();
    }
    if (!Speeds.count(SpeedTo(Track, K, Axis)))
        return testing::AssertionFailure()
               << "a speed outside -3, -2, -1, 1, 2 on " << Axis.Name << Around(Track, K);
    if (From.Kind == TStep::Placed)
        return testing::AssertionSuccess();
    const std::set<int> Allowed =
        From.Kind == TStep::Swapped
            ? SpeedsThroughSwap(Track, K - 1, Axis)
            : SpeedsAfterTick(From.Place, Axis, SpeedTo(Track, K - 1, Axis));
    if (!Allowed.count(SpeedTo(Track, K, Axis)))
        return testing::AssertionFailure()
               << "change of speed on " << Axis.Name << Around(Track, K);
    return testing::AssertionSuccess();
}

// Every step follows the rules above, and a card that has stood inside the screen since it was
// shown is never more than 3 pixels past an edge.
testing::AssertionResult FollowsTheRules(const std::vector<TStep>& Track) {
    for (const TAxis& Axis : Axes) {
        bool InsideSinceShown = false;
        for (size_t K = 0; K < Track.size(); ++K) {
            const TStep& Step = Track[K];
            if (K > 0) {
                if (testing::AssertionResult Result = StepFollowsTheRules(Track, K, Axis); !Result)
                    return Result;
            }
            if (Step.Kind == TStep::Moved && InsideSinceShown && Overshoot(Step.Place, Axis) > 3)
                return testing::AssertionFailure()
                       << "past the edge on " << Axis.Name << Around(Track, K);
            InsideSinceShown =
                (Step.Kind == TStep::Moved && InsideSinceShown) || Overshoot(Step.Place, Axis) == 0;
        }
    }
    return testing::AssertionSuccess() << Track.size() << " steps";
}

// How often the card turned back from the low and from the high edge of Axis.
struct TTurns {
    int AtLow = 0;
    int AtHigh = 0;
};

TTurns Turns(const std::vector<TStep>& Track, const TAxis& Axis) {
    TTurns Turns;
    for (size_t K = 2; K < Track.size(); ++K) {
        const int Before = SpeedTo(Track, K - 1, Axis);
        const int Now = SpeedTo(Track, K, Axis);
        Turns.AtLow += Before < 0 && Now > 0;
        Turns.AtHigh += Before > 0 && Now < 0;
    }
    return Turns;
}

// The saver on a screen of the suite's own, followed through the server's reports on every
// window from before it starts. Each test begins once the saver window and its first card are
// shown.
class SaverCards : public TSaverTest {
public:
    static void SetUpTestSuite() { StartServer(ScreenWidth, ScreenHeight); }

protected:
    void SetUp() override {
        TSaverTest::SetUp();
        Xdotool({"mousemove", "300", "360"});
        X().WatchWindows();
        Saver = &Start({"/s"});
        ASSERT_TRUE(Follow([this] { return SaverWindow && !Track.empty(); }, 20s))
            << "the saver showed no card";
    }

    // Takes the server's reports until Done holds after one, for up to Bound; false when Bound
    // passed first.
    bool Follow(const std::function<bool()>& Done, std::chrono::milliseconds Bound) {
        using TClock = std::chrono::steady_clock;
        const TClock::time_point Until = TClock::now() + Bound;
        while (TClock::now() < Until) {
            const std::optional<TWindowChange> Change = X().NextChange(
                std::chrono::duration_cast<std::chrono::milliseconds>(Until - TClock::now()));
            if (!Change)
                return false;
            Take(*Change);
            if (Done())
                return true;
        }
        return false;
    }

    // The page swap comes ten seconds after the first card is shown.
    bool FollowUntilSwap() {
        return Follow([this] { return Track.back().Kind == TStep::Swapped; }, 40s);
    }

    // Whether the card's face, within a margin that its drift does not cross meanwhile, shows a
    // picture rather than a blank face; waits up to Bound for it to be painted.
    bool ShowsAPicture(unsigned long Card, std::chrono::milliseconds Bound) {
        constexpr int Margin = 20;
        for (auto Waited = 0ms; Waited < Bound; Waited += 100ms) {
            for (const TTopWindow& Window : X().TopWindows())
                if (Window.Id == Card &&
                    ColourCount(X().ScreenPixels(Window.X + Margin, Window.Y + Margin,
                                                 Window.Width - 2 * Margin,
                                                 Window.Height - 2 * Margin)) >= 64)
                    return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    void ExpectShownAboveTheSaver(unsigned long Card) {
        const std::vector<TTopWindow> Windows = X().TopWindows();
        const auto Find = [&](unsigned long Id) {
            return std::find_if(Windows.begin(), Windows.end(),
                                [Id](const TTopWindow& Window) { return Window.Id == Id; });
        };
        const auto Shown = Find(Card);
        ASSERT_NE(Shown, Windows.end());
        EXPECT_TRUE(Shown->Mapped);
        EXPECT_GT(Shown, Find(SaverWindow)) << "the card is stacked below the saver window";
    }

    bool Logged(TWindowChange::TKind Kind, unsigned long Window, size_t From, size_t To) const {
        return std::any_of(Log.begin() + From, Log.begin() + To, [&](const TWindowChange& Change) {
            return Change.Kind == Kind && Change.Window == Window;
        });
    }

    TChildProcess* Saver = nullptr;
    unsigned long SaverWindow = 0;
    std::vector<TStep> Track;
    std::vector<TWindowChange> Log;

private:
    void Take(const TWindowChange& Change) {
        Log.push_back(Change);
        if (Change.Kind == TWindowChange::Mapped)
            TakeShown(Change.Window);
        if (Change.Kind != TWindowChange::Created && Change.Kind != TWindowChange::Configured)
            return;
        const TPlace Place{Change.X, Change.Y, Change.Width, Change.Height};
        FPlaces[Change.Window] = Place;
        // A restack or resize reports the place again; only a change of position is a step.
        if (!Track.empty() && Change.Window == Track.back().Card &&
            (Place.X != Track.back().Place.X || Place.Y != Track.back().Place.Y))
            Track.push_back({TStep::Moved, Change.Window, Place, {}});
    }

    void TakeShown(unsigned long Window) {
        std::string Title = X().Title(Window);
        if (Title == "ScrnFrm")
            SaverWindow = Window;
        else
            Track.push_back({Track.empty() ? TStep::Placed : TStep::Swapped, Window,
                             FPlaces[Window], std::move(Title)});
    }

    std::map<unsigned long, TPlace> FPlaces;
};

TEST_F(SaverCards, FirstCardShowsAMasterFigureOverTheSaver) {
    const TStep& First = Track.front();
    ExpectMasterFigureTitle(First.Title);
    // The place is drawn within the screen less the saver window's design size, not the card's.
    EXPECT_GE(First.Place.X, 0);
    EXPECT_LT(First.Place.X, ScreenWidth - DesignWidth);
    EXPECT_GE(First.Place.Y, 0);
    EXPECT_LT(First.Place.Y, ScreenHeight - DesignHeight);
    ExpectShownAboveTheSaver(First.Card);
    EXPECT_TRUE(ShowsAPicture(First.Card, 10s));
}

// The screen goes black at once: the first window the saver maps is its black window, over the
// whole screen from the start; the card follows.
TEST_F(SaverCards, CoversTheScreenBeforeTheFirstCardShows) {
    const auto Mapped = std::find_if(Log.begin(), Log.end(), [](const TWindowChange& Change) {
        return Change.Kind == TWindowChange::Mapped;
    });
    ASSERT_NE(Mapped, Log.end());
    EXPECT_EQ(Mapped->Window, SaverWindow) << "a card was mapped before the saver window";
    const auto Placed = std::find_if(
        std::make_reverse_iterator(Mapped), Log.rend(), [this](const TWindowChange& Change) {
            return Change.Window == SaverWindow && (Change.Kind == TWindowChange::Created ||
                                                    Change.Kind == TWindowChange::Configured);
        });
    ASSERT_NE(Placed, Log.rend());
    EXPECT_EQ(std::vector({Placed->X, Placed->Y, Placed->Width, Placed->Height}),
              std::vector({0, 0, ScreenWidth, ScreenHeight}));
}

// Followed until it has turned at both side edges and at the top or the bottom, across page
// swaps if need be.
TEST_F(SaverCards, DriftsOneSpeedPerTickAndTurnsAtTheEdges) {
    const bool Turned = Follow(
        [this] {
            const TTurns Across = Turns(Track, Axes[0]);
            const TTurns Down = Turns(Track, Axes[1]);
            return Across.AtLow > 0 && Across.AtHigh > 0 && Down.AtLow + Down.AtHigh > 0;
        },
        60s);
    EXPECT_TRUE(Turned) << "followed " << Track.size() << " steps";
    EXPECT_TRUE(FollowsTheRules(Track));
}

TEST_F(SaverCards, PageSwapShowsThePreparedCardOneStepAheadAndKeepsTheOldOne) {
    ASSERT_TRUE(FollowUntilSwap());
    const size_t Swap = Track.size() - 1;
    const size_t ShownAt = Log.size() - 1;
    const unsigned long Old = Track[Swap - 1].Card;
    const unsigned long New = Track[Swap].Card;
    ASSERT_NE(Old, New);
    // The new card's first ticks: long enough for a figure drawn only once shown to appear.
    ASSERT_TRUE(Follow([&] { return Track.size() > Swap + 40; }, 20s));

    // The new card stands where the old one's next tick would have taken it, kept on the screen
    // (a taller card may not fit there), and goes on at that speed.
    for (const TAxis& Axis : Axes)
        EXPECT_TRUE(SpeedsThroughSwap(Track, Swap, Axis).count(SpeedTo(Track, Swap + 1, Axis)))
            << Axis.Name << Around(Track, Swap);

    // The old card went once the new one was there, and was only hidden.
    EXPECT_FALSE(Logged(TWindowChange::Unmapped, Old, 0, ShownAt)) << "hidden before the swap";
    EXPECT_TRUE(Logged(TWindowChange::Unmapped, Old, ShownAt, Log.size())) << "still shown";
    EXPECT_FALSE(Logged(TWindowChange::Destroyed, Old, 0, Log.size())) << "destroyed";
    const std::vector<TTopWindow> Windows = X().TopWindows();
    EXPECT_TRUE(std::any_of(Windows.begin(), Windows.end(), [Old](const TTopWindow& Window) {
        return Window.Id == Old && !Window.Mapped;
    }));

    // The new card was filled while hidden: it came with its figure and kept it.
    ExpectMasterFigureTitle(Track[Swap].Title);
    EXPECT_FALSE(Logged(TWindowChange::Retitled, New, ShownAt, Log.size()))
        << "its figure changed while shown";
    EXPECT_TRUE(ShowsAPicture(New, 10s));

    ExpectShownAboveTheSaver(New);
    EXPECT_EQ(X().FocusedWindow(), SaverWindow) << "a card took the focus";
    EXPECT_TRUE(Saver->Running());
}

// With the card that a page swap showed on screen, the saver still closes on an 11-pixel move
// and not on a 10-pixel one.
class SaverCardsAfterSwap : public SaverCards, public testing::WithParamInterface<TSaverInput> {};

TEST_P(SaverCardsAfterSwap, ClosesOnlyOnUserInput) {
    ASSERT_TRUE(FollowUntilSwap());
    ExpectOutcomeOf(GetParam(), *Saver);
}

INSTANTIATE_TEST_SUITE_P(
    Input, SaverCardsAfterSwap,
    testing::Values(TSaverInput{"MoveElevenDown", {"mousemove", "300", "371"}, true},
                    TSaverInput{"MoveTenOnBothAxes", {"mousemove", "310", "350"}, false}),
    [](const testing::TestParamInfo<TSaverInput>& Info) { return Info.param.Name; });

} // namespace
