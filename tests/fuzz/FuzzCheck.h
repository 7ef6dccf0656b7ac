#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

// A property of a fuzz target that does not hold: says which and aborts, so that libFuzzer keeps
// the input as a crash.
inline void FuzzCheck(bool Holds, std::string_view Property) {
    if (Holds)
        return;
    std::fprintf(stderr, "Property violated: %.*s\n", static_cast<int>(Property.size()),
                 Property.data());
    std::abort();
}
