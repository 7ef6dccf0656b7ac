#pragma once

#include "TestDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

// Where the shown card stood at one moment, relative to the area it drifts in.
struct TCardSighting {
    std::chrono::milliseconds At{0};
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

void PrintTo(const TCardSighting& Sighting, std::ostream* Out);

// Looks where the card is every 50 ms for Duration. Where gives the shown card's place, or
// nothing while none is shown.
std::vector<TCardSighting> FollowCard(const std::function<std::optional<TCardSighting>()>& Where,
                                      std::chrono::milliseconds Duration);

// Whether the card drifted as a player expects in an area of Width x Height: it travelled
// hundreds of pixels (a quarter of the width and height of a small area), never stayed within a few
// pixels of one spot for two seconds, and stood inside the area all the time but for the step a
// bounce takes beyond an edge.
testing::AssertionResult DriftsInside(const std::vector<TCardSighting>& Path, int Width,
                                      int Height);

// The cards that came on top one after the other, looked for every 100 ms for Duration; Shown
// gives the card on top, or nothing while none is shown.
std::vector<TTopWindow> CardsShownFor(const std::function<std::optional<TTopWindow>()>& Shown,
                                      std::chrono::milliseconds Duration);
