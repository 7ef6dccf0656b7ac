/*
 * Checks conversion between Windows-1252 and UTF-8 in both directions, including characters that
 * have no counterpart.
 */
#include "data/AnsiText.h"

#include <gtest/gtest.h>

namespace {

TEST(AnsiText, ConvertsTheCodePageBothWays) {
    const std::string Ansi = "Caf\xE9 \x80 \x93quoted\x94 \x8A";
    const std::string Utf8 = "Caf\u00e9 \u20ac \u201cquoted\u201d \u0160";
    EXPECT_EQ(AnsiToUtf8(Ansi), Utf8);
    EXPECT_EQ(Utf8ToAnsi(Utf8), Ansi);
}

TEST(AnsiText, EveryByteRoundTrips) {
    std::string All;
    // Byte 0 is left out of the round trip.
    for (int Byte = 1; Byte < 256; ++Byte)
        All += static_cast<char>(Byte);
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(All)), All);
}

TEST(AnsiText, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToAnsi("\u4e2d!"), "?!");
    // A lone 0xFF byte is never valid UTF-8.
    EXPECT_EQ(Utf8ToAnsi("\xff"), "?");
}

} // namespace
