#pragma once

#include "data/ObjectBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

// The box in which a string list keeps a typed value attached to an entry. A box carries the one
// value it was made with (the other two fields stay empty) and always belongs to its list.
class TStringListValue : public TObject {
public:
    explicit TStringListValue(int32_t Value) : IntValue(Value) {}
    explicit TStringListValue(std::string Value) : StrValue(std::move(Value)) {}
    explicit TStringListValue(std::shared_ptr<IInterface> Value) : IntfValue(std::move(Value)) {}

    int32_t IntValue = 0;
    std::string StrValue;
    std::shared_ptr<IInterface> IntfValue;
};
