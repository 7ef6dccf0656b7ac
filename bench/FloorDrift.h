#pragma once

// How the floors move their card: a step every 25 ms, as the saver moves its own.
constexpr int MoveInterval = 25; // ms
constexpr int StepX = 2;
constexpr int StepY = 1;

// One axis of the drift: the next position, the speed turned where the card would leave the
// area.
inline int Drifted(int Position, int& Speed, int Extent, int Limit) {
    const int Next = Position + Speed;
    if (Next < 0 || Next + Extent > Limit) {
        Speed = -Speed;
        return Position + Speed;
    }
    return Next;
}
