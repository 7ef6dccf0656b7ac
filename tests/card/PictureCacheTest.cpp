#include "card/PictureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A picture of Side x Side 32-bit pixels: 4 * Side * Side bytes.
QImage PictureOfSide(int Side) {
    QImage Picture(Side, Side, QImage::Format_RGB32);
    Picture.fill(Qt::darkRed);
    return Picture;
}

constexpr qsizetype TenSquare = 400; // the bytes of PictureOfSide(10)

// Which of Keys the cache still holds, asked in order (each question makes its key the most
// recently used).
std::vector<std::string> Held(TPictureCache& Cache, const std::vector<std::string>& Keys) {
    std::vector<std::string> Found;
    for (const std::string& Key : Keys)
        if (!Cache.Find(Key).isNull())
            Found.push_back(Key);
    return Found;
}

TEST(PictureCache, GivesBackTheKeptPictureItself) {
    TPictureCache Cache(10 * TenSquare);
    const QImage Picture = PictureOfSide(10);
    Cache.Keep("A", Picture);
    EXPECT_EQ(Cache.Find("A").cacheKey(), Picture.cacheKey());
    EXPECT_TRUE(Cache.Find("B").isNull());
    EXPECT_EQ(Cache.Bytes(), TenSquare);
}

TEST(PictureCache, LetsTheLeastRecentlyUsedGoBeyondItsBound) {
    TPictureCache Cache(2 * TenSquare);
    Cache.Keep("A", PictureOfSide(10));
    Cache.Keep("B", PictureOfSide(10));
    Cache.Find("A");
    Cache.Keep("C", PictureOfSide(10));
    EXPECT_EQ(Held(Cache, {"A", "B", "C"}), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(Cache.Bytes(), 2 * TenSquare);
}

TEST(PictureCache, KeepsNoPictureLargerThanItsBound) {
    TPictureCache Cache(2 * TenSquare);
    Cache.Keep("A", PictureOfSide(10));
    Cache.Keep("Large", PictureOfSide(20));
    EXPECT_EQ(Held(Cache, {"A", "Large"}), std::vector<std::string>{"A"});
}

TEST(PictureCache, ANewPictureUnderAKeyReplacesTheOld) {
    TPictureCache Cache(10 * TenSquare);
    Cache.Keep("A", PictureOfSide(20));
    const QImage Smaller = PictureOfSide(10);
    Cache.Keep("A", Smaller);
    EXPECT_EQ(Cache.Find("A").cacheKey(), Smaller.cacheKey());
    EXPECT_EQ(Cache.Bytes(), TenSquare);
    // A picture too large for the bound takes the old one's place with nothing.
    Cache.Keep("A", PictureOfSide(40));
    EXPECT_TRUE(Cache.Find("A").isNull());
    EXPECT_EQ(Cache.Bytes(), 0);
}

TEST(PictureCache, ALowerBoundLetsTheOldestGo) {
    TPictureCache Cache(3 * TenSquare);
    for (const char* Key : {"A", "B", "C"})
        Cache.Keep(Key, PictureOfSide(10));
    Cache.SetBound(TenSquare);
    EXPECT_EQ(Held(Cache, {"A", "B", "C"}), std::vector<std::string>{"C"});
    Cache.SetBound(0);
    EXPECT_EQ(Cache.Bytes(), 0);
}

} // namespace
