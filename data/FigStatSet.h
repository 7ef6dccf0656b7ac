/*
 * Keeps a set of dial values in one 64-bit word, the value with ordinal n owning bit n, so union,
 * intersection and comparison are single integer operations. Adding and removing go through a
 * range check, which keeps bits 56 to 63 clear. Iteration works on a copy of the word, so changing
 * the set inside a loop does not alter that loop's course.
 */
#pragma once

#include "data/Exceptions.h"
#include "data/FigStats.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>

// A set of TFigStats values, one bit per ordinal; iteration visits the members in rising order.
class TFigStatSet {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TFigStats;
        using difference_type = std::ptrdiff_t;
        using pointer = const TFigStats*;
        using reference = TFigStats;

        // Nothing remaining marks the end position, which a loop reaches once its last bit is
        // dropped.
        constexpr const_iterator() = default;
        constexpr explicit const_iterator(uint64_t Remaining) : FRemaining(Remaining) {}
        constexpr TFigStats operator*() const {
            // The lowest set bit's index is the ordinal: 0b101000 gives 3, then 5. The end
            // position must not be read, as its count of 64 is no ordinal.
            return static_cast<TFigStats>(std::countr_zero(FRemaining));
        }
        constexpr const_iterator& operator++() {
            FRemaining &= FRemaining - 1; // drops the lowest member
            return *this;
        }
        constexpr const_iterator operator++(int) {
            const_iterator Old = *this;
            ++*this;
            return Old;
        }
        constexpr bool operator==(const const_iterator&) const = default;

    private:
        uint64_t FRemaining = 0;
    };

    constexpr TFigStatSet() = default;
    constexpr TFigStatSet(std::initializer_list<TFigStats> Members) {
        for (TFigStats Stat : Members)
            Include(Stat);
    }

    // Every value below Stat.
    static constexpr TFigStatSet Below(TFigStats Stat) {
        TFigStatSet Result;
        // For fsSpeed, ordinal 3, this is 8 - 1 = 7, the bits of ordinals 0 to 2; for fsHits it is
        // 0, the empty set.
        Result.FBits = Bit(Stat) - 1;
        return Result;
    }

    // Every value from First to Last, both included; empty when Last comes before First.
    static constexpr TFigStatSet Range(TFigStats First, TFigStats Last) {
        TFigStatSet Result;
        for (int Ordinal = First; Ordinal <= Last; ++Ordinal)
            Result.Include(static_cast<TFigStats>(Ordinal));
        return Result;
    }

    // A value outside the 56 ordinals raises the list-index error.
    constexpr void Include(TFigStats Stat) { FBits |= Bit(Stat); }
    constexpr void Exclude(TFigStats Stat) { FBits &= ~Bit(Stat); }
    // A value outside the 56 ordinals is simply no member.
    constexpr bool Contains(TFigStats Stat) const {
        // The range test comes first because Bit would throw.
        return IsStat(Stat) && (FBits & Bit(Stat)) != 0;
    }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr int Count() const { return std::popcount(FBits); }

    constexpr TFigStatSet& operator|=(const TFigStatSet& Other) {
        FBits |= Other.FBits;
        return *this;
    }
    constexpr TFigStatSet& operator&=(const TFigStatSet& Other) {
        FBits &= Other.FBits;
        return *this;
    }
    // Left is taken by value, so the caller's set stays unchanged.
    friend constexpr TFigStatSet operator|(TFigStatSet Left, const TFigStatSet& Right) {
        return Left |= Right;
    }
    friend constexpr TFigStatSet operator&(TFigStatSet Left, const TFigStatSet& Right) {
        return Left &= Right;
    }
    constexpr bool operator==(const TFigStatSet&) const = default;

    constexpr const_iterator begin() const { return const_iterator(FBits); }
    constexpr const_iterator end() const { return const_iterator(); }

private:
    static constexpr bool IsStat(int Ordinal) { return Ordinal >= 0 && Ordinal < FigStatCount; }
    static constexpr uint64_t Bit(TFigStats Stat) {
        if (!IsStat(Stat))
            throw EListError(Stat);
        // The one must be 64 bits wide, as ordinals reach 55 and a 32-bit shift that far is
        // undefined.
        return uint64_t{1} << Stat;
    }

    uint64_t FBits = 0;
};
