#pragma once

#include <QSize>

#include <optional>

// The scale the cards of a run are drawn at, in device pixels per pixel of the card's design,
// for cards drifting in an area of Area device pixels on a display of DevicePixelRatio. It starts
// from the display's ratio; on an area larger than 1920 x 1080 it grows so that the card keeps
// the share of the area it has there (2 on 3840 x 2160); and it shrinks so that LargestCard, the
// largest card of the run at its design size, fits the area with a tenth of its size to spare
// each way, room to move. A scale the player Chosen, in window pixels per design pixel, takes the
// place of the first two steps; it too shrinks to fit.
double CardScale(QSize Area, double DevicePixelRatio, QSize LargestCard,
                 std::optional<double> Chosen = std::nullopt);
