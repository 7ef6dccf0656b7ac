#pragma once

#include <QImage>

#include <list>
#include <string>
#include <unordered_map>

// Decoded pictures kept for their next use. Once together they would take more than the bound,
// the least recently used go first. A picture let go stays with whoever still shows it, pictures
// sharing their pixels: the bound limits what the cache alone keeps alive.
class TPictureCache {
public:
    explicit TPictureCache(qsizetype BoundBytes);

    // The picture kept under Key, which becomes the most recently used; null when none is.
    QImage Find(const std::string& Key);
    // Keeps Picture under Key, in place of any picture kept there; a picture larger than the
    // bound is not kept.
    void Keep(const std::string& Key, const QImage& Picture);

    // Lets the least recently used pictures go until the rest take at most BoundBytes.
    void SetBound(qsizetype BoundBytes);
    qsizetype Bound() const { return FBound; }
    // What the kept pictures take.
    qsizetype Bytes() const { return FBytes; }

private:
    struct TEntry {
        std::string Key;
        QImage Picture;
    };
    using TEntries = std::list<TEntry>;

    void Forget(TEntries::iterator Entry);
    void TrimToBound();

    qsizetype FBound;
    qsizetype FBytes = 0;
    TEntries FEntries; // the most recently used first
    std::unordered_map<std::string, TEntries::iterator> FIndex;
};
