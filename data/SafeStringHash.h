#pragma once

#include "data/StringHash.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// One key of a TSafeStringHash with its values, linked into its bucket's chain.
struct THashPair {
    std::string Key;
    std::string StrValue;
    TObject* ObjValue = nullptr;
    int32_t IntValue = 0;
    std::shared_ptr<IInterface> IntfValue;
    std::unique_ptr<THashPair> Next;
};

using THashPairs = std::vector<std::unique_ptr<THashPair>>;

// The string hash behind IStringHash: chained buckets under a byte-sum hash. The table appears
// with the first key and doubles (plus one) whenever it would be more than three quarters full;
// new pairs go to the head of their chain, which fixes the order of GetKeys.
//
// Figure numbers have few distinct byte sums, so with many keys the chains grow long; an index
// from key to pair, kept in step with the chains, finds a key without walking its chain.
class TSafeStringHash : public IStringHash {
public:
    TSafeStringHash() = default;
    ~TSafeStringHash() override;
    TSafeStringHash(const TSafeStringHash&) = delete;
    TSafeStringHash& operator=(const TSafeStringHash&) = delete;

    bool GetExists(const std::string& Key) const override;
    void SetExists(const std::string& Key, bool Value) override;
    std::string GetString(const std::string& Key) const override;
    void SetString(const std::string& Key, const std::string& Value) override;
    int32_t GetInteger(const std::string& Key) const override;
    void SetInteger(const std::string& Key, int32_t Value) override;
    TObject* GetObject(const std::string& Key) const override;
    void SetObject(const std::string& Key, TObject* Object) override;
    std::shared_ptr<IInterface> GetInterface(const std::string& Key) const override;
    void SetInterface(const std::string& Key, std::shared_ptr<IInterface> Value) override;
    bool GetOwnsObjects() const override;
    void SetOwnsObjects(bool Value) override;
    IStringListPtr GetKeys() const override;
    void Clear() override;

    // 0 while no key was ever added (or after Clear), then 7, 15, 31, ...
    int32_t GetBucketCount() const { return FBucketCount; }
    int32_t GetCount() const { return FCount; }

private:
    int32_t BucketOf(const std::string& Key) const;
    THashPair* Find(const std::string& Key) const;
    THashPair& FindOrAdd(const std::string& Key);
    void Grow();
    void FreeValues(THashPair& Pair) const;

    THashPairs FBuckets;
    // Every pair under its Key; a pair never moves and its Key never changes, so the views stay
    // valid until the pair is freed, when its entry goes first.
    std::unordered_map<std::string_view, THashPair*> FIndex;
    int32_t FBucketCount = 0;
    int32_t FCount = 0;
    bool FOwnsObjects = false;
};
