/*
 * Draws integers from one shared Mersenne Twister. Seeding restarts its sequence and a draw
 * advances it, so a result depends on the seed and on the draws made since.
 */
#include "data/Random.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace {

std::mt19937& Generator() {
    // Built on first use with the library's fixed default seed, so without a seeding call each run
    // draws the same sequence.
    static std::mt19937 Instance;
    return Instance;
}

} // namespace

void Randomize() {
    const auto Now = std::chrono::system_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits of the microsecond count, so seeds repeat after 2^32
    // microseconds, about 71.6 minutes.
    SetRandSeed(
        static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(Now).count()));
}

void SetRandSeed(uint32_t Seed) {
    Generator().seed(Seed);
}

int32_t RandomBetween(int32_t A, int32_t B) {
    const int64_t Low = std::min(A, B);
    const int64_t High = std::max(A, B);
    // An empty range returns without a draw and leaves the sequence where it was; past this point
    // High - 1 would lie below Low, which the distribution does not allow.
    if (Low == High)
        return A;
    // The distribution includes both its bounds, hence High - 1: RandomBetween(5, 2) gives Low 2
    // and High 5 and draws 2, 3 or 4. The standard does not fix how it maps generator output, so
    // another library may give other numbers for the same seed.
    std::uniform_int_distribution<int64_t> Distribution(Low, High - 1);
    return static_cast<int32_t>(Distribution(Generator()));
}
