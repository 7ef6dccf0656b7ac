#pragma once

#include "data/StringList.h"

#include <functional>
#include <string>

class TFigList;

// The question put to the user before a changed list loads another file: the list, its file
// and one line per changed figure. Answering "save" means calling List.Save().
using TSaveDifferencesPrompt =
    std::function<void(TFigList& List, const std::string& FileName, const IStringList& Lines)>;

// Sets the one prompt of the process: the program shows its dialog, tests answer from a script.
// Without a prompt the differences are dropped, as when the user discards them.
void SetSaveDifferencesPrompt(TSaveDifferencesPrompt Prompt);

// Puts the question when Differences has lines; otherwise does nothing.
void AskToSaveDifferences(TFigList& List, const std::string& FileName,
                          const IStringListPtr& Differences);
