/*
 * Checks RandomBetween with seeds set by SetRandSeed: the lower bound can come up and the upper
 * cannot, whichever is passed first, equal bounds return that bound, and reseeding with one value
 * restarts the sequence.
 */
#include "data/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(RandomBetween, DrawsFromLowUpToButNotIncludingHighInEitherOrder) {
    SetRandSeed(1);
    std::set<int32_t> Seen;
    for (int I = 0; I < 2000; ++I) {
        Seen.insert(RandomBetween(-3, 4));
        Seen.insert(RandomBetween(4, -3));
    }
    EXPECT_EQ(Seen, (std::set<int32_t>{-3, -2, -1, 0, 1, 2, 3}));
}

TEST(RandomBetween, EmptyRangeGivesItsBound) {
    EXPECT_EQ(RandomBetween(5, 5), 5);
}

TEST(RandomBetween, SameSeedGivesSameSequence) {
    SetRandSeed(77);
    const int32_t First = RandomBetween(0, 1000000);
    SetRandSeed(77);
    EXPECT_EQ(RandomBetween(0, 1000000), First);
}

} // namespace
