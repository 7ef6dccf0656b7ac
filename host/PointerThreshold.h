#pragma once

#include <QPoint>

#include <optional>

// Tells a user's move of the pointer from a shaking desk: more than ten pixels on an axis from
// where the pointer stood when the saver started or, where the saver cannot ask for that, where
// it was first seen.
class TPointerThreshold {
public:
    // From: where the pointer stands now, when the saver can learn it.
    explicit TPointerThreshold(std::optional<QPoint> From = std::nullopt) : FFrom(From) {}

    // The pointer is at To now: whether it moved beyond the threshold.
    bool MovedBeyond(QPoint To);

private:
    std::optional<QPoint> FFrom;
};
