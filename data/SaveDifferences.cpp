/*
 * Keeps one process-wide prompt in a function-local static and calls it directly with the caller's
 * list, file name and difference lines.
 */
#include "data/SaveDifferences.h"

#include <utility>

namespace {

TSaveDifferencesPrompt& InstalledPrompt() {
    static TSaveDifferencesPrompt Instance;
    return Instance;
}

} // namespace

void SetSaveDifferencesPrompt(TSaveDifferencesPrompt Prompt) {
    InstalledPrompt() = std::move(Prompt);
}

void AskToSaveDifferences(TFigList& List, const std::string& FileName,
                          const IStringListPtr& Differences) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (Differences->GetCount() == 0 || !InstalledPrompt())
        return;
    InstalledPrompt()(List, FileName, *Differences);
}
