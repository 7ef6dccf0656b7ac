// Decoding a player's photograph at the limits the card sets (4096 x 4096 pixels, 256 scans):
// the worst file's decode, which runs beside the saver's window, and how soon a decode stops when
// the program ends.

#include "platform/system/JpegDecode.h"
#include "tests/platform/JpegScans.h"

#include <QCoreApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <chrono>
#include <stop_token>
#include <thread>

namespace {

constexpr int MostScans = 256;

// A plain picture of the largest size, whose scans past the tenth repeat its last: a refinement
// of a few bytes that costs the decoder a pass over every block of the frame.
const QByteArray& WorstPhotograph() {
    static const QByteArray Bytes = [] {
        QImage Picture(4096, 4096, QImage::Format_RGB32);
        Picture.fill(Qt::gray);
        return WithLastScanRepeated(ProgressiveJpeg(Picture), MostScans - 10);
    }();
    return Bytes;
}

void BM_DecodeWorstPhotograph(benchmark::State& State) {
    for (auto _ : State)
        benchmark::DoNotOptimize(DecodeJpeg(WorstPhotograph(), MostScans, {}));
}
BENCHMARK(BM_DecodeWorstPhotograph)->Unit(benchmark::kMillisecond)->Iterations(3);

// From the request to stop, a tenth of a second into the decode, to the end of its thread.
void BM_StopADecode(benchmark::State& State) {
    for (auto _ : State) {
        State.PauseTiming();
        std::jthread Decode(
            [](std::stop_token Stop) { DecodeJpeg(WorstPhotograph(), MostScans, Stop); });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        State.ResumeTiming();
        Decode.request_stop();
        Decode.join();
    }
}
BENCHMARK(BM_StopADecode)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    // Qt's JPEG writer makes the photograph.
    QCoreApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
