#pragma once

// The rules by which the saver's card drifts: speeds in pixels per move tick, one axis at a time.

// A starting speed: drawn from -3 to 2 until it is not 0, so one of -3, -2, -1, 1, 2.
int StartSpeed();

// The speed after a move tick on one axis. Low and High are the card's leading and trailing
// edges at its new position (left and right, or top and bottom), Limit the screen's extent.
// A card past the low edge while moving towards it turns at 1 or 2; one past the high edge while
// moving towards it turns at -3 or -2; any other card keeps its speed.
int BounceSpeed(int Low, int High, int Limit, int Speed);
