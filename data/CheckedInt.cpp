/*
 * Compares in 64 bits before narrowing, so 2147483647 passes and 2147483648 raises the error.
 */
#include "data/CheckedInt.h"

#include "data/Exceptions.h"

#include <limits>

int32_t CheckedInt(int64_t Value, const std::string& What) {
    if (Value < std::numeric_limits<int32_t>::min() || Value > std::numeric_limits<int32_t>::max())
        throw Exception("Integer overflow: " + What);
    return static_cast<int32_t>(Value);
}
