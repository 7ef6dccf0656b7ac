#pragma once

// Base of every object that a container can hold and free: containers that own their objects
// delete them through this virtual destructor.
class TObject {
public:
    virtual ~TObject() = default;
};

// Base of every reference-counted interface; containers hold them as std::shared_ptr<IInterface>
// and callers cast back to the interface they stored.
class IInterface {
public:
    virtual ~IInterface() = default;
};
