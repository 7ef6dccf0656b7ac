#pragma once

#include <QImage>
#include <QRect>

#include <optional>

// What a screenshot of the saver shows: black, with the card somewhere on it.

// The smallest rectangle that holds every pixel of Shot that is not black.
QRect NotBlack(const QImage& Shot);
// Where the card stands on the saver's black; none on a screen without black (the compositor's
// own background, before the saver covers it) or all black.
std::optional<QRect> CardIn(const QImage& Shot);
bool AllBlack(const QImage& Shot);
