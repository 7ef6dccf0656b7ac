/*
 * Tests the string list as its users see it, from NewStringList through IStringList. Most tests
 * build a list, change it and compare the texts that Entries reads back; destruction counters and
 * weak pointers show what happened to the attached objects. Table-driven tests cover splitting
 * text into lines and the comma text format in both directions. The file tests work in a temporary
 * folder of their own and also look at what a save leaves beside its target, since a failed save
 * has to keep the old file and add nothing.
 */
#include "data/SafeStringList.h"

#include "CountedObject.h"
#include "VisibleText.h"
#include "data/AnsiCompare.h"
#include "data/Exceptions.h"
#include "data/StringListValue.h"
#include "tests/support/CaseName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::StrEq;
using testing::ThrowsMessage;

class TSomeInterface : public IInterface {};

// Reads by index and copies the texts, so the result stays valid after the list changes.
std::vector<std::string> Entries(const IStringList& List) {
    std::vector<std::string> Result;
    for (int Index = 0; Index < List.GetCount(); ++Index)
        Result.push_back(List.GetString(Index));
    return Result;
}

IStringListPtr ListOf(const std::vector<std::string>& Items) {
    IStringListPtr List = NewStringList();
    for (const std::string& Item : Items)
        List->Add(Item);
    return List;
}

// Insert accepts an index equal to the count and then appends: "e" goes in at 4 while the list
// holds four entries. Equal texts are allowed, so the second "b" stays as an entry of its own.
TEST(SafeStringList, AddsInsertsAndDeletesEntries) {
    IStringListPtr List = NewStringList();
    EXPECT_EQ(List->GetCount(), 0);
    EXPECT_FALSE(List->GetOwnsObjects());

    List->Add("b");
    List->Add("d");
    List->Insert(0, "a");
    List->Insert(2, "c");
    List->Insert(4, "e");
    List->Add("b");
    EXPECT_THAT(Entries(*List), ElementsAre("a", "b", "c", "d", "e", "b"));

    List->Delete(1);
    List->SetString(0, "A");
    EXPECT_THAT(Entries(*List), ElementsAre("A", "c", "d", "e", "b"));
    List->Clear();
    EXPECT_EQ(List->GetCount(), 0);
}

// An entry has room for one extra value, kept in a TStringListValue box that takes the place of
// its object. Reading a kind of value that the box does not hold gives that kind's default, 0, ""
// or null, and never raises an error.
TEST(SafeStringList, BoxesCarryOneValueBesideTheText) {
    auto Interface = std::make_shared<TSomeInterface>();
    IStringListPtr List = NewStringList();
    List->Add("plain");
    List->AddInteger("int", -7);
    List->AddStringValue("k", "v");
    List->AddInterface("intf", Interface);

    EXPECT_EQ(List->GetInteger(0), 0);
    EXPECT_EQ(List->GetStringValue(0), "");
    EXPECT_EQ(List->GetInterface(0), nullptr);
    EXPECT_EQ(List->GetObject(0), nullptr);

    EXPECT_EQ(List->GetInteger(1), -7);
    EXPECT_EQ(List->GetStringValue(1), "");
    EXPECT_EQ(List->GetString(2), "k");
    EXPECT_EQ(List->GetStringValue(2), "v");
    EXPECT_EQ(List->GetInteger(2), 0);
    EXPECT_EQ(List->GetInterface(3), Interface);
    EXPECT_EQ(List->GetInteger(3), 0);

    // The box is visible through GetObject, so code that walks the objects of a list has to expect
    // boxes among them.
    auto* Box = dynamic_cast<TStringListValue*>(List->GetObject(1));
    ASSERT_NE(Box, nullptr);
    EXPECT_EQ(Box->IntValue, -7);

    // Setting a value works on an entry without a box as well as on one holding another kind. The
    // earlier value is gone afterwards: entry 1 had -7 and reads 0 once it carries text.
    List->SetInteger(0, 12);
    List->SetStringValue(1, "now text");
    List->SetInterface(2, Interface);
    EXPECT_EQ(List->GetInteger(0), 12);
    EXPECT_EQ(List->GetStringValue(1), "now text");
    EXPECT_EQ(List->GetInteger(1), 0);
    EXPECT_EQ(List->GetInterface(2), Interface);
    EXPECT_EQ(List->GetStringValue(2), "");
}

// The typed getters must recognise that the attached object is not a box and return defaults
// instead of reading it as one.
TEST(SafeStringList, AnEntryWithAPlainObjectHasNoBoxedValues) {
    int Destroyed = 0;
    TCountedObject Object(Destroyed);
    IStringListPtr List = NewStringList();
    List->AddObject("x", &Object);
    EXPECT_EQ(List->GetObject(0), &Object);
    EXPECT_EQ(List->GetInteger(0), 0);
    EXPECT_EQ(List->GetStringValue(0), "");
    EXPECT_EQ(List->GetInterface(0), nullptr);
}

// Boxes go with their entry whether or not the list owns its objects; the interface a box holds
// is released with it.
TEST(SafeStringList, BoxesAreAlwaysFreed) {
    // Each entry is one way for a box to lose its place in the list. The last does nothing here,
    // because a callback with a mere reference cannot release the list; the loop below does it by
    // name.
    const std::vector<std::pair<const char*, std::function<void(IStringList&)>>> Detaches = {
        {"SetObject", [](IStringList& List) { List.SetObject(0, nullptr); }},
        {"SetInteger", [](IStringList& List) { List.SetInteger(0, 1); }},
        {"Delete", [](IStringList& List) { List.Delete(0); }},
        {"Clear", [](IStringList& List) { List.Clear(); }},
        {"SetText", [](IStringList& List) { List.SetText("new"); }},
        {"SetCommaText", [](IStringList& List) { List.SetCommaText("new"); }},
        {"last release", [](IStringList&) {}},
    };
    for (const auto& [Name, Detach] : Detaches) {
        SCOPED_TRACE(Name);
        auto Interface = std::make_shared<TSomeInterface>();
        std::weak_ptr<TSomeInterface> Watch = Interface;
        IStringListPtr List = NewStringList();
        // The pointer is moved into the list so that the box holds the only strong reference. A
        // copy left in Interface would keep the object alive and Watch could not expire.
        List->AddInterface("entry", std::move(Interface));
        Detach(*List);
        if (std::string(Name) == "last release")
            List.reset();
        EXPECT_TRUE(Watch.expired());
    }
}

// Changing a text also drops the entry's object if the list owns it, so after the second rename
// GetObject returns null. Without ownership the object stays attached under the new text.
TEST(SafeStringList, SetStringFreesTheObjectOnlyWhenTheListOwnsIt) {
    int Destroyed = 0;
    IStringListPtr List = NewStringList();
    auto* Kept = new TCountedObject(Destroyed);
    List->AddObject("kept", Kept);
    List->SetString(0, "renamed");
    EXPECT_EQ(List->GetObject(0), Kept);
    EXPECT_EQ(Destroyed, 0);

    // Turning ownership on covers entries that are already in the list, so Kept now belongs to it
    // and must not be deleted by the test.
    List->SetOwnsObjects(true);
    List->SetString(0, "again");
    EXPECT_EQ(List->GetObject(0), nullptr);
    EXPECT_EQ(List->GetString(0), "again");
    EXPECT_EQ(Destroyed, 1);
}

TEST(SafeStringList, OwnedObjectsAreFreedOnDetachDeleteClearAndRelease) {
    // The counter is declared before the list and so outlives it; objects freed by the list still
    // count themselves there.
    int Destroyed = 0;
    IStringListPtr List = NewStringList();
    List->SetOwnsObjects(true);
    for (int Index = 0; Index < 5; ++Index)
        List->AddObject("o", new TCountedObject(Destroyed));

    // Five objects and this replacement make six. The replacement frees one, Delete a second, and
    // Clear the remaining four, which gives 1, 2 and 6; the object added later makes 7.
    List->SetObject(0, new TCountedObject(Destroyed));
    EXPECT_EQ(Destroyed, 1);
    List->Delete(1);
    EXPECT_EQ(Destroyed, 2);
    List->Clear();
    EXPECT_EQ(Destroyed, 6);

    List->AddObject("o", new TCountedObject(Destroyed));
    List.reset();
    EXPECT_EQ(Destroyed, 7);
}

// The objects are on the stack and First is attached to several entries, so a single delete by the
// list would be an error. The inner block releases the list before the counter is read, which
// includes its last release in the check.
TEST(SafeStringList, ObjectsThatTheListDoesNotOwnSurviveIt) {
    int Destroyed = 0;
    TCountedObject First(Destroyed);
    TCountedObject Second(Destroyed);
    {
        IStringListPtr List = NewStringList();
        List->AddObject("a", &First);
        List->AddObject("b", &First);
        List->SetObject(0, &Second);
        List->Delete(1);
        List->AddObject("c", &First);
        List->Clear();
        List->AddObject("d", &First);
    }
    EXPECT_EQ(Destroyed, 0);
}

TEST(SafeStringList, OwnershipCountsFromTheMomentItIsSwitched) {
    int Destroyed = 0;
    TCountedObject Foreign(Destroyed);
    IStringListPtr List = NewStringList();
    List->AddObject("foreign", &Foreign);
    // Foreign has to be detached before ownership is switched on; otherwise the list would free
    // this stack object when it goes.
    List->SetObject(0, nullptr);
    List->SetOwnsObjects(true);
    List->AddObject("owned", new TCountedObject(Destroyed));
    List->Delete(1);
    EXPECT_EQ(Destroyed, 1);
}

// Attaching the object an entry already has must not free it first, or the entry would be left
// with a dangling pointer.
TEST(SafeStringList, AttachingTheSameObjectAgainKeepsIt) {
    int Destroyed = 0;
    IStringListPtr List = NewStringList();
    List->SetOwnsObjects(true);
    auto* Object = new TCountedObject(Destroyed);
    List->AddObject("a", Object);
    List->SetObject(0, Object);
    EXPECT_EQ(Destroyed, 0);
    EXPECT_EQ(List->GetObject(0), Object);
}

// Every indexed operation checks its index before it changes anything.
TEST(SafeStringList, IndexErrorsNameTheIndexAndLeaveTheListUnchanged) {
    using TCall = std::function<void(IStringList&, int)>;
    // Shared by the SetInterface calls; its use count at the end shows whether any failed call
    // kept a reference.
    const auto Interface = std::make_shared<TSomeInterface>();
    // A new method of the list that takes an index belongs in this table, which runs it through
    // the same bad indexes and checks as the others.
    const std::vector<std::pair<const char*, TCall>> Calls = {
        {"GetString", [](IStringList& L, int I) { L.GetString(I); }},
        {"SetString", [](IStringList& L, int I) { L.SetString(I, "x"); }},
        {"GetObject", [](IStringList& L, int I) { L.GetObject(I); }},
        {"SetObject", [](IStringList& L, int I) { L.SetObject(I, nullptr); }},
        {"GetInteger", [](IStringList& L, int I) { L.GetInteger(I); }},
        {"SetInteger", [](IStringList& L, int I) { L.SetInteger(I, 1); }},
        {"GetStringValue", [](IStringList& L, int I) { L.GetStringValue(I); }},
        {"SetStringValue", [](IStringList& L, int I) { L.SetStringValue(I, "x"); }},
        {"GetInterface", [](IStringList& L, int I) { L.GetInterface(I); }},
        {"SetInterface", [&](IStringList& L, int I) { L.SetInterface(I, Interface); }},
        {"Delete", [](IStringList& L, int I) { L.Delete(I); }},
    };
    int Destroyed = 0;
    IStringListPtr List = NewStringList();
    List->SetOwnsObjects(true);
    auto* Object = new TCountedObject(Destroyed);
    List->AddObject("a", Object);
    List->AddInteger("b", 5);
    // The address of the box is remembered, not just its value, so that swapping it for an equal
    // new box would also be noticed.
    const TObject* Box = List->GetObject(1);

    // The counter matters beside the entries: it catches an owned object that is freed before the
    // index is checked.
    const auto ExpectUnchanged = [&] {
        EXPECT_THAT(Entries(*List), ElementsAre("a", "b"));
        EXPECT_EQ(List->GetObject(0), Object);
        EXPECT_EQ(List->GetObject(1), Box);
        EXPECT_EQ(List->GetInteger(1), 5);
        EXPECT_EQ(Destroyed, 0);
    };
    for (const auto& [Name, Call] : Calls) {
        // With two entries, 2 is the first index past the end, where an off-by-one check would let
        // the call through.
        for (int Index : {-1, 2, 1000}) {
            SCOPED_TRACE(std::string(Name) + " at " + std::to_string(Index));
            const std::string Message = "List index out of bounds (" + std::to_string(Index) + ")";
            EXPECT_THAT([&] { Call(*List, Index); }, ThrowsMessage<EListError>(StrEq(Message)));
            ExpectUnchanged();
        }
    }
    // Insert has its own loop because 2, the count, is a valid place to append; 3 is its first bad
    // index.
    for (int Index : {-1, 3}) {
        EXPECT_THAT([&] { List->Insert(Index, "x"); },
                    ThrowsMessage<EListError>(
                        StrEq("List index out of bounds (" + std::to_string(Index) + ")")));
        ExpectUnchanged();
    }
    // The box made for a failed attach is freed at once: it held the last other reference.
    EXPECT_EQ(Interface.use_count(), 1);
}

struct TTextCase {
    std::string Text;
    std::vector<std::string> Lines;
};

// GoogleTest finds PrintTo through the parameter's type and uses it when it prints the case, which
// keeps control characters readable in messages.
void PrintTo(const TTextCase& Case, std::ostream* Out) {
    *Out << VisibleText(Case.Text);
}

class SafeStringListText : public testing::TestWithParam<TTextCase> {};

TEST_P(SafeStringListText, SplitsAtEveryKindOfLineBreak) {
    // The list starts with entries so that the case of the empty text proves something: SetText
    // has to remove them, not merely add nothing.
    IStringListPtr List = ListOf({"old", "entries"});
    List->SetText(GetParam().Text);
    EXPECT_THAT(Entries(*List), ElementsAreArray(GetParam().Lines));
}

// A CR followed by LF is one break, but LF followed by CR is two, so "a\n\rb" has an empty line in
// the middle. A break ends a line and does not start another: "\r\n" is one empty line, while ""
// has none. The text with a zero byte needs its length of 10 spelled out, as the literal would
// otherwise stop at that byte. Case names come from the text and have to differ, since GoogleTest
// rejects duplicates.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeStringListText,
    testing::Values(TTextCase{"", {}}, TTextCase{"one\r\ntwo\r\n", {"one", "two"}},
                    TTextCase{"one\r\ntwo", {"one", "two"}}, TTextCase{"\r\n", {""}},
                    TTextCase{"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
                    TTextCase{"a\n\rb", {"a", "", "b"}},
                    TTextCase{"a\r\n\r\nb\n\n", {"a", "", "b", ""}},
                    TTextCase{"  spaced , kept \t", {"  spaced , kept \t"}},
                    TTextCase{std::string("nul\0inside", 10), {std::string("nul\0inside", 10)}}),
    [](const testing::TestParamInfo<TTextCase>& Info) { return CaseName(Info.param.Text); });

// The last entry gets a line break too. That makes the text reversible: a final empty entry shows
// up as one more CR LF, which SetText reads back as an entry.
TEST(SafeStringList, GetTextEndsEveryEntryWithCrLf) {
    EXPECT_EQ(NewStringList()->GetText(), "");
    EXPECT_EQ(ListOf({"one", "", "two"})->GetText(), "one\r\n\r\ntwo\r\n");

    IStringListPtr List = NewStringList();
    List->SetText("one\r\ntwo\r\n");
    EXPECT_EQ(List->GetText(), "one\r\ntwo\r\n");
}

// Holds for both directions: the entries must write exactly this text, and this text must read
// back as the same entries. Input that the list would write differently belongs in TParseCase.
struct TCommaCase {
    std::vector<std::string> Entries;
    std::string CommaText;
};

void PrintTo(const TCommaCase& Case, std::ostream* Out) {
    *Out << VisibleText(Case.CommaText);
}

class SafeStringListWritesCommaText : public testing::TestWithParam<TCommaCase> {};

TEST_P(SafeStringListWritesCommaText, AndReadsItBack) {
    IStringListPtr List = ListOf(GetParam().Entries);
    EXPECT_EQ(List->GetCommaText(), GetParam().CommaText);

    IStringListPtr Back = NewStringList();
    Back->SetCommaText(GetParam().CommaText);
    EXPECT_THAT(Entries(*Back), ElementsAreArray(GetParam().Entries));
}

// Entries with spaces, control characters, commas or quotes are put in quotes, and quotes inside
// are doubled; the high byte E9 needs none. Empty entries are bare between commas, as in "a,,b",
// but a lone empty entry is written as two quotes, because empty text already stands for a list
// without entries.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeStringListWritesCommaText,
    testing::Values(TCommaCase{{}, ""}, TCommaCase{{""}, "\"\""}, TCommaCase{{"a"}, "a"},
                    TCommaCase{{"a b", "c"}, "\"a b\",c"},
                    TCommaCase{{"Elemental League", "Atlantis Guild"},
                               "\"Elemental League\",\"Atlantis Guild\""},
                    TCommaCase{{"say \"hi\"", "x,y"}, "\"say \"\"hi\"\"\",\"x,y\""},
                    TCommaCase{{"tab\there", "line\nbreak"}, "\"tab\there\",\"line\nbreak\""},
                    TCommaCase{{"", "a", ""}, ",a,"}, TCommaCase{{"a", "", "b"}, "a,,b"},
                    TCommaCase{{"caf\xE9", "R001"}, "caf\xE9,R001"}),
    [](const testing::TestParamInfo<TCommaCase>& Info) { return CaseName(Info.param.CommaText); });

// Checked from text to entries only, for spellings that need not match what the list writes: "a
// b,c" gives three entries, which would be written as "a,b,c".
struct TParseCase {
    std::string CommaText;
    std::vector<std::string> Entries;
};

void PrintTo(const TParseCase& Case, std::ostream* Out) {
    *Out << VisibleText(Case.CommaText);
}

class SafeStringListParsesCommaText : public testing::TestWithParam<TParseCase> {};

TEST_P(SafeStringListParsesCommaText, IntoEntries) {
    IStringListPtr List = ListOf({"old"});
    List->SetCommaText(GetParam().CommaText);
    EXPECT_THAT(Entries(*List), ElementsAreArray(GetParam().Entries));
}

// Outside quotes a space separates items just as a comma does, and blanks around items are
// dropped. A comma at the very end adds an empty item, yet "x, " with a blank after it does not. A
// closing quote ends its item even without a separator, so "\"a\"b" gives two, while a doubled
// quote inside stands for one. A zero byte is ordinary content.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeStringListParsesCommaText,
    testing::Values(TParseCase{"", {}}, TParseCase{"   ", {}},
                    TParseCase{"a, b ,\"c d\"", {"a", "b", "c d"}},
                    TParseCase{"a b,c", {"a", "b", "c"}}, TParseCase{"\"a b\",c", {"a b", "c"}},
                    TParseCase{"x,", {"x", ""}}, TParseCase{"x, ", {"x"}},
                    TParseCase{",", {"", ""}}, TParseCase{"\t a \r\n", {"a"}},
                    TParseCase{"\"a\"b", {"a", "b"}}, TParseCase{"\"a\"\"b\"", {"a\"b"}},
                    // without a closing quote the item loses the text's last character
                    TParseCase{"\"abc", {"ab"}}, TParseCase{"x,\"abc def", {"x", "abc de"}},
                    TParseCase{"\"", {""}}, TParseCase{"\"a\"\"", {"a"}},
                    TParseCase{std::string("a\0b,c", 5), {std::string("a\0b", 3), "c"}}),
    [](const testing::TestParamInfo<TParseCase>& Info) { return CaseName(Info.param.CommaText); });

// "ALPHA" at 1 wins over the exact match at 2, so case does not decide between candidates. The
// bytes C9 and E9 count as one letter in two cases, but not as a plain e, which is why "ete" is
// not found.
TEST(SafeStringList, IndexOfIgnoresCaseAndFindsTheFirstMatch) {
    IStringListPtr List = ListOf({"beta", "ALPHA", "alpha", "\xC9t\xE9"});
    EXPECT_EQ(List->IndexOf("alpha"), 1);
    EXPECT_EQ(List->IndexOf("Beta"), 0);
    EXPECT_EQ(List->IndexOf("\xE9T\xC9"), 3);
    EXPECT_EQ(List->IndexOf("ete"), -1);
    EXPECT_EQ(List->IndexOf("gamma"), -1);
    EXPECT_EQ(NewStringList()->IndexOf(""), -1);
}

TEST(SafeStringList, SortOrdersIgnoringCaseAndMovesObjectsWithTheirText) {
    IStringListPtr List = NewStringList();
    // Each number is the place its text should take, counted from 1, so the loop at the end fails
    // if a text moves without its box.
    List->AddInteger("delta", 4);
    List->AddInteger("Alpha", 1);
    List->AddInteger("charlie", 3);
    List->AddInteger("BRAVO", 2);
    // The literal is split because a hex escape takes in every hex digit that follows, and the c
    // of "cho" is one.
    List->AddInteger("\xC9"
                     "cho",
                     5);
    List->Sort();
    EXPECT_THAT(Entries(*List), ElementsAre("Alpha", "BRAVO", "charlie", "delta",
                                            "\xC9"
                                            "cho"));
    for (int Index = 0; Index < List->GetCount(); ++Index)
        EXPECT_EQ(List->GetInteger(Index), Index + 1);
}

TEST(SafeStringList, SortAgreesWithTheSharedComparisonOnManyEntries) {
    // The fixed seed gives the same entries on each run, so a failure can be repeated.
    std::mt19937 Generator(42);
    std::uniform_int_distribution<int> Letter(0, 5);
    const std::string Letters = "aAbB\xE9\xC9";
    IStringListPtr List = NewStringList();
    for (int Index = 0; Index < 2000; ++Index) {
        std::string Entry;
        // Entries have one to four letters. With six letters to choose from, the 500 one-letter
        // entries alone must repeat, so the sort meets many equal texts and texts that differ only
        // in case.
        for (int Length = Index % 4; Length >= 0; --Length)
            Entry += Letters[Letter(Generator)];
        List->Add(Entry);
    }
    std::vector<std::string> Expected = Entries(*List);
    List->Sort();
    std::vector<std::string> Sorted = Entries(*List);
    // Two checks are needed. This one proves the order, in which equal neighbours are fine; the
    // comparison below, with both sides sorted by bytes, proves that no entry was lost, doubled or
    // altered.
    EXPECT_TRUE(std::is_sorted(Sorted.begin(), Sorted.end(), [](const auto& A, const auto& B) {
        return AnsiCompareText(A, B) < 0;
    }));
    std::sort(Sorted.begin(), Sorted.end());
    std::sort(Expected.begin(), Expected.end());
    EXPECT_EQ(Sorted, Expected);
}

// With fewer than two entries there is nothing to compare, so the callback must not run at all.
TEST(SafeStringList, SortLeavesShortListsAlone) {
    IStringListPtr Empty = NewStringList();
    Empty->Sort();
    EXPECT_EQ(Empty->GetCount(), 0);

    int Calls = 0;
    IStringListPtr One = ListOf({"only"});
    One->CustomSort([&Calls](IStringList&, int, int) { return ++Calls; });
    EXPECT_EQ(Calls, 0);
    EXPECT_THAT(Entries(*One), ElementsAre("only"));
}

// The comparison reads the list while it is being sorted, by index.
TEST(SafeStringList, CustomSortAsksTheCallersComparison) {
    IStringListPtr List = NewStringList();
    List->AddInteger("two", 2);
    List->AddInteger("three", 3);
    List->AddInteger("one", 1);
    List->AddInteger("four", 4);
    // A positive result puts the first entry after the second. Subtracting the first from the
    // second therefore sorts downwards: for "one" against "four" it gives 4 - 1 = 3, and "one"
    // goes behind.
    List->CustomSort([](IStringList& Sorted, int Index1, int Index2) {
        return Sorted.GetInteger(Index2) - Sorted.GetInteger(Index1);
    });
    EXPECT_THAT(Entries(*List), ElementsAre("four", "three", "two", "one"));
}

// A comparison that contradicts itself leaves some order, but never reads outside the list.
TEST(SafeStringList, CustomSortSurvivesAnInconsistentComparison) {
    std::mt19937 Generator(7);
    std::vector<std::string> Items;
    for (int Index = 0; Index < 200; ++Index)
        Items.push_back(std::to_string(Index));
    // First come comparisons that give the same answer for any pair, even with the two swapped; a
    // sort that relies on them to stop a scan would run past the end. The second sort then gets
    // random answers from -1 to 1.
    for (int Always : {-1, 1}) {
        IStringListPtr List = ListOf(Items);
        List->CustomSort([Always](IStringList&, int, int) { return Always; });
        List->CustomSort([&Generator](IStringList& Sorted, int Index1, int Index2) {
            // The results are not used. The calls are there because GetString raises an error for
            // an index outside the list, which would end the test.
            Sorted.GetString(Index1);
            Sorted.GetString(Index2);
            return static_cast<int>(Generator() % 3) - 1;
        });
        // No particular order can be expected here, so only the set of entries is compared, both
        // sides sorted.
        std::vector<std::string> After = Entries(*List);
        std::sort(After.begin(), After.end());
        std::vector<std::string> Before = Items;
        std::sort(Before.begin(), Before.end());
        EXPECT_EQ(After, Before);
    }
}

// A fresh folder for each test, removed afterwards.
class SafeStringListFile : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, and the
        // folder's real name is in Template only after the call.
        std::string Template = (fs::temp_directory_path() / "stringlist-XXXXXX").string();
        ASSERT_NE(::mkdtemp(Template.data()), nullptr);
        FFolder = Template;
        // Other users must reach the folder for the test that drops privileges.
        fs::permissions(FFolder,
                        fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    }
    void TearDown() override {
        // Gives the owner full rights again before deleting: a test may have taken away the write
        // right, without which the files inside cannot be removed.
        fs::permissions(FFolder, fs::perms::owner_all);
        fs::remove_all(FFolder);
    }

    std::string PathOf(const std::string& Name) const { return (FFolder / Name).string(); }

    // A folder is listed in no defined order, so the names are sorted and tests can compare them
    // exactly. Temporary files left behind show up here.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> Names;
        for (const fs::directory_entry& Entry : fs::directory_iterator(FFolder))
            Names.push_back(Entry.path().filename().string());
        std::sort(Names.begin(), Names.end());
        return Names;
    }

    static void WriteFile(const std::string& Path, const std::string& Bytes) {
        // The stream is a temporary and closes at the end of the statement, so the bytes are in
        // the file when the function returns.
        std::ofstream(Path, std::ios::binary) << Bytes;
    }

    static std::string ReadFile(const std::string& Path) {
        std::ifstream In(Path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(In), {});
    }

    // Every failed save has to raise the same error with the full path, whatever the cause, so
    // callers need to check only what became of the files.
    static void ExpectSaveFails(const std::string& Path) {
        IStringListPtr List = ListOf({"new", "content"});
        EXPECT_THAT([&] { List->SaveToFile(Path); },
                    ThrowsMessage<EFCreateError>(StrEq("Cannot create file " + Path)));
    }

    fs::path FFolder;
};

TEST_F(SafeStringListFile, SavesAndLoadsTheTextBytesUnchanged) {
    const std::string Path = PathOf("list.txt");
    IStringListPtr List = ListOf({"R001", "caf\xE9", ""});
    List->SaveToFile(Path);
    EXPECT_EQ(ReadFile(Path), "R001\r\ncaf\xE9\r\n\r\n");

    IStringListPtr Loaded = ListOf({"old"});
    Loaded->LoadFromFile(Path);
    EXPECT_THAT(Entries(*Loaded), ElementsAre("R001", "caf\xE9", ""));

    // The second save is shorter than the first, so bytes of the old content left at the end would
    // show. The folder must then hold the list alone, without temporary files.
    List->Delete(2);
    List->SaveToFile(Path);
    EXPECT_EQ(ReadFile(Path), "R001\r\ncaf\xE9\r\n");
    EXPECT_THAT(FolderEntries(), ElementsAre("list.txt"));
}

TEST_F(SafeStringListFile, LoadsLinesWithAnyLineBreak) {
    const std::string Path = PathOf("unix.txt");
    WriteFile(Path, "one\ntwo\rthree");
    IStringListPtr List = NewStringList();
    List->LoadFromFile(Path);
    EXPECT_THAT(Entries(*List), ElementsAre("one", "two", "three"));
}

TEST_F(SafeStringListFile, LoadFailureRaisesAndLeavesTheListUnchanged) {
    IStringListPtr List = ListOf({"kept"});
    // The two paths fail differently: the first does not exist, while the second exists but is a
    // folder. Both must give the same error, before the old entries are dropped.
    for (const std::string& Path : {PathOf("missing.txt"), FFolder.string()}) {
        EXPECT_THAT([&] { List->LoadFromFile(Path); },
                    ThrowsMessage<EFOpenError>(StrEq("Cannot open file " + Path)));
        EXPECT_THAT(Entries(*List), ElementsAre("kept"));
    }
}

TEST_F(SafeStringListFile, ReplacingKeepsTheFilesPermissions) {
    const std::string Path = PathOf("list.txt");
    WriteFile(Path, "old\r\n");
    // These rights differ from what a newly created file normally gets, so a save that puts a new
    // file in place of the old one has to carry them over.
    fs::permissions(Path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ListOf({"new"})->SaveToFile(Path);
    EXPECT_EQ(ReadFile(Path), "new\r\n");
    EXPECT_EQ(fs::status(Path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A folder in the target's place lets the save fail although its parent is writable, so this also
// checks that anything written on the way is cleaned up.
TEST_F(SafeStringListFile, SaveOverAFolderFailsAndLeavesNoTemporaryFile) {
    const std::string Path = PathOf("folder");
    fs::create_directory(Path);
    ExpectSaveFails(Path);
    EXPECT_TRUE(fs::is_directory(Path));
    EXPECT_THAT(FolderEntries(), ElementsAre("folder"));
}

TEST_F(SafeStringListFile, SaveIntoAMissingFolderFails) {
    ExpectSaveFails(PathOf("no-such-folder/list.txt"));
    EXPECT_THAT(FolderEntries(), ElementsAre());
}

// What killed saves of the same file left behind goes with the next save, once no save has
// touched it for an hour and none holds it; anything else beside the file stays.
TEST_F(SafeStringListFile, ASaveRemovesOnlyStaleTemporaryFilesOfTheSameFile) {
    enum TKind { Stale, Fresh, Locked, Folder };
    // A leftover is removed only if its name is the full target name, ".tmp", digits, a dash and
    // digits. Apart from the fresh one, all are made old enough, so the others that stay do so for
    // their name, their lock or for being a folder.
    const struct {
        const char* Name;
        TKind Kind;
        bool Removed;
    } Leftovers[] = {
        {"list.txt.tmp4711-0", Stale, true},   {"list.txt.tmp4711-1", Fresh, false},
        {"list.txt.tmp4712-0", Locked, false}, {"list.txt.tmp4713-0", Folder, false},
        {"list.txt.tmp4714-x", Stale, false},  {"list.txt.tmp-0", Stale, false},
        {"list.txt.tmp.bak", Stale, false},    {"other.txt.tmp4711-0", Stale, false},
        {"alist.txt.tmp4711-0", Stale, false},
    };
    std::vector<std::string> Kept = {"list.txt"};
    std::vector<int> Locks;
    for (const auto& Leftover : Leftovers) {
        const std::string Path = PathOf(Leftover.Name);
        if (Leftover.Kind == Folder)
            fs::create_directory(Path);
        else
            WriteFile(Path, "half a list");
        // Comes after the file is written, because writing sets the time to now. Two hours is
        // clearly past the limit of one.
        if (Leftover.Kind != Fresh)
            fs::last_write_time(Path, fs::file_time_type::clock::now() - std::chrono::hours(2));
        // A flock belongs to the open file, not to the process, so it also holds against a save in
        // this same process. The descriptor has to stay open until after the save, since closing
        // it drops the lock.
        if (Leftover.Kind == Locked) {
            Locks.push_back(::open(Path.c_str(), O_RDONLY | O_CLOEXEC));
            ASSERT_EQ(::flock(Locks.back(), LOCK_EX), 0);
        }
        if (!Leftover.Removed)
            Kept.push_back(Leftover.Name);
    }
    ListOf({"new"})->SaveToFile(PathOf("list.txt"));
    for (const int Lock : Locks)
        ::close(Lock);
    std::sort(Kept.begin(), Kept.end());
    EXPECT_EQ(FolderEntries(), Kept);
    EXPECT_EQ(ReadFile(PathOf("list.txt")), "new\r\n");
}

// Runs the enclosed code as an unprivileged user when the tests run as root, for whom every
// folder is writable.
class TWithoutRootRights {
public:
    // Changes the effective user only. The real user stays root, which is what lets the destructor
    // switch back. For other users nothing has to be given up, and Dropped returns true at once.
    TWithoutRootRights() : FWasRoot(::geteuid() == 0) {
        constexpr uid_t Nobody = 65534;
        FDropped = !FWasRoot || ::seteuid(Nobody) == 0;
    }
    // Switches back only if the constructor really changed the user.
    ~TWithoutRootRights() {
        if (FWasRoot && FDropped && ::seteuid(0) != 0)
            std::abort(); // the rest of the run would test with the wrong rights
    }
    bool Dropped() const { return FDropped; }

private:
    bool FWasRoot;
    bool FDropped;
};

TEST_F(SafeStringListFile, SaveIntoAFolderWithoutWriteRightsKeepsTheOldFile) {
    const std::string Path = PathOf("list.txt");
    WriteFile(Path, "old\r\n");
    // Without the write right no file can be created in the folder or replaced there. Others keep
    // the execute right, so the unprivileged user still reaches the old file.
    fs::permissions(FFolder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_exec |
                                 fs::perms::others_exec);
    {
        // The block ends before the folder is listed, since the unprivileged user may enter it but
        // not read it. A skip leaves the test from inside the block, and the destructor still
        // restores the rights.
        TWithoutRootRights Unprivileged;
        if (!Unprivileged.Dropped())
            GTEST_SKIP() << "cannot give up root rights here";
        ExpectSaveFails(Path);
    }
    EXPECT_EQ(ReadFile(Path), "old\r\n");
    EXPECT_THAT(FolderEntries(), ElementsAre("list.txt"));
}

// A disk that fills up in the middle of the write, made with the file size limit.
TEST_F(SafeStringListFile, AWriteThatFailsHalfwayKeepsTheOldFile) {
    const std::string Path = PathOf("list.txt");
    WriteFile(Path, "old\r\n");
    IStringListPtr List = NewStringList();
    // The text comes to 5890 bytes, 3890 for the entries and 2000 for the line breaks, far above
    // the limit of 100 set below.
    for (int Index = 0; Index < 1000; ++Index)
        List->Add("R" + std::to_string(Index));

    rlimit Saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &Saved), 0);
    // Going over the limit sends SIGXFSZ, which ends the process by default. Ignored, it leaves
    // the write to fail with an error that the save can report.
    const auto SavedHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered; an unprivileged process could not raise the hard one again.
    rlimit Small = Saved;
    Small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Small), 0);
    // The limit holds for the whole process, so it is lifted right after this check and before
    // anything else writes. The signal handler comes back last, when the limit can no longer
    // trigger it.
    EXPECT_THAT([&] { List->SaveToFile(Path); },
                ThrowsMessage<EFCreateError>(StrEq("Cannot create file " + Path)));
    ::setrlimit(RLIMIT_FSIZE, &Saved);
    std::signal(SIGXFSZ, SavedHandler);

    EXPECT_EQ(ReadFile(Path), "old\r\n");
    EXPECT_THAT(FolderEntries(), ElementsAre("list.txt"));
}

} // namespace
