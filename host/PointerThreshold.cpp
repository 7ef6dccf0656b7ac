/*
 * Measures each position against one fixed start, so small moves one way add up: 10 pixels stay,
 * 11 count.
 */
#include "host/PointerThreshold.h"

#include <cstdlib>

namespace {

constexpr int MoveThreshold = 10;

} // namespace

bool TPointerThreshold::MovedBeyond(QPoint To) {
    if (!FFrom) {
        FFrom = To;
        return false;
    }
    return std::abs(To.x() - FFrom->x()) > MoveThreshold ||
           std::abs(To.y() - FFrom->y()) > MoveThreshold;
}
