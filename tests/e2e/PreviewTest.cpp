/*
 * Runs the saver as a preview, /p with a window id, against a window the test itself owns. The
 * drawing test reads that window back after the saver has ended, cuts the picture into bands of
 * painted rows and checks each band's place and colours. The other two tests destroy the window
 * before it is ever mapped and expect the server to report no window mapped since WatchWindows().
 */
#include "ProbeWindow.h"
#include "SaverTest.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <thread>

namespace {

constexpr int Width = 300;
constexpr int Height = 100;

// A run of rows holding something other than the background, and the columns it spans.
struct TBand {
    int Top = 0;
    int Bottom = 0;
    // Left and Right start inverted, so the first painted column replaces both.
    int Left = Width;
    int Right = 0;
};

// Sweeps the rows once: a painted row opens a band or extends the last one, a blank row closes it.
// Bottom and Right are exclusive, so painted rows 20 to 33 give Top 20 and Bottom 34. Pixels must
// hold at least Height rows of Width columns.
std::vector<TBand> PaintedBands(const TPixels& Pixels) {
    std::vector<TBand> Bands;
    bool InBand = false;
    for (int Y = 0; Y < Height; ++Y) {
        bool Painted = false;
        for (int X = 0; X < Width; ++X) {
            if (Pixels[Y][X] == TProbeWindow::Background)
                continue;
            if (!InBand)
                Bands.push_back({Y, Y});
            TBand& Band = Bands.back();
            Band.Left = std::min(Band.Left, X);
            Band.Right = std::max(Band.Right, X + 1);
            Painted = InBand = true;
        }
        if (Painted)
            Bands.back().Bottom = Y + 1;
        InBand = Painted;
    }
    return Bands;
}

std::set<unsigned long> ColoursIn(const TPixels& Pixels, const TBand& Band) {
    std::set<unsigned long> Colours;
    for (int Y = Band.Top; Y < Band.Bottom; ++Y)
        for (int X = Band.Left; X < Band.Right; ++X)
            Colours.insert(Pixels[Y][X]);
    return Colours;
}

// The display settings' preview window, 100 pixels high, not yet shown.
class Preview : public TSaverTest {
protected:
    TProbeWindow Window{Server().DisplayName(), Width, Height};
};

class PreviewDrawing : public Preview, public testing::WithParamInterface<bool> {};

TEST_P(PreviewDrawing, DrawsFourCentredLinesAtEachFifthOfTheHeight) {
    const bool MappedBeforeStart = GetParam();
    if (MappedBeforeStart)
        Window.Map();
    TChildProcess& Saver = Start({"/p", std::to_string(Window.Id())});
    if (!MappedBeforeStart) {
        // Gives a saver that does not wait the time to end before Running() is asked.
        std::this_thread::sleep_for(500ms);
        ASSERT_TRUE(Saver.Running()) << "the preview must wait for its window to be shown";
        Window.Map();
    }
    EXPECT_EQ(Saver.WaitForExit(10s), 0);

    const TPixels Pixels = Window.Pixels();
    const std::vector<TBand> Bands = PaintedBands(Pixels);
    ASSERT_EQ(Bands.size(), 4u);
    for (size_t K = 0; K < Bands.size(); ++K) {
        const TBand& Band = Bands[K];
        EXPECT_EQ(Band.Top, 20 * static_cast<int>(K + 1)) << "line " << K + 1;
        EXPECT_LT(Band.Bottom, Band.Top + 20) << "line " << K + 1;
        // The sum less Width is the difference between the side margins: columns 100 to 200 give
        // 100 + 201 - 300 = 1, the odd pixel that cannot be split.
        EXPECT_LE(std::abs(Band.Left + Band.Right - Width), 1) << "line " << K + 1;
        // White text on its black cells, and nothing else of the window touched.
        EXPECT_EQ(ColoursIn(Pixels, Band), (std::set<unsigned long>{0x000000, 0xFFFFFF}))
            << "line " << K + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Window, PreviewDrawing, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& Info) {
                             return Info.param ? "MappedBeforeStart" : "MappedWhileWaiting";
                         });

TEST_F(Preview, EndsWithoutDrawingWhenItsWindowGoesBeforeBeingShown) {
    X().WatchWindows();
    TChildProcess& Saver = Start({"/p", std::to_string(Window.Id())});
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(Saver.Running());
    Window.Destroy();
    EXPECT_EQ(Saver.WaitForExit(10s), 0);
    EXPECT_EQ(X().MapsSinceLastAsked(), 0);
}

TEST_F(Preview, EndsAtOnceForAWindowThatIsGone) {
    // Destroy() resets the id to 0, so it is kept beforehand; otherwise the saver would be handed
    // window 0.
    const std::string Gone = std::to_string(Window.Id());
    Window.Destroy();
    X().WatchWindows();
    TChildProcess& Saver = Start({"/p", Gone});
    EXPECT_EQ(Saver.WaitForExit(10s), 0);
    EXPECT_EQ(X().MapsSinceLastAsked(), 0);
}

} // namespace
