// The figure card alone, as the saver makes it, on Qt's offscreen platform: filling it, the bare
// decoding of the pictures it shows, drawing it as the saver shows it, creating its window, the
// memory a window holds and whether the saver's page swaps keep any. With --card_scale=S the card
// is drawn at S (its pictures then those of its scale), as the saver draws it on a larger screen.

#include "TimeRatioReporter.h"
#include "card/CardImages.h"
#include "card/CardPicture.h"
#include "card/formFigureStatsDef.h"
#include "data/FigListMaster.h"
#include "data/GlobalSingletons.h"
#include "host/MasterDeck.h"
#include "platform/controls/Image.h"
#include "platform/system/AnsiString.h"
#include "platform/system/Resources.h"
#include "resources/EmbeddedMasterData.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr size_t SampleSize = 50;
// Every eighth registry figure mixes ordinary figures, hero levels, chests, castle pieces and
// multi-base figures.
constexpr int SampleStep = 8;
constexpr int WindowsHeld = 5;
constexpr int Swaps = 1000;

// The scale the card is drawn at.
double CardScale = 1;

constexpr TformFigureStats::TLayout Alone = TformFigureStats::TLayout::CardAlone;

// A picture as the card decodes it: the resource, its kind and its file format.
struct TPicture {
    std::string Name;
    TResourceKind Kind;
    const char* Format;
};

std::vector<IFigurePtr> SampleFigures() {
    const TFigListMaster& Master = GetGame()->GetMasterList();
    std::vector<IFigurePtr> Figures;
    for (int Index = Master.LowIndex(); Index <= Master.HighIndex() && Figures.size() < SampleSize;
         Index += SampleStep)
        Figures.push_back(Master.FigureAt(Index));
    return Figures;
}

// Bitmaps lie among the data resources or, failing that, among the bitmap resources.
TPicture PictureNamed(const QString& Name) {
    const std::string Ansi = ToAnsi(Name);
    if (!Name.endsWith("bmp", Qt::CaseInsensitive) &&
        !Name.startsWith("HERO_LEVEL", Qt::CaseInsensitive))
        return {Ansi, RT_RCDATA, "JPG"};
    return {Ansi, FindResourceA(Ansi, RT_RCDATA).isEmpty() ? RT_BITMAP : RT_RCDATA, "BMP"};
}

QImage Decoded(const TPicture& Picture) {
    const std::optional<TResourceAtDensity> Found =
        TryLoadResourceAt(Picture.Name, Picture.Kind, PictureDensity());
    return Found ? QImage::fromData(Found->Bytes, Picture.Format) : QImage();
}

// The serial number of the newest image. Serial numbers only grow, so an image newer than this
// one was decoded after it.
qint64 NewestImageSerial() {
    return QImage(1, 1, QImage::Format_RGB32).cacheKey() >> 32;
}

// Shows Figure on Card and returns the shown pictures that showing it asks for: those decoded
// meanwhile with no picture kept from before. The card keeps ready pictures (its background,
// blank cells) which showing a figure does not ask for again.
std::vector<TPicture> PicturesDecodedFor(TformFigureStats& Card, const IFigurePtr& Figure) {
    ForgetDecodedPictures();
    const qint64 Before = NewestImageSerial();
    Card.ShowFigure(Figure, true);
    std::vector<TPicture> Pictures;
    for (const TImage* Image : Card.findChildren<TImage*>())
        if (Image->isVisibleTo(&Card) && (Image->Picture().cacheKey() >> 32) > Before)
            Pictures.push_back(PictureNamed(Image->PictureName()));
    return Pictures;
}

std::vector<TPicture> PicturesOfSample() {
    TformFigureStats Card(nullptr, Alone);
    std::vector<TPicture> Pictures;
    for (const IFigurePtr& Figure : SampleFigures()) {
        const std::vector<TPicture> Shown = PicturesDecodedFor(Card, Figure);
        Pictures.insert(Pictures.end(), Shown.begin(), Shown.end());
    }
    return Pictures;
}

// Resident memory of the process in KB.
long ResidentKb() {
    long Size = 0;
    long Resident = 0;
    std::ifstream("/proc/self/statm") >> Size >> Resident;
    return Resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void ShowFigureForced(benchmark::State& State) {
    const std::vector<IFigurePtr> Figures = SampleFigures();
    TformFigureStats Card(nullptr, Alone);
    for (auto _ : State)
        for (const IFigurePtr& Figure : Figures)
            Card.ShowFigure(Figure, true);
    State.counters["per_figure"] = benchmark::Counter(
        static_cast<double>(Figures.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(ShowFigureForced)->Unit(benchmark::kMillisecond);

void DecodeSamePictures(benchmark::State& State) {
    const std::vector<TPicture> Pictures = PicturesOfSample();
    for (const TPicture& Picture : Pictures)
        if (Decoded(Picture).isNull())
            State.SkipWithError(("cannot decode " + Picture.Name).c_str());
    for (auto _ : State)
        for (const TPicture& Picture : Pictures)
            benchmark::DoNotOptimize(Decoded(Picture));
    State.counters["pictures"] = static_cast<double>(Pictures.size());
}
BENCHMARK(DecodeSamePictures)->Unit(benchmark::kMillisecond);

// What the saver adds to a fill: the filled card drawn at the scale into the picture it shows.
void DrawCardPictures(benchmark::State& State) {
    const std::vector<IFigurePtr> Figures = SampleFigures();
    TformFigureStats Card(nullptr, Alone);
    for (auto _ : State) {
        State.PauseTiming();
        Card.ShowFigure(Figures[State.iterations() % Figures.size()], true);
        State.ResumeTiming();
        benchmark::DoNotOptimize(DrawCardPicture(Card, CardScale, true));
    }
}
BENCHMARK(DrawCardPictures)->Unit(benchmark::kMillisecond);

void CreateCardWindow(benchmark::State& State) {
    for (auto _ : State) {
        TformFigureStats Card(nullptr, Alone);
        benchmark::DoNotOptimize(&Card);
    }
}
BENCHMARK(CreateCardWindow)->Unit(benchmark::kMillisecond);

// Each iteration holds WindowsHeld windows, each showing a figure of the sample. Freed memory goes
// back to the system first, or the windows would reuse the previous iteration's and look free.
void CardWindowRss(benchmark::State& State) {
    const std::vector<IFigurePtr> Figures = SampleFigures();
    { // the process-wide caches (fonts, styles) belong to no window
        const TformFigureStats WarmUp(nullptr, Alone);
    }
    long Added = 0;
    for (auto _ : State) {
        malloc_trim(0);
        const long Before = ResidentKb();
        std::vector<std::unique_ptr<TformFigureStats>> Cards;
        for (int Index = 0; Index < WindowsHeld; ++Index) {
            Cards.push_back(std::make_unique<TformFigureStats>(nullptr, Alone));
            Cards.back()->ShowFigure(Figures[Index], true);
        }
        Added += ResidentKb() - Before;
    }
    State.counters["rss_kb_per_window"] =
        static_cast<double>(Added) / (static_cast<double>(State.iterations()) * WindowsHeld);
}
BENCHMARK(CardWindowRss)->Unit(benchmark::kMillisecond);

// The figures the saver picks from: the master-list indices of every figure but the variants.
std::vector<int> SaverFigures() {
    const TFigListMaster& Master = GetGame()->GetMasterList();
    std::vector<int> Figures;
    for (int Index = Master.LowIndex(); Index <= Master.HighIndex(); ++Index)
        if (!Master.FigureAt(Index)->IsVariant())
            Figures.push_back(Index);
    return Figures;
}

// The saver's page swaps: the two card windows of the saver's deck take turns, the hidden one
// filled with the next figure, then shown while the other hides. Memory is read after the first
// two swaps (each card filled), after a tenth of them (the picture cache has reached its bound)
// and at the end: what the last nine tenths add is memory that swapping keeps.
void RssAfterSwaps(benchmark::State& State) {
    const std::vector<int> Figures = SaverFigures();
    TMasterDeck Deck;
    const TCardLook Look{CardScale, 1, true};
    const std::array<TSaverCardRef, 2> Cards{Deck.NewCard(Look), Deck.NewCard(Look)};
    const auto Swap = [&](int Turn) {
        ISaverCard& Next = *Cards[Turn % 2];
        Next.ShowFigure(Figures[Turn % Figures.size()], false);
        Next.Window().show();
        Cards[(Turn + 1) % 2]->Window().hide();
        QApplication::processEvents();
    };
    int Turn = 0;
    const auto ResidentAfter = [&](int Turns) {
        for (; Turn < Turns; ++Turn)
            Swap(Turn);
        malloc_trim(0);
        return static_cast<double>(ResidentKb());
    };
    for (auto _ : State) {
        State.counters["rss_kb_first_fill"] = ResidentAfter(2);
        State.counters["rss_kb_tenth"] = ResidentAfter(Swaps / 10);
        State.counters["rss_kb_after_swaps"] = ResidentAfter(Swaps);
    }
}
BENCHMARK(RssAfterSwaps)->Iterations(1)->Unit(benchmark::kMillisecond);

// Takes --card_scale=S out of the arguments, which the benchmark library would refuse.
void ReadCardScale(int& Count, char** Arguments) {
    const std::string Option = "--card_scale=";
    int Kept = 1;
    for (int Index = 1; Index < Count; ++Index)
        if (const std::string Argument = Arguments[Index]; Argument.starts_with(Option))
            CardScale = std::stod(Argument.substr(Option.size()));
        else
            Arguments[Kept++] = Arguments[Index];
    Count = Kept;
}

} // namespace

int main(int argc, char** argv) {
    // Before the application object, which sets the user's locale for the number's reading.
    ReadCardScale(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    UseEmbeddedMasterData();
    UsePictureScale(CardScale);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TTimeRatioReporter Reporter("ShowFigureForced", "DecodeSamePictures");
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    return 0;
}
