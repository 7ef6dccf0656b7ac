#include "host/SaverMotion.h"

#include "data/Random.h"

int StartSpeed() {
    int Speed = 0;
    while (Speed == 0)
        Speed = RandomBetween(-3, 3);
    return Speed;
}

int BounceSpeed(int Low, int High, int Limit, int Speed) {
    if (Low < 0 && Speed < 0)
        return RandomBetween(1, 3);
    if (High > Limit && Speed > 0)
        return RandomBetween(-3, -1);
    return Speed;
}
