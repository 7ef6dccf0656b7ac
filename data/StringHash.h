#pragma once

#include "data/ObjectBase.h"
#include "data/StringList.h"

#include <cstdint>
#include <memory>
#include <string>

class IStringHash;
using IStringHashPtr = std::shared_ptr<IStringHash>;

// A table from case-sensitive string keys to a record of values. The Get operations never add a
// key; asking for a missing key gives the empty value.
class IStringHash : public IInterface {
public:
    virtual bool GetExists(const std::string& Key) const = 0;
    virtual void SetExists(const std::string& Key, bool Value) = 0;
    virtual std::string GetString(const std::string& Key) const = 0;
    virtual void SetString(const std::string& Key, const std::string& Value) = 0;
    virtual int32_t GetInteger(const std::string& Key) const = 0;
    virtual void SetInteger(const std::string& Key, int32_t Value) = 0;
    virtual TObject* GetObject(const std::string& Key) const = 0;
    // Stores Object; a previously stored object is never freed here.
    virtual void SetObject(const std::string& Key, TObject* Object) = 0;
    virtual std::shared_ptr<IInterface> GetInterface(const std::string& Key) const = 0;
    virtual void SetInterface(const std::string& Key, std::shared_ptr<IInterface> Value) = 0;
    virtual bool GetOwnsObjects() const = 0;
    virtual void SetOwnsObjects(bool Value) = 0;
    // A new list of every key once, in bucket and chain order.
    virtual IStringListPtr GetKeys() const = 0;
    virtual void Clear() = 0;
};

// A new, empty hash.
IStringHashPtr NewStringHash();
