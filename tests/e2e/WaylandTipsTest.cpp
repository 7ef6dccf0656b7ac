#include "CardOnBlack.h"
#include "MasterFigures.h"
#include "SwayServer.h"
#include "TestHome.h"
#include "tests/support/ChildProcess.h"

#include <QFile>
#include <QImage>
#include <QSize>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Figures whose tips differ in length, so that their cards do.
const std::vector<std::string> Figures = {"R001", "R040", "T101"};

// On a compositor the card is a picture of the saver's own: with the tips on, each card shows its
// tips whole beside it, as the card tool draws it, at one scale for all.
TEST(WaylandTips, EveryCardShowsItsWholeTipsBesideIt) {
    const TSwayServer Sway(1280, 800);
    const TTestHome Home;
    QTemporaryDir Folder;
    const std::string List = Folder.filePath("three.xml").toStdString();
    std::ofstream(List, std::ios::binary) << ListFileText(Figures);
    std::vector<QSize> Pictures;
    for (const std::string& Number : Figures) {
        const std::string File = Folder.filePath(QString::fromStdString(Number)).toStdString();
        TChildProcess Tool(TVRCARD, {"png", Number, File + ".png", "--tips-beside"},
                           {"QT_QPA_PLATFORM=offscreen"});
        ASSERT_EQ(Tool.WaitForExit(60s), 0) << Number;
        Pictures.push_back(QImage(QString::fromStdString(File + ".png")).size());
    }

    std::vector<std::string> Environment = Sway.ClientEnvironment();
    Environment.push_back("HOME=" + QFile::encodeName(Home.Path()).toStdString());
    TChildProcess Saver(TVRSAVER, {"/s", "-tips", "-duration", "1", "-list", List}, Environment,
                        {.WorkingFolder = {}, .CollectErrors = true});
    // A card bouncing off an edge may stand a step beyond it: only a card seen whole counts.
    const QRect Output(0, 0, 1280, 800);
    std::set<std::pair<int, int>> Seen;
    const auto End = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < End && Seen.size() < Figures.size())
        if (const std::optional<QRect> Card = CardIn(Sway.Screenshot("HEADLESS-1"));
            Card && Output.adjusted(1, 1, -1, -1).contains(*Card))
            Seen.insert({Card->width(), Card->height()});
    ASSERT_FALSE(Seen.empty()) << Saver.Errors();
    // Every picture is as wide: the width gives the scale.
    const double Scale = double(Seen.begin()->first) / Pictures.front().width();
    EXPECT_LT(Scale * Pictures.front().height(), 800);
    for (const auto& [Width, Height] : Seen) {
        bool Matches = false;
        for (const QSize& Picture : Pictures)
            Matches |= Width == std::ceil(Picture.width() * Scale - 0.01) &&
                       std::abs(Height - Picture.height() * Scale) < 1.5;
        EXPECT_TRUE(Matches) << Width << " x " << Height << " at " << Scale;
    }
    EXPECT_EQ(Seen.size(), Figures.size()) << Saver.Errors();
}

} // namespace
