#include "host/PointerThreshold.h"

#include <cstdlib>

namespace {

constexpr int MoveThreshold = 10;

} // namespace

bool MovedBeyondThreshold(QPoint From, QPoint To) {
    return std::abs(To.x() - From.x()) > MoveThreshold ||
           std::abs(To.y() - From.y()) > MoveThreshold;
}
