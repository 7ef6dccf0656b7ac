/*
 * Prints the library's usual console table and, as results come in, keeps one CPU time per
 * benchmark function. Once the runs are over, Finalize divides two of the kept times and adds the
 * quotient below the table.
 */
#include "TimeRatioReporter.h"

#include <ostream>
#include <utility>

TTimeRatioReporter::TTimeRatioReporter(std::string Numerator, std::string Denominator)
    : benchmark::ConsoleReporter(OO_Tabular), FNumerator(std::move(Numerator)),
      FDenominator(std::move(Denominator)) {}

void TTimeRatioReporter::ReportRuns(const std::vector<Run>& Runs) {
    benchmark::ConsoleReporter::ReportRuns(Runs);
    for (const Run& Result : Runs) {
        // Of a repeated benchmark only the median row is kept, not the single repetitions or the
        // other aggregates.
        const bool Single = Result.run_type == Run::RT_Iteration && Result.repetitions <= 1;
        if (!Result.error_occurred && (Single || Result.aggregate_name == "median"))
            FTimes[Result.run_name.function_name] =
                Result.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(Result.time_unit);
    }
}

void TTimeRatioReporter::Finalize() {
    const auto Numerator = FTimes.find(FNumerator);
    const auto Denominator = FTimes.find(FDenominator);
    if (Numerator == FTimes.end() || Denominator == FTimes.end() || Denominator->second <= 0)
        return;
    GetOutputStream() << FNumerator << " / " << FDenominator << " = "
                      << Numerator->second / Denominator->second << " (CPU time)\n";
}
