#pragma once

#include <chrono>
#include <optional>

// How the saver's cards drift and swap. The defaults are the saver's own; a player may choose
// others for the saver as a display mode.
struct TDriftPace {
    // Between two steps of the card.
    std::chrono::milliseconds MoveInterval{25};
    // How long a card stays before the next one takes its place.
    std::chrono::milliseconds PageInterval{10000};
    // Times the drift's own steps (1 to 3 pixels of the card's design).
    double Speed = 1;
    // Window pixels per pixel of the card's design, at most what the area holds; none: chosen
    // by the area.
    std::optional<double> Scale;
};
