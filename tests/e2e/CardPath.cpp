#include "CardPath.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

using namespace std::chrono_literals;

namespace {

// A card at a bounce stands at most a step beyond the edge: three pixels a tick at its design
// width or below, six at up to twice that width.
constexpr int DesignWidth = 506;

int BounceStep(const TCardSighting& Card) {
    return Card.Width > DesignWidth ? 6 : 3;
}
// A card crosses a small window more slowly, at its smaller scale: a quarter of the window's
// width and height will do there.
int LeastTravel(int Width, int Height) {
    return std::min(300, (Width + Height) / 4);
}
constexpr int StillDistance = 6;
constexpr auto StillTime = 2s;

int Distance(const TCardSighting& From, const TCardSighting& To) {
    return std::abs(To.X - From.X) + std::abs(To.Y - From.Y);
}

bool Inside(const TCardSighting& Card, int Width, int Height) {
    const int Step = BounceStep(Card);
    return Card.X >= -Step && Card.Y >= -Step && Card.X + Card.Width <= Width + Step &&
           Card.Y + Card.Height <= Height + Step;
}

// Whether the card moved away from where it stood at From within the time that follows; true
// when the path ends before that time is over.
bool MovesOnFrom(const std::vector<TCardSighting>& Path, size_t From) {
    if (Path.back().At - Path[From].At < StillTime)
        return true;
    for (size_t Later = From + 1; Later < Path.size(); ++Later) {
        if (Path[Later].At - Path[From].At > StillTime)
            return false;
        if (Distance(Path[From], Path[Later]) > StillDistance)
            return true;
    }
    return false;
}

} // namespace

void PrintTo(const TCardSighting& Sighting, std::ostream* Out) {
    *Out << Sighting.Width << 'x' << Sighting.Height << '+' << Sighting.X << '+' << Sighting.Y
         << " at " << Sighting.At.count() << " ms";
}

std::vector<TCardSighting> FollowCard(const std::function<std::optional<TCardSighting>()>& Where,
                                      std::chrono::milliseconds Duration) {
    const auto Start = std::chrono::steady_clock::now();
    std::vector<TCardSighting> Path;
    for (auto Elapsed = 0ms; Elapsed < Duration;
         Elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now() - Start)) {
        if (std::optional<TCardSighting> Card = Where()) {
            Card->At = Elapsed;
            Path.push_back(*Card);
        }
        std::this_thread::sleep_for(50ms);
    }
    return Path;
}

testing::AssertionResult DriftsInside(const std::vector<TCardSighting>& Path, int Width,
                                      int Height) {
    if (Path.size() < 2)
        return testing::AssertionFailure() << "the card was seen " << Path.size() << " times";
    int Travel = 0;
    for (size_t Index = 0; Index < Path.size(); ++Index) {
        if (!Inside(Path[Index], Width, Height))
            return testing::AssertionFailure()
                   << "the card stands outside the " << Width << 'x' << Height
                   << " area: " << testing::PrintToString(Path[Index]);
        if (!MovesOnFrom(Path, Index))
            return testing::AssertionFailure()
                   << "the card stays near " << testing::PrintToString(Path[Index]);
        if (Index > 0)
            Travel += Distance(Path[Index - 1], Path[Index]);
    }
    if (Travel < LeastTravel(Width, Height))
        return testing::AssertionFailure() << "the card travelled only " << Travel << " px, from "
                                           << testing::PrintToString(Path.front()) << " to "
                                           << testing::PrintToString(Path.back());
    return testing::AssertionSuccess() << "travelled " << Travel << " px";
}

std::vector<TTopWindow> CardsShownFor(const std::function<std::optional<TTopWindow>()>& Shown,
                                      std::chrono::milliseconds Duration) {
    std::vector<TTopWindow> Cards;
    const auto End = std::chrono::steady_clock::now() + Duration;
    while (std::chrono::steady_clock::now() < End) {
        const std::optional<TTopWindow> Card = Shown();
        if (Card && (Cards.empty() || Cards.back().Id != Card->Id))
            Cards.push_back(*Card);
        std::this_thread::sleep_for(100ms);
    }
    return Cards;
}
