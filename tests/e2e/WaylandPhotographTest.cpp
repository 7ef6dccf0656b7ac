#include "GreyPhotographs.h"
#include "SwayServer.h"
#include "TestHome.h"
#include "tests/support/ChildProcess.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// What a screenshot of the saver's output shows of its card.
struct TCardShown {
    bool Covered = false; // the saver's black covers most of the output
    bool Card = false;    // something but black stands on it
    size_t Grey = 0;      // pixels of the grey photograph
};

TCardShown CardShownIn(const QImage& Shot) {
    TCardShown Shown;
    size_t Black = 0;
    for (int Y = 0; Y < Shot.height(); ++Y)
        for (int X = 0; X < Shot.width(); ++X) {
            const QRgb Pixel = Shot.pixel(X, Y);
            const bool IsBlack = qRed(Pixel) < 16 && qGreen(Pixel) < 16 && qBlue(Pixel) < 16;
            Black += IsBlack;
            Shown.Card |= !IsBlack;
            Shown.Grey += IsPhotographGrey(Pixel & 0xffffff);
        }
    Shown.Covered = Black > static_cast<size_t>(Shot.width()) * Shot.height() / 2;
    return Shown;
}

// On a compositor the card is a surface of the saver's own, which the saver hands each new picture
// of the card: the first card's too, drawn again once its photograph is decoded.
TEST(WaylandPhotograph, TheCardShowsThePlayersPhotographOnceDecoded) {
    const TSwayServer Sway(1280, 800);
    const TTestHome Home;
    QTemporaryDir Folder;
    ASSERT_TRUE(PutGreyPhotographs(Folder.path(), 256));
    std::vector<std::string> Environment = Sway.ClientEnvironment();
    Environment.push_back("HOME=" + QFile::encodeName(Home.Path()).toStdString());
    TChildProcess Saver(TVRSAVER, {"/s", "-duration", "60"}, Environment,
                        {.WorkingFolder = Folder.path().toStdString(), .CollectErrors = true});
    bool CarriedShown = false;
    bool PlayersShown = false;
    // The first card, which stays a minute, looked at as often as grim can take the output.
    const auto End = std::chrono::steady_clock::now() + 50s;
    while (std::chrono::steady_clock::now() < End && !PlayersShown) {
        const TCardShown Shown = CardShownIn(Sway.Screenshot("HEADLESS-1"));
        if (!Shown.Covered || !Shown.Card)
            continue;
        if (Shown.Grey > GreyPhotographShown)
            PlayersShown = true;
        else
            CarriedShown = true;
    }
    EXPECT_TRUE(CarriedShown) << Saver.Errors();
    EXPECT_TRUE(PlayersShown) << Saver.Errors();
}

} // namespace
