#include "host/ReadAhead.h"

#include "data/Exceptions.h"
#include "data/Game.h"
#include "data/GlobalSingletons.h"
#include "host/MasterDeck.h"
#include "platform/system/Resources.h"
#include "resources/EmbeddedMasterData.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace {

class ReadAhead : public testing::Test {
protected:
    void SetUp() override { ResetGame(); }
    void TearDown() override {
        ResetGame();
        UseEmbeddedMasterData();
    }
};

// The deck's first use finds the list read ahead: the master data is read once.
TEST_F(ReadAhead, TheDeckTakesTheListReadAhead) {
    std::atomic<int> Readings = 0;
    SetMasterTextSource([&Readings] {
        ++Readings;
        const QByteArray Text = LoadResourceBytes("MASTERXML", RT_RCDATA);
        return std::string(Text.constData(), static_cast<size_t>(Text.size()));
    });
    TReadAhead().Wait();
    EXPECT_EQ(Readings, 1);

    const TMasterDeck Deck;
    EXPECT_GT(Deck.FigureCount(), 0);
    EXPECT_EQ(Readings, 1);
}

// A reading ahead that fails goes unnoticed; the deck raises the error where the saver reports it.
TEST_F(ReadAhead, LeavesAnErrorToTheDecksFirstUse) {
    SetMasterTextSource([]() -> std::string { throw EResNotFound("MASTERXML"); });
    TReadAhead().Wait();

    const TMasterDeck Deck;
    EXPECT_THROW(Deck.FigureCount(), EResNotFound);
}

} // namespace
