#include "host/ReadAhead.h"

#include "data/Exceptions.h"
#include "data/Game.h"
#include "data/GlobalSingletons.h"
#include "host/MasterDeck.h"
#include "platform/system/Resources.h"
#include "resources/EmbeddedMasterData.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

namespace {

std::string EmbeddedMasterText() {
    const QByteArray Text = LoadResourceBytes("MASTERXML", RT_RCDATA);
    return std::string(Text.constData(), static_cast<size_t>(Text.size()));
}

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
        return EmbeddedMasterText();
    });
    TReadAhead().Wait();
    EXPECT_EQ(Readings, 1);

    const TMasterDeck Deck;
    EXPECT_GT(Deck.FigureCount(), 0);
    EXPECT_EQ(Readings, 1);
}

// The black screen shows while the list is read: a deck first used before the reading ends waits
// for it, rather than reading the list beside it.
TEST_F(ReadAhead, TheDeckWaitsForAReadingNotEndedYet) {
    std::atomic<int> Readings = 0;
    std::promise<void> Release;
    const std::shared_future<void> Released = Release.get_future().share();
    SetMasterTextSource([&Readings, Released] {
        ++Readings;
        Released.wait();
        return EmbeddedMasterText();
    });
    const TReadAhead Reading;
    const TMasterDeck Deck({}, false, &Reading);
    std::thread Releaser([&Readings, &Release] {
        while (Readings == 0)
            std::this_thread::yield();
        // Long enough for the deck to be asked meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Release.set_value();
    });
    EXPECT_GT(Deck.FigureCount(), 0);
    Releaser.join();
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
