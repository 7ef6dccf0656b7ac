#include "platform/system/ImagePages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Data of the test's own executable: read-only, and written while the test runs.
const char ReadOnly[] = "read-only data of the executable";
// Initialised, so that it lies in the data the executable file holds rather than in zeroed memory.
char Written[4096] = {1};

// The read-only data reads the same once its pages are let go; what the program wrote stays,
// however far the range reaches beyond the read-only data, and so does what it allocated.
TEST(ImagePages, LetGoOfReadOnlyDataAlone) {
    std::fill(std::begin(Written), std::end(Written), 'w');
    ASSERT_LT(static_cast<const void*>(ReadOnly), static_cast<const void*>(Written))
        << "the executable's writable data follows its read-only data";
    LetImagePagesGo(ReadOnly, static_cast<std::size_t>(std::end(Written) - ReadOnly));
    EXPECT_STREQ(ReadOnly, "read-only data of the executable");
    EXPECT_EQ(std::string(std::begin(Written), std::end(Written)), std::string(4096, 'w'));

    LetImagePagesGo(Written, sizeof(Written));
    EXPECT_EQ(std::string(std::begin(Written), std::end(Written)), std::string(4096, 'w'));

    std::string Allocated(1 << 20, 'a');
    LetImagePagesGo(Allocated.data(), Allocated.size());
    EXPECT_EQ(Allocated, std::string(1 << 20, 'a'));
}

} // namespace
