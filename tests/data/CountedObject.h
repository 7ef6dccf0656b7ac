#pragma once

#include "data/ObjectBase.h"

// An attachable object that counts its destructions, so tests can tell who freed what.
class TCountedObject : public TObject {
public:
    explicit TCountedObject(int& Destroyed) : FDestroyed(Destroyed) {}
    ~TCountedObject() override { ++FDestroyed; }

private:
    int& FDestroyed;
};
