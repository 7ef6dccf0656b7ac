/*
 * Tests the string hash through IStringHash and directly as TSafeStringHash, where the bucket and
 * key counts show what the table does. A key's bucket is the sum of its bytes modulo the bucket
 * count, so several tests pick keys by their sums to force them into one chain. KeysOf turns the
 * table into a plain list whose order shows the buckets and chains. The ownership tests store
 * objects that count their destruction and interfaces whose use count tells whether the hash has
 * let go.
 */
#include "data/SafeStringHash.h"

#include "CountedObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TSomeInterface : public IInterface {};

// Keeps the order in which the hash hands out its keys, so callers may compare it exactly. It also
// checks on the way that the key list carries no objects, even for keys that have one.
std::vector<std::string> KeysOf(const IStringHash& Hash) {
    IStringListPtr Keys = Hash.GetKeys();
    std::vector<std::string> Result;
    for (int Index = 0; Index < Keys->GetCount(); ++Index) {
        EXPECT_EQ(Keys->GetObject(Index), nullptr);
        Result.push_back(Keys->GetString(Index));
    }
    return Result;
}

// Reading, and removing a key that is absent, must leave the bucket count at 0; only the first
// stored value allocates the seven buckets. A failed lookup afterwards must not add its key
// either, hence the second count of 1.
TEST(SafeStringHash, ANewHashHasNoTableAndLookupsDoNotMakeOne) {
    TSafeStringHash Hash;
    EXPECT_FALSE(Hash.GetOwnsObjects());
    EXPECT_FALSE(Hash.GetExists("R001"));
    EXPECT_EQ(Hash.GetString("R001"), "");
    EXPECT_EQ(Hash.GetInteger("R001"), 0);
    EXPECT_EQ(Hash.GetObject("R001"), nullptr);
    EXPECT_EQ(Hash.GetInterface("R001"), nullptr);
    Hash.SetExists("R001", false);
    EXPECT_THAT(KeysOf(Hash), IsEmpty());
    EXPECT_EQ(Hash.GetBucketCount(), 0);
    EXPECT_EQ(Hash.GetCount(), 0);

    Hash.SetInteger("R001", 3);
    EXPECT_EQ(Hash.GetBucketCount(), 7);
    EXPECT_EQ(Hash.GetCount(), 1);
    EXPECT_EQ(Hash.GetInteger("R002"), 0);
    EXPECT_FALSE(Hash.GetExists("R002"));
    EXPECT_EQ(Hash.GetCount(), 1);
}

// Object lives on the stack, which works because the hash does not own its objects by default. The
// empty string is an ordinary key with values of its own.
TEST(SafeStringHash, EveryValueOfAKeyIsKeptSeparately) {
    int Destroyed = 0;
    TCountedObject Object(Destroyed);
    auto Interface = std::make_shared<TSomeInterface>();
    IStringHashPtr Hash = NewStringHash();
    Hash->SetString("D101 Chest", "text");
    Hash->SetInteger("D101 Chest", -5);
    Hash->SetObject("D101 Chest", &Object);
    Hash->SetInterface("D101 Chest", Interface);
    Hash->SetInteger("", 9);

    EXPECT_TRUE(Hash->GetExists("D101 Chest"));
    EXPECT_EQ(Hash->GetString("D101 Chest"), "text");
    EXPECT_EQ(Hash->GetInteger("D101 Chest"), -5);
    EXPECT_EQ(Hash->GetObject("D101 Chest"), &Object);
    EXPECT_EQ(Hash->GetInterface("D101 Chest"), Interface);
    EXPECT_EQ(Hash->GetInteger(""), 9);
    EXPECT_EQ(Hash->GetString(""), "");
}

// "ab" and "ba" both sum to 195 and share bucket 6 of 7. "ABC" (198) and the absent "Ab" (163)
// both fall in bucket 2, so that lookup meets a foreign key and must compare the text.
TEST(SafeStringHash, KeysOfOneBucketAndKeysDifferingInCaseStayApart) {
    IStringHashPtr Hash = NewStringHash();
    Hash->SetInteger("ab", 1);
    Hash->SetInteger("ba", 2);
    Hash->SetInteger("abc", 3);
    Hash->SetInteger("ABC", 4);
    EXPECT_EQ(Hash->GetInteger("ab"), 1);
    EXPECT_EQ(Hash->GetInteger("ba"), 2);
    EXPECT_EQ(Hash->GetInteger("abc"), 3);
    EXPECT_EQ(Hash->GetInteger("ABC"), 4);
    EXPECT_FALSE(Hash->GetExists("Ab"));

    // "ba" was added later and heads the chain, so this unlinks the entry behind it; the head must
    // survive.
    Hash->SetExists("ab", false);
    EXPECT_FALSE(Hash->GetExists("ab"));
    EXPECT_EQ(Hash->GetInteger("ba"), 2);
}

TEST(SafeStringHash, SetExistsAddsWithEmptyValuesAndRemoves) {
    TSafeStringHash Hash;
    Hash.SetExists("S4HD", true);
    EXPECT_TRUE(Hash.GetExists("S4HD"));
    EXPECT_EQ(Hash.GetInteger("S4HD"), 0);

    // SetExists with true on a key that is already there must neither reset its 8 nor count it
    // twice.
    Hash.SetInteger("S4HD", 8);
    Hash.SetExists("S4HD", true);
    EXPECT_EQ(Hash.GetInteger("S4HD"), 8);
    EXPECT_EQ(Hash.GetCount(), 1);

    Hash.SetExists("missing", false);
    EXPECT_EQ(Hash.GetCount(), 1);
    Hash.SetExists("S4HD", false);
    EXPECT_FALSE(Hash.GetExists("S4HD"));
    EXPECT_EQ(Hash.GetInteger("S4HD"), 0);
    EXPECT_EQ(Hash.GetCount(), 0);
    EXPECT_EQ(Hash.GetBucketCount(), 7); // the table never shrinks
}

TEST(SafeStringHash, RemovingAKeyReleasesItsValuesAndFreesOnlyOwnedObjects) {
    for (bool Owns : {false, true}) {
        SCOPED_TRACE(Owns ? "owning" : "not owning");
        int Destroyed = 0;
        auto* Object = new TCountedObject(Destroyed);
        auto Interface = std::make_shared<TSomeInterface>();
        IStringHashPtr Hash = NewStringHash();
        Hash->SetOwnsObjects(Owns);
        Hash->SetObject("R001", Object);
        Hash->SetInterface("R001", Interface);
        Hash->SetExists("R001", false);
        // A count of 1 means that only the test's own pointer is left: the interface is released
        // whether or not the hash owns its objects.
        EXPECT_EQ(Interface.use_count(), 1);
        EXPECT_EQ(Destroyed, Owns ? 1 : 0);
        if (!Owns)
            delete Object;
    }
}

// Replacing differs from removing: even an owning hash only forgets the old pointer, so the caller
// stays responsible for it. Old is on the stack, and the null stored last keeps the hash from
// freeing it on release.
TEST(SafeStringHash, SetObjectNeverFreesTheObjectItReplaces) {
    int Destroyed = 0;
    TCountedObject Old(Destroyed);
    IStringHashPtr Hash = NewStringHash();
    Hash->SetOwnsObjects(true);
    Hash->SetObject("R001", &Old);
    Hash->SetObject("R001", nullptr);
    EXPECT_EQ(Destroyed, 0);
}

TEST(SafeStringHash, ClearAndReleaseFreeOwnedObjectsAndInterfaces) {
    int Destroyed = 0;
    auto Interface = std::make_shared<TSomeInterface>();
    auto Hash = std::make_shared<TSafeStringHash>();
    Hash->SetOwnsObjects(true);
    // Thirty keys make the table grow at keys 6, 12 and 24, so the objects and interfaces have
    // also been through the moves to larger tables before Clear releases them.
    for (int Index = 0; Index < 30; ++Index) {
        Hash->SetObject("V" + std::to_string(Index), new TCountedObject(Destroyed));
        Hash->SetInterface("V" + std::to_string(Index), Interface);
    }
    Hash->Clear();
    EXPECT_EQ(Destroyed, 30);
    EXPECT_EQ(Interface.use_count(), 1);
    EXPECT_EQ(Hash->GetBucketCount(), 0);
    EXPECT_EQ(Hash->GetCount(), 0);
    EXPECT_THAT(KeysOf(*Hash), IsEmpty());

    Hash->SetInteger("R001", 1);
    EXPECT_EQ(Hash->GetBucketCount(), 7);
    // Clear leaves the ownership switch on: this object is freed with the hash and takes the
    // counter from 30 to 31.
    Hash->SetObject("R002", new TCountedObject(Destroyed));
    Hash.reset();
    EXPECT_EQ(Destroyed, 31);
}

// The table grows when it would be more than three quarters full.
TEST(SafeStringHash, GrowsAtTheSixthTwelfthTwentyFourthAndFortyEighthKey) {
    TSafeStringHash Hash;
    int32_t Expected = 0;
    for (int Key = 1; Key <= 100; ++Key) {
        // Growth doubles the table and adds one: 7, 15, 31, 63, 127, 255. Three quarters of 7 is
        // 5.25, so the sixth key is the first that no longer fits; for 15 it is 11.25 and the
        // twelfth key.
        if (Key == 1)
            Expected = 7;
        else if (Key == 6 || Key == 12 || Key == 24 || Key == 48 || Key == 96)
            Expected = Expected * 2 + 1;
        Hash.SetExists("R" + std::to_string(Key), true);
        EXPECT_EQ(Hash.GetBucketCount(), Expected) << "after key " << Key;
        EXPECT_EQ(Hash.GetCount(), Key);
    }
    for (int Key = 1; Key <= 100; ++Key)
        EXPECT_TRUE(Hash.GetExists("R" + std::to_string(Key))) << Key;
}

// Byte sums: "a" 97, "b" 98, "c" 99, "h" 104, "ab" and "ba" 195. Seven buckets put "b" in bucket 0
// and the rest in bucket 6, newest first; fifteen buckets, after the sixth key, take the old
// chains from their heads, so "ba" goes in before "ab" and ends up behind it.
TEST(SafeStringHash, KeysComeInBucketAndChainOrder) {
    TSafeStringHash Hash;
    for (const char* Key : {"a", "b", "h", "ab", "ba"})
        Hash.SetExists(Key, true);
    EXPECT_EQ(Hash.GetBucketCount(), 7);
    EXPECT_THAT(KeysOf(Hash), ElementsAre("b", "ba", "ab", "h", "a"));

    Hash.SetExists("c", true);
    EXPECT_EQ(Hash.GetBucketCount(), 15);
    EXPECT_THAT(KeysOf(Hash), ElementsAre("ab", "ba", "a", "b", "c", "h"));

    // A key added again goes to the head of its chain. "ab" was already there, so the order stays
    // the same; "ba" then moves from behind it to the front.
    Hash.SetExists("ab", false);
    Hash.SetExists("ab", true);
    EXPECT_THAT(KeysOf(Hash), ElementsAre("ab", "ba", "a", "b", "c", "h"));
    Hash.SetExists("ba", false);
    Hash.SetExists("ba", true);
    EXPECT_THAT(KeysOf(Hash), ElementsAre("ba", "ab", "a", "b", "c", "h"));
}

// Figure numbers share few byte sums, so two thousand of them make long chains; every key must be
// found, or not, after the table grew, after removals from the middle of chains and after Clear.
TEST(SafeStringHash, LongChainsFindEveryKeyThroughGrowthRemovalAndClear) {
    TSafeStringHash Hash;
    // The numbers run from R1000 to R2999. Their digit sums lie between 1 and 29, so the 2000 keys
    // have just 29 different byte sums and fill at most 29 chains, however large the table is.
    auto NumberOf = [](int Index) { return "R" + std::to_string(1000 + Index); };
    constexpr int KeyCount = 2000;
    for (int Index = 0; Index < KeyCount; ++Index)
        Hash.SetInteger(NumberOf(Index), Index);
    for (int Index = 0; Index < KeyCount; Index += 3)
        Hash.SetExists(NumberOf(Index), false);

    std::vector<std::string> Kept;
    for (int Index = 0; Index < KeyCount; ++Index) {
        const bool Removed = Index % 3 == 0;
        EXPECT_EQ(Hash.GetExists(NumberOf(Index)), !Removed) << NumberOf(Index);
        EXPECT_EQ(Hash.GetInteger(NumberOf(Index)), Removed ? 0 : Index) << NumberOf(Index);
        if (!Removed)
            Kept.push_back(NumberOf(Index));
    }
    EXPECT_EQ(Hash.GetCount(), static_cast<int32_t>(Kept.size()));
    EXPECT_THAT(KeysOf(Hash), testing::UnorderedElementsAreArray(Kept));

    // A removed key that returns starts empty: it reads 0, not the 3 it held before.
    Hash.SetExists(NumberOf(3), true);
    EXPECT_EQ(Hash.GetInteger(NumberOf(3)), 0);
    Hash.Clear();
    EXPECT_FALSE(Hash.GetExists(NumberOf(1)));
    Hash.SetInteger(NumberOf(1), 7);
    EXPECT_EQ(Hash.GetInteger(NumberOf(1)), 7);
    EXPECT_THAT(KeysOf(Hash), ElementsAre(NumberOf(1)));
}

// Keys made of high bytes must not give negative buckets.
TEST(SafeStringHash, HighBytesCountAsUnsigned) {
    TSafeStringHash Hash;
    // Read as signed bytes these would add up to -1 - 2 - 128 = -131, and -131 % 7 is -5 in C++,
    // which is no valid bucket.
    const std::string High = "\xFF\xFE\x80";
    const std::string Low = "\x7F";
    Hash.SetInteger(High, 1);
    Hash.SetInteger(Low, 2);
    EXPECT_EQ(Hash.GetInteger(High), 1);
    EXPECT_EQ(Hash.GetInteger(Low), 2);
    // 255 + 254 + 128 = 637 = 7 * 91 lands in bucket 0, 127 in bucket 1
    EXPECT_THAT(KeysOf(Hash), ElementsAre(High, Low));
}

} // namespace
