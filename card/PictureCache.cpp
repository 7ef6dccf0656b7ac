/*
 * Keeps pictures in a list ordered by use, an index from key to list entry and a running byte
 * total, which Keep and Forget change together.
 */
#include "card/PictureCache.h"

#include <iterator>

TPictureCache::TPictureCache(qsizetype BoundBytes) : FBound(BoundBytes) {}

QImage TPictureCache::Find(const std::string& Key) {
    const auto Found = FIndex.find(Key);
    if (Found == FIndex.end())
        return {};
    // Splicing moves the entry without invalidating its iterator, so the index stays right.
    FEntries.splice(FEntries.begin(), FEntries, Found->second);
    return Found->second->Picture;
}

void TPictureCache::Keep(const std::string& Key, const QImage& Picture) {
    // The old entry must go first, since emplace would leave an existing key pointing to it.
    if (const auto Found = FIndex.find(Key); Found != FIndex.end())
        Forget(Found->second);
    if (Picture.sizeInBytes() > FBound)
        return;
    FEntries.push_front({Key, Picture});
    FIndex.emplace(Key, FEntries.begin());
    FBytes += Picture.sizeInBytes();
    TrimToBound();
}

void TPictureCache::SetBound(qsizetype BoundBytes) {
    FBound = BoundBytes;
    TrimToBound();
}

void TPictureCache::Forget(TEntries::iterator Entry) {
    FBytes -= Entry->Picture.sizeInBytes();
    FIndex.erase(Entry->Key);
    FEntries.erase(Entry);
}

void TPictureCache::TrimToBound() {
    while (FBytes > FBound)
        Forget(std::prev(FEntries.end()));
}
