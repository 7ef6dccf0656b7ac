#pragma once

#include <cstdint>
#include <string>

// Value as a 32-bit integer; raises "Integer overflow: What" when it does not fit, so a sum or a
// product computed wide never wraps silently.
int32_t CheckedInt(int64_t Value, const std::string& What);
