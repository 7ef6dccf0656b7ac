#pragma once

#include <QPoint>

// Whether the pointer, at From when the saver started, has moved far enough to To for a user to
// have moved it: more than ten pixels on an axis. Less is a shaking desk.
bool MovedBeyondThreshold(QPoint From, QPoint To);
