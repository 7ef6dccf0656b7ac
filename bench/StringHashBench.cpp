#include "data/StringHash.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Figure numbers as the lists hold them: an expansion letter and three digits (more once the
// letters have used up a thousand), some with a sculpt suffix ("S4HD") or a variant suffix
// ("D101 Chest", " L4", " Lite"); every fifth is a variant of the figure before it.
std::vector<std::string> FigureNumbers(int KeyCount) {
    const std::array<const char*, 6> Expansions = {"R", "D", "S", "V", "M", "E"};
    const std::array<const char*, 7> Suffixes = {" L4",    " Lite", " Mature", " Young",
                                                 " Chest", " Trap", "HD"};
    std::vector<std::string> Numbers;
    Numbers.reserve(KeyCount);
    for (int Index = 0; static_cast<int>(Numbers.size()) < KeyCount; ++Index) {
        char Base[16];
        std::snprintf(Base, sizeof Base, "%s%03d", Expansions[Index % Expansions.size()],
                      1 + Index / static_cast<int>(Expansions.size()));
        Numbers.emplace_back(Base);
        if (Index % 4 == 3)
            Numbers.push_back(Base + std::string(Suffixes[Index % Suffixes.size()]));
    }
    Numbers.resize(KeyCount);
    return Numbers;
}

void BM_StringHashSetInteger(benchmark::State& State) {
    const int KeyCount = static_cast<int>(State.range(0));
    const std::vector<std::string> Keys = FigureNumbers(KeyCount);
    for (auto _ : State) {
        IStringHashPtr Hash = NewStringHash();
        for (int Index = 0; Index < KeyCount; ++Index)
            Hash->SetInteger(Keys[Index], Index);
        benchmark::DoNotOptimize(Hash);
    }
    State.SetItemsProcessed(State.iterations() * KeyCount);
}
BENCHMARK(BM_StringHashSetInteger)->Arg(5000)->Arg(80000)->Arg(200000);

void BM_StringHashGetInteger(benchmark::State& State) {
    const int KeyCount = static_cast<int>(State.range(0));
    const std::vector<std::string> Keys = FigureNumbers(KeyCount);
    IStringHashPtr Hash = NewStringHash();
    for (int Index = 0; Index < KeyCount; ++Index)
        Hash->SetInteger(Keys[Index], Index);
    for (auto _ : State) {
        int64_t Sum = 0;
        for (const std::string& Key : Keys)
            Sum += Hash->GetInteger(Key);
        benchmark::DoNotOptimize(Sum);
    }
    State.SetItemsProcessed(State.iterations() * KeyCount);
}
BENCHMARK(BM_StringHashGetInteger)->Arg(5000)->Arg(80000)->Arg(200000);

void BM_StringHashGetMissing(benchmark::State& State) {
    const int KeyCount = static_cast<int>(State.range(0));
    const std::vector<std::string> Keys = FigureNumbers(KeyCount);
    IStringHashPtr Hash = NewStringHash();
    for (const std::string& Key : Keys)
        Hash->SetExists(Key, true);
    // No expansion uses "Q", but its numbers sum to the same buckets as the stored ones.
    std::vector<std::string> Missing = Keys;
    for (std::string& Key : Missing)
        Key.front() = 'Q';
    for (auto _ : State) {
        int Found = 0;
        for (const std::string& Key : Missing)
            Found += Hash->GetExists(Key);
        benchmark::DoNotOptimize(Found);
    }
    State.SetItemsProcessed(State.iterations() * KeyCount);
}
BENCHMARK(BM_StringHashGetMissing)->Arg(5000)->Arg(80000)->Arg(200000);

} // namespace
