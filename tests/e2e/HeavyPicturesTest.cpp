#include "GreyPhotographs.h"
#include "SaverTest.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <thread>

namespace {

// Whether the card's pixels show the grey photograph.
bool ShowsTheGreyPhotograph(const TPixels& Card) {
    size_t Count = 0;
    for (const std::vector<unsigned long>& Row : Card)
        Count += std::count_if(Row.begin(), Row.end(), IsPhotographGrey);
    return Count > GreyPhotographShown;
}

struct THeavyPhotograph {
    const char* Name;
    int Scans;
};

void PrintTo(const THeavyPhotograph& Photograph, std::ostream* Out) {
    *Out << Photograph.Name;
}

// The saver with a pics folder that holds a grey photograph for every master figure.
class SaverWithHeavyPhotographs : public TSaverTest {
protected:
    // Starts the saver with photographs of Scans scans and waits for its black window, after
    // which the cards and their photographs come.
    // The first card stays a minute, so that nothing but its photograph changes meanwhile.
    TChildProcess& StartTillBlack(int Scans) {
        EXPECT_TRUE(PutGreyPhotographs(Folder.path(), Scans));
        Xdotool({"mousemove", "300", "360"});
        TChildProcess& Saver = Start({"/s", "-duration", "60"}, TVRSAVER,
                                     {Folder.path().toStdString(), /*CollectErrors=*/true});
        EXPECT_NE(WaitForWindow("ScrnFrm"), 0u);
        return Saver;
    }

    QTemporaryDir Folder;
};

class HeavyPhotographs : public SaverWithHeavyPhotographs,
                         public testing::WithParamInterface<THeavyPhotograph> {};

// Ten thousand scans would keep the decoder busy for most of a minute: such a file is refused
// before it is decoded. 256, the most a photograph may have, take it a second or more, on a
// thread of its own.
TEST_P(HeavyPhotographs, EndOnATerminationRequestAtOnce) {
    TChildProcess& Saver = StartTillBlack(GetParam().Scans);
    Saver.Signal(SIGTERM);
    EXPECT_EQ(Saver.WaitForExit(1s), 0) << Saver.Errors();
}

INSTANTIATE_TEST_SUITE_P(Scans, HeavyPhotographs,
                         testing::Values(THeavyPhotograph{"TenThousand", 10000},
                                         THeavyPhotograph{"TheMostAllowed", 256}),
                         [](const testing::TestParamInfo<THeavyPhotograph>& Info) {
                             return std::string(Info.param.Name);
                         });

// The first card shows at once with the carried photograph, and with the player's once it is
// decoded, a second or more later.
TEST_F(SaverWithHeavyPhotographs, ShowTheCarriedPhotographUntilThePlayersIsDecoded) {
    StartTillBlack(256);
    static const std::regex CardTitle(".+ \\(.+\\)");
    std::optional<TTopWindow> FirstCard;
    bool CarriedShown = false;
    bool PlayersShown = false;
    for (auto Waited = 0ms; Waited < 50s && !PlayersShown; Waited += 50ms) {
        for (const TTopWindow& Window : X().TopWindows())
            if (!FirstCard && Window.Mapped && std::regex_match(Window.Title, CardTitle))
                FirstCard = Window;
        const TPixels Card =
            FirstCard ? X().WindowPixels(FirstCard->Id, 0, 0, FirstCard->Width, FirstCard->Height)
                      : TPixels();
        if (!Card.empty()) {
            if (ShowsTheGreyPhotograph(Card))
                PlayersShown = true;
            else
                CarriedShown = true;
        }
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_TRUE(CarriedShown);
    EXPECT_TRUE(PlayersShown);
}

// The first card shows with the carried photograph while the player's is decoded.
TEST_F(SaverWithHeavyPhotographs, EndOnAKeyWhileAPhotographDecodes) {
    TChildProcess& Saver = StartTillBlack(256);
    Xdotool({"key", "a"});
    EXPECT_EQ(Saver.WaitForExit(1s), 0) << Saver.Errors();
}

} // namespace
