/*
 * Holds strings in order, each with an optional object, and converts the list to and from line
 * text and comma text. Incoming text is split into plain strings by the free functions at the top
 * and handed to ReplaceAll, which puts them in place of the old entries. Integers, strings and
 * interfaces are attached in a box that takes the same slot as any other object. Entries keep bare
 * pointers, so an object the list must free is freed before its slot is overwritten or erased,
 * mostly through SetObject.
 */
#include "data/SafeStringList.h"

#include "data/AnsiCompare.h"
#include "data/Exceptions.h"
#include "data/FileText.h"
#include "data/StringListValue.h"

#include <string_view>
#include <utility>

namespace {

// Written whole after each line by GetText, but used by SplitLines as a set of two characters,
// either of which ends a line.
const char* const LineBreak = "\r\n";
// Far more than any list of the program's holds; a larger file is something else.
constexpr std::uintmax_t MaxTextFileSize = 64 << 20;

// A null pointer gives false, so callers need no check of their own.
bool IsBox(const TObject* Object) {
    return dynamic_cast<const TStringListValue*>(Object) != nullptr;
}

// The separators of comma text besides the comma: space and the control characters.
bool IsBlank(char C) {
    // Byte 0 and the bytes from 128 up fall outside the range and stay part of an item.
    const auto Byte = static_cast<unsigned char>(C);
    return Byte >= 1 && Byte <= ' ';
}

size_t SkipBlanks(std::string_view Text, size_t Pos) {
    while (Pos < Text.size() && IsBlank(Text[Pos]))
        ++Pos;
    return Pos;
}

// An empty item reports false; GetCommaText handles the one case where an empty item must be
// quoted.
bool NeedsQuotes(std::string_view Item) {
    for (char C : Item) {
        if (IsBlank(C) || C == '"' || C == ',')
            return true;
    }
    return false;
}

// Inner quotes are doubled so that ExtractQuoted can tell them from the closing one: a"b becomes
// "a""b".
std::string Quoted(std::string_view Item) {
    std::string Result = "\"";
    for (char C : Item) {
        Result += C;
        if (C == '"')
            Result += '"';
    }
    return Result + '"';
}

// The quoted item whose opening quote is at Pos; Pos ends after the closing quote. Without a
// closing quote the item runs to the end of the text less its last character.
std::string ExtractQuoted(std::string_view Text, size_t& Pos) {
    std::string Item;
    ++Pos;
    while (Pos < Text.size()) {
        const char C = Text[Pos++];
        if (C != '"') {
            // A quote followed by another stands for one quote character; any other quote closes
            // the item. From Pos 0, "a""b",c yields a"b and leaves Pos at 6, on the comma.
            Item += C;
        } else if (Pos < Text.size() && Text[Pos] == '"') {
            Item += '"';
            ++Pos;
        } else {
            return Item;
        }
    }
    // An unclosed "abc yields ab. A lone quote leaves nothing to remove, and pop_back on an empty
    // string is undefined.
    if (!Item.empty())
        Item.pop_back();
    return Item;
}

// At a comma this returns an empty item without moving Pos; SplitCommaText then steps over the
// comma, so its loop still advances.
std::string ExtractUnquoted(std::string_view Text, size_t& Pos) {
    const size_t Start = Pos;
    while (Pos < Text.size() && Text[Pos] != ',' && !IsBlank(Text[Pos]))
        ++Pos;
    return std::string(Text.substr(Start, Pos - Start));
}

// Unquoted blanks separate items just as commas do; a comma that ends the text adds an empty item.
std::vector<std::string> SplitCommaText(std::string_view Text) {
    // The text a b,,c, gives five items: a, b, an empty one between the two commas, c, and an
    // empty one for the final comma.
    std::vector<std::string> Items;
    size_t Pos = SkipBlanks(Text, 0);
    while (Pos < Text.size()) {
        Items.push_back(Text[Pos] == '"' ? ExtractQuoted(Text, Pos) : ExtractUnquoted(Text, Pos));
        Pos = SkipBlanks(Text, Pos);
        if (Pos < Text.size() && Text[Pos] == ',') {
            // Only a comma that is the very last character counts here: "a," gives two items, but
            // "a, " with a trailing blank gives one.
            if (Pos + 1 == Text.size())
                Items.emplace_back();
            Pos = SkipBlanks(Text, Pos + 1);
        }
    }
    return Items;
}

// Lines end at CR LF, a lone CR or a lone LF; a break at the very end adds no empty line.
std::vector<std::string> SplitLines(std::string_view Text) {
    std::vector<std::string> Lines;
    size_t Pos = 0;
    while (Pos < Text.size()) {
        const size_t End = Text.find_first_of(LineBreak, Pos);
        if (End == std::string_view::npos) {
            Lines.emplace_back(Text.substr(Pos));
            break;
        }
        Lines.emplace_back(Text.substr(Pos, End - Pos));
        Pos = End + 1;
        // CR LF is one break, so its LF must be skipped or it would add an empty line. "a\r\n\nb"
        // gives a, an empty line and b.
        if (Text[End] == '\r' && Pos < Text.size() && Text[Pos] == '\n')
            ++Pos;
    }
    return Lines;
}

} // namespace

IStringListPtr NewStringList() {
    return std::make_shared<TSafeStringList>();
}

// Destroying the vector would free no attached object, so Clear has to run first.
TSafeStringList::~TSafeStringList() {
    Clear();
}

void TSafeStringList::CheckIndex(int Index) const {
    if (Index < 0 || Index >= GetCount())
        throw EListError(Index);
}

// Null when the entry has no object or one of another type; the typed getters turn that into 0, an
// empty string or a null interface.
const TStringListValue* TSafeStringList::BoxAt(int Index) const {
    CheckIndex(Index);
    return dynamic_cast<const TStringListValue*>(FItems[Index].FObject);
}

std::string TSafeStringList::GetString(int Index) const {
    CheckIndex(Index);
    return FItems[Index].FString;
}

void TSafeStringList::SetString(int Index, const std::string& Value) {
    CheckIndex(Index);
    TStringItem& Item = FItems[Index];
    // While the list owns its objects, a new string also drops the entry's object. Otherwise the
    // object stays, so an integer attached there can still be read.
    if (FOwnsObjects) {
        delete Item.FObject;
        Item.FObject = nullptr;
    }
    Item.FString = Value;
}

TObject* TSafeStringList::GetObject(int Index) const {
    CheckIndex(Index);
    return FItems[Index].FObject;
}

void TSafeStringList::SetObject(int Index, TObject* Object) {
    CheckIndex(Index);
    // A reference to the slot itself, so the final assignment changes the entry. The index is
    // checked before anything is freed.
    TObject*& Slot = FItems[Index].FObject;
    // Attaching the object that is already there must not free it.
    if (Slot != Object && (FOwnsObjects || IsBox(Slot)))
        delete Slot;
    Slot = Object;
}

// SetObject throws on a bad index. The box is released only after it returns, so until then the
// unique_ptr still frees it.
void TSafeStringList::AttachBox(int Index, std::unique_ptr<TStringListValue> Box) {
    SetObject(Index, Box.get());
    Box.release();
}

int32_t TSafeStringList::GetInteger(int Index) const {
    const TStringListValue* Box = BoxAt(Index);
    return Box ? Box->IntValue : 0;
}

// The old box is replaced, not updated, so a pointer to it obtained earlier from GetObject is no
// longer valid.
void TSafeStringList::SetInteger(int Index, int32_t Value) {
    AttachBox(Index, std::make_unique<TStringListValue>(Value));
}

std::string TSafeStringList::GetStringValue(int Index) const {
    const TStringListValue* Box = BoxAt(Index);
    return Box ? Box->StrValue : std::string();
}

void TSafeStringList::SetStringValue(int Index, const std::string& Value) {
    AttachBox(Index, std::make_unique<TStringListValue>(Value));
}

std::shared_ptr<IInterface> TSafeStringList::GetInterface(int Index) const {
    const TStringListValue* Box = BoxAt(Index);
    return Box ? Box->IntfValue : nullptr;
}

void TSafeStringList::SetInterface(int Index, std::shared_ptr<IInterface> Value) {
    AttachBox(Index, std::make_unique<TStringListValue>(std::move(Value)));
}

// The last line gets a break too. SplitLines adds no line for it, so strings without CR or LF come
// back unchanged in number and content.
std::string TSafeStringList::GetText() const {
    std::string Text;
    for (const TStringItem& Item : FItems)
        Text += Item.FString + LineBreak;
    return Text;
}

void TSafeStringList::SetText(const std::string& Text) {
    ReplaceAll(SplitLines(Text));
}

std::string TSafeStringList::GetCommaText() const {
    // Without the quotes, a list of one empty string would give the same text as an empty list.
    if (FItems.size() == 1 && FItems.front().FString.empty())
        return "\"\"";
    std::string Text;
    for (const TStringItem& Item : FItems) {
        if (&Item != &FItems.front())
            Text += ',';
        Text += NeedsQuotes(Item.FString) ? Quoted(Item.FString) : Item.FString;
    }
    return Text;
}

void TSafeStringList::SetCommaText(const std::string& Text) {
    ReplaceAll(SplitCommaText(Text));
}

// The new entries are ready before the old ones go, so a failure leaves the list as it was.
void TSafeStringList::ReplaceAll(std::vector<std::string> Lines) {
    std::vector<TStringItem> Items;
    Items.reserve(Lines.size());
    for (std::string& Line : Lines)
        Items.push_back({std::move(Line), nullptr});
    // Clear frees the old objects under the current OwnsObjects setting, which itself is kept.
    Clear();
    FItems = std::move(Items);
}

bool TSafeStringList::GetOwnsObjects() const {
    return FOwnsObjects;
}

void TSafeStringList::SetOwnsObjects(bool Value) {
    FOwnsObjects = Value;
}

int TSafeStringList::GetCount() const {
    return static_cast<int>(FItems.size());
}

void TSafeStringList::Add(const std::string& Value) {
    FItems.push_back({Value, nullptr});
}

void TSafeStringList::AddObject(const std::string& Value, TObject* Object) {
    FItems.push_back({Value, Object});
}

// If push_back throws, the box is still held by the unique_ptr and is freed with it.
void TSafeStringList::AddBox(const std::string& Value, std::unique_ptr<TStringListValue> Box) {
    FItems.push_back({Value, Box.get()});
    Box.release();
}

void TSafeStringList::AddInteger(const std::string& Value, int32_t Integer) {
    AddBox(Value, std::make_unique<TStringListValue>(Integer));
}

void TSafeStringList::AddStringValue(const std::string& Value, const std::string& StringValue) {
    AddBox(Value, std::make_unique<TStringListValue>(StringValue));
}

void TSafeStringList::AddInterface(const std::string& Value,
                                   std::shared_ptr<IInterface> Interface) {
    AddBox(Value, std::make_unique<TStringListValue>(std::move(Interface)));
}

void TSafeStringList::Insert(int Index, const std::string& Value) {
    // An index equal to the count is allowed and appends: with three entries, 0 to 3 are valid.
    if (Index < 0 || Index > GetCount())
        throw EListError(Index);
    FItems.insert(FItems.begin() + Index, {Value, nullptr});
}

void TSafeStringList::Delete(int Index) {
    // Checks the index and frees what the list owns; erase alone would discard the bare pointer.
    SetObject(Index, nullptr);
    FItems.erase(FItems.begin() + Index);
}

// Only the strings are written; attached objects and boxes are not saved.
void TSafeStringList::SaveToFile(const std::string& FileName) const {
    SaveFileTextAtomically(FileName, GetText());
}

void TSafeStringList::LoadFromFile(const std::string& FileName) {
    // The whole text is read before SetText starts, so an exception from the read leaves the list
    // untouched.
    SetText(LoadFileText(FileName, {MaxTextFileSize, "a text list takes"}));
}

void TSafeStringList::Sort() {
    // Strings are looked up by position at each call, because exchanges move entries between
    // comparisons.
    CustomSort([this](IStringList&, int Index1, int Index2) {
        return AnsiCompareText(FItems[Index1].FString, FItems[Index2].FString);
    });
}

void TSafeStringList::CustomSort(const TStringListSortCompare& Compare) {
    if (GetCount() > 1)
        QuickSort(0, GetCount() - 1, Compare);
}

void TSafeStringList::Exchange(int Index1, int Index2) {
    CheckIndex(Index1);
    CheckIndex(Index2);
    std::swap(FItems[Index1], FItems[Index2]);
}

// Hoare's partition around the entry at P, which is followed as exchanges move it. The scans stop
// at the range's ends, so a comparison that contradicts itself cannot run them off the list.
void TSafeStringList::QuickSort(int L, int R, const TStringListSortCompare& Compare) {
    while (L < R) {
        int I = L;
        int J = R;
        int P = L + (R - L) / 2;
        do {
            while (I < R && Compare(*this, I, P) < 0)
                ++I;
            while (J > L && Compare(*this, J, P) > 0)
                --J;
            if (I <= J) {
                if (I != J)
                    Exchange(I, J);
                if (P == I)
                    P = J;
                else if (P == J)
                    P = I;
                ++I;
                --J;
            }
        } while (I <= J);
        // The two parts are disjoint, so sorting the smaller one first changes no result and keeps
        // the recursion shallow.
        if (J - L < R - I) {
            QuickSort(L, J, Compare);
            L = I;
        } else {
            QuickSort(I, R, Compare);
            R = J;
        }
    }
}

// A linear search that needs no sorted list. It returns the first entry that Sort's comparison
// calls equal, or -1.
int TSafeStringList::IndexOf(const std::string& Value) const {
    for (int Index = 0; Index < GetCount(); ++Index) {
        if (AnsiCompareText(FItems[Index].FString, Value) == 0)
            return Index;
    }
    return -1;
}

void TSafeStringList::Clear() {
    for (int Index = 0; Index < GetCount(); ++Index)
        SetObject(Index, nullptr);
    FItems.clear();
}
