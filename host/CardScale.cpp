#include "host/CardScale.h"

#include <algorithm>

namespace {

// The screen the card was designed for: its share of this one is kept on larger screens.
constexpr QSizeF DesignScreen(1920, 1080);
// The area holds the largest card and a tenth of it besides.
constexpr double RoomToMove = 1.1;

double ShareKept(QSizeF Area) {
    return std::min(Area.width() / DesignScreen.width(), Area.height() / DesignScreen.height());
}

double LargestThatFits(QSizeF Area, QSizeF Card) {
    const QSizeF Needed = Card * RoomToMove;
    return std::min(Area.width() / Needed.width(), Area.height() / Needed.height());
}

} // namespace

double CardScale(QSize Area, double DevicePixelRatio, QSize LargestCard,
                 std::optional<double> Chosen) {
    const double Wanted = Chosen ? *Chosen * DevicePixelRatio : DevicePixelRatio;
    // A window not yet given a size says nothing about the area.
    if (Area.isEmpty() || LargestCard.isEmpty())
        return Wanted;
    const double Grown = Chosen ? Wanted : std::max(Wanted, ShareKept(Area));
    return std::min(Grown, LargestThatFits(Area, LargestCard));
}
