#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console report, closed by the ratio of one benchmark's CPU time to another's (their
// medians when the run repeats them), so that a run shows at once how far the one stays from its
// yardstick.
class TTimeRatioReporter : public benchmark::ConsoleReporter {
public:
    TTimeRatioReporter(std::string Numerator, std::string Denominator);

    void ReportRuns(const std::vector<Run>& Runs) override;
    void Finalize() override;

private:
    std::string FNumerator;
    std::string FDenominator;
    std::map<std::string, double> FTimes; // benchmark name -> CPU seconds per iteration
};
