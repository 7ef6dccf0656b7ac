#include "data/FigListMaster.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

constexpr int ClicksPerEntry = 8;
constexpr int BlockSize = 100;

std::string Numbered(const char* Format, int N) {
    char Number[24];
    std::snprintf(Number, sizeof Number, Format, N);
    return Number;
}

std::string Entry(const std::string& Number, const std::string& Name,
                  const std::string& Attributes) {
    std::string Text = "<fig num=\"" + Number + "\" name=\"" + Name +
                       "\" rank=\"Tough\" faction=\"Shyft\" points=\"60\" range=\"4\" " +
                       Attributes + ">";
    for (int Click = 0; Click < ClicksPerEntry; ++Click) {
        Text += "<stats hits=\"" + std::to_string(Click) + "\" speed=\"" +
                std::to_string(9 - Click) + "\" attack=\"9\" defense=\"16\" damage=\"2\"" +
                (Click % 3 == 0 ? " charge=\"true\"" : " stealth=\"true\"") + "/>";
    }
    return Text + "<tip>Play it well.</tip></fig>";
}

std::string Entry(const std::string& Number, const std::string& Attributes) {
    return Entry(Number, "Figure " + Number, Attributes);
}

// Master data of Count entries (a multiple of 100) in the proportions of the real data: per
// hundred entries 5 heroes, 3 multi-base groups of four (one with " Lite" parts, one dragon, one
// plain), a castle piece and a war machine with " Lite" versions, one entry with ages, 2
// treasure chests and 78 ordinary figures, every fourth of which shares an earlier sculpt.
std::string SyntheticMaster(int Count) {
    const std::array<char, 7> Letters = {'R', 'L', 'W', 'D', 'S', 'U', 'X'};
    const std::array<const char*, 3> GroupKinds = {"light=\"40\"", "mature=\"45\" young=\"30\"",
                                                   ""};
    std::string Text = "<master ver=\"12\">";
    int Ordinary = 0;
    int Part = 0;
    auto NextOrdinary = [&] {
        const int N = Ordinary++;
        return Letters[N % Letters.size()] + Numbered("%03d", 1 + N / Letters.size());
    };
    for (int Block = 0; Block < Count / BlockSize; ++Block) {
        for (int Hero = 0; Hero < 5; ++Hero)
            Text +=
                Entry(NextOrdinary(), "faction=\"Hero\" L1=\"30\" L2=\"40\" L3=\"50\" L4=\"55\"");
        for (const char* Kind : GroupKinds) {
            const bool Dragon = *Kind == 'm';
            for (int Side = 0; Side < 4; ++Side) {
                const std::string Number = Numbered("V%03d", ++Part);
                Text += Entry(Number, (Dragon ? "Dragon " : "Wagon ") + Number, Kind);
            }
        }
        Text += Entry(Numbered("C%03d", Block + 1), "light=\"30\"");
        // "T1" starts the numbers of entries with ages, so no war machine's number does.
        Text += Entry(Numbered("T0%03d", Block + 1), "light=\"90\"");
        Text += Entry(Numbered("T1%02d", Block), "mature=\"200\" young=\"150\"");
        for (int Chest = 0; Chest < 2; ++Chest)
            Text += Entry(Numbered("E%03d Chest", 2 * Block + Chest + 1), "");
        for (int Figure = 0; Figure < 78; ++Figure) {
            const std::string Number = NextOrdinary();
            const std::string Sculpt =
                Figure % 4 == 3 ? "sculpt=\"" + Numbered("R%03d", 1 + Ordinary / 50) + "\"" : "";
            Text += Entry(Number, Sculpt);
        }
    }
    return Text + "</master>";
}

void BM_MasterBuild(benchmark::State& State) {
    const int Count = static_cast<int>(State.range(0));
    const std::string Text = SyntheticMaster(Count);
    int Figures = 0;
    for (auto _ : State) {
        TFigListMaster Master(Text);
        Figures = Master.FigureCount();
    }
    State.SetItemsProcessed(State.iterations() * Count);
    State.counters["figures"] = Figures;
}
// The last two are hostile sizes: master files of about 200,000 figure entries.
BENCHMARK(BM_MasterBuild)
    ->Arg(500)
    ->Arg(5000)
    ->Arg(194000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);

} // namespace
