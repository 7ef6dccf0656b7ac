#include "data/SafeStringHash.h"

#include <utility>

namespace {

// The sum of the key's bytes taken as unsigned values. Summed without sign so that no key, however
// long, can make the bucket index negative.
uint32_t ByteSum(const std::string& Key) {
    uint32_t Sum = 0;
    for (char C : Key)
        Sum += static_cast<unsigned char>(C);
    return Sum;
}

} // namespace

IStringHashPtr NewStringHash() {
    return std::make_shared<TSafeStringHash>();
}

TSafeStringHash::~TSafeStringHash() {
    Clear();
}

int32_t TSafeStringHash::BucketOf(const std::string& Key) const {
    return static_cast<int32_t>(ByteSum(Key) % static_cast<uint32_t>(FBucketCount));
}

THashPair* TSafeStringHash::Find(const std::string& Key) const {
    const auto Found = FIndex.find(Key);
    return Found == FIndex.end() ? nullptr : Found->second;
}

THashPair& TSafeStringHash::FindOrAdd(const std::string& Key) {
    if (THashPair* Pair = Find(Key))
        return *Pair;
    auto Pair = std::make_unique<THashPair>();
    Pair->Key = Key;
    if (FCount + 1 > FBucketCount * 3 / 4)
        Grow();
    FIndex.emplace(Pair->Key, Pair.get());
    ++FCount;
    std::unique_ptr<THashPair>& Head = FBuckets[BucketOf(Key)];
    Pair->Next = std::move(Head);
    Head = std::move(Pair);
    return *Head;
}

// Old buckets from the first, each chain from its head; every pair goes to the head of its new
// chain.
void TSafeStringHash::Grow() {
    const int32_t NewBucketCount = FBucketCount == 0 ? 7 : FBucketCount * 2 + 1;
    THashPairs OldBuckets = std::exchange(FBuckets, THashPairs(NewBucketCount));
    FBucketCount = NewBucketCount;
    for (std::unique_ptr<THashPair>& OldHead : OldBuckets) {
        while (OldHead) {
            std::unique_ptr<THashPair> Pair = std::exchange(OldHead, std::move(OldHead->Next));
            std::unique_ptr<THashPair>& Head = FBuckets[BucketOf(Pair->Key)];
            Pair->Next = std::move(Head);
            Head = std::move(Pair);
        }
    }
}

void TSafeStringHash::FreeValues(THashPair& Pair) const {
    Pair.IntfValue.reset();
    if (FOwnsObjects) {
        delete Pair.ObjValue;
        Pair.ObjValue = nullptr;
    }
}

bool TSafeStringHash::GetExists(const std::string& Key) const {
    return Find(Key) != nullptr;
}

void TSafeStringHash::SetExists(const std::string& Key, bool Value) {
    if (Value) {
        FindOrAdd(Key);
        return;
    }
    const THashPair* Stored = Find(Key);
    if (!Stored)
        return;
    // The chain is singly linked: the link that holds the pair is found by walking to it.
    std::unique_ptr<THashPair>* Link = &FBuckets[BucketOf(Key)];
    while (Link->get() != Stored)
        Link = &(*Link)->Next;
    FIndex.erase(Stored->Key);
    std::unique_ptr<THashPair> Pair = std::exchange(*Link, std::move((*Link)->Next));
    --FCount;
    FreeValues(*Pair);
}

std::string TSafeStringHash::GetString(const std::string& Key) const {
    const THashPair* Pair = Find(Key);
    return Pair ? Pair->StrValue : std::string();
}

void TSafeStringHash::SetString(const std::string& Key, const std::string& Value) {
    FindOrAdd(Key).StrValue = Value;
}

int32_t TSafeStringHash::GetInteger(const std::string& Key) const {
    const THashPair* Pair = Find(Key);
    return Pair ? Pair->IntValue : 0;
}

void TSafeStringHash::SetInteger(const std::string& Key, int32_t Value) {
    FindOrAdd(Key).IntValue = Value;
}

TObject* TSafeStringHash::GetObject(const std::string& Key) const {
    const THashPair* Pair = Find(Key);
    return Pair ? Pair->ObjValue : nullptr;
}

void TSafeStringHash::SetObject(const std::string& Key, TObject* Object) {
    FindOrAdd(Key).ObjValue = Object;
}

std::shared_ptr<IInterface> TSafeStringHash::GetInterface(const std::string& Key) const {
    const THashPair* Pair = Find(Key);
    return Pair ? Pair->IntfValue : nullptr;
}

void TSafeStringHash::SetInterface(const std::string& Key, std::shared_ptr<IInterface> Value) {
    FindOrAdd(Key).IntfValue = std::move(Value);
}

bool TSafeStringHash::GetOwnsObjects() const {
    return FOwnsObjects;
}

void TSafeStringHash::SetOwnsObjects(bool Value) {
    FOwnsObjects = Value;
}

IStringListPtr TSafeStringHash::GetKeys() const {
    IStringListPtr Keys = NewStringList();
    for (const std::unique_ptr<THashPair>& Head : FBuckets) {
        for (const THashPair* Pair = Head.get(); Pair; Pair = Pair->Next.get())
            Keys->Add(Pair->Key);
    }
    return Keys;
}

// Pairs are freed one by one from each chain's head, never through the chain's own links, so a
// long chain cannot deepen the stack. The index goes first, so that it never names a freed pair.
void TSafeStringHash::Clear() {
    FIndex.clear();
    for (std::unique_ptr<THashPair>& Head : FBuckets) {
        while (Head) {
            std::unique_ptr<THashPair> Pair = std::exchange(Head, std::move(Head->Next));
            FreeValues(*Pair);
        }
    }
    FBuckets.clear();
    FBucketCount = 0;
    FCount = 0;
}
