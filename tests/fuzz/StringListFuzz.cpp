// Comma text and line text of the string list. Writing entries and reading the text back gives
// the same entries: for comma text any entries, for line text entries without line breaks (a
// break separates lines). The input is read both as text (whose entries then go round again) and
// as a series of entries.

#include "FuzzCheck.h"

#include "data/StringList.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Entries(const IStringList& List) {
    std::vector<std::string> Result;
    for (int Index = 0; Index < List.GetCount(); ++Index)
        Result.push_back(List.GetString(Index));
    return Result;
}

IStringListPtr ListOf(const std::vector<std::string>& Lines) {
    IStringListPtr List = NewStringList();
    for (const std::string& Line : Lines)
        List->Add(Line);
    return List;
}

void CheckCommaRoundTrip(const std::vector<std::string>& Lines) {
    const IStringListPtr Read = NewStringList();
    Read->SetCommaText(ListOf(Lines)->GetCommaText());
    FuzzCheck(Entries(*Read) == Lines, "entries -> comma text -> the same entries");
}

void CheckLineRoundTrip(const std::vector<std::string>& Lines) {
    const IStringListPtr Read = NewStringList();
    Read->SetText(ListOf(Lines)->GetText());
    FuzzCheck(Entries(*Read) == Lines, "entries without breaks -> text -> the same entries");
}

std::string WithoutBreaks(std::string Line) {
    std::erase_if(Line, [](char C) { return C == '\r' || C == '\n'; });
    return Line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    const IStringListPtr FromComma = NewStringList();
    FromComma->SetCommaText(Text);
    CheckCommaRoundTrip(Entries(*FromComma));
    const IStringListPtr FromLines = NewStringList();
    FromLines->SetText(Text);
    CheckLineRoundTrip(Entries(*FromLines));

    FuzzedDataProvider Provider(Data, Size);
    std::vector<std::string> Lines;
    while (Provider.remaining_bytes() > 0)
        Lines.push_back(Provider.ConsumeRandomLengthString());
    CheckCommaRoundTrip(Lines);
    std::transform(Lines.begin(), Lines.end(), Lines.begin(), WithoutBreaks);
    CheckLineRoundTrip(Lines);
    return 0;
}
