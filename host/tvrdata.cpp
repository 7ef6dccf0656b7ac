// tvrdata: the master figure data as the program reads it, for the people who maintain it.
//   tvrdata master [FILE]              the built master list as JSON
//   tvrdata list LISTFILE [MASTERFILE] a list file as the program writes it back
//   tvrdata resources                  what the executable carries

#include "data/AnsiText.h"
#include "data/FigListMaster.h"
#include "data/FigureDef.h"
#include "data/FigureListDef.h"
#include "data/FileText.h"
#include "data/GlobalSingletons.h"
#include "data/StringHash.h"
#include "data/rvconsts.h"
#include "host/JsonWriter.h"
#include "platform/Resources.h"

#include <QCoreApplication>
#include <QImageReader>

#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr char Usage[] = "usage: tvrdata master [FILE]\n"
                         "       tvrdata list LISTFILE [MASTERFILE]\n"
                         "       tvrdata resources\n";

// The master data from FileName, or the embedded one when there is none.
void UseMasterData(const std::string& FileName) {
    // The lambda holds its own copy of FileName, so it can still be called after this function has
    // returned. Run chooses the source before it prints anything, as printing is what asks for the
    // master list.
    if (FileName.empty())
        UseEmbeddedMasterData();
    else
        SetMasterTextSource([FileName] { return LoadFileText(FileName); });
}

// The program's texts are ANSI and JSON is UTF-8, so values pass through this conversion;
// WriteParts converts its keys itself.
void WriteText(TJsonWriter& Json, const std::string& Ansi) {
    Json.String(AnsiToUtf8(Ansi));
}

// The list's entries as an array; null for no list.
void WriteTexts(TJsonWriter& Json, const IStringListPtr& List) {
    // Readers can tell the two cases apart: a missing list gives null, a list without entries
    // gives [].
    if (!List) {
        Json.Null();
        return;
    }
    Json.BeginArray();
    for (int Index = 0; Index < List->GetCount(); ++Index)
        WriteText(Json, List->GetString(Index));
    Json.EndArray();
}

// Stats are keyed by their TFigStats ordinal and empty ones are left out. If only ordinal 2 holds
// a text, "9", and there are no abilities, the click becomes {"stats":{"2":"9"},"abilities":[]}.
void WriteClick(TJsonWriter& Json, const IFigure& Figure, int Click) {
    Json.BeginObject();
    Json.Key("stats");
    Json.BeginObject();
    for (int Ordinal = 0; Ordinal < FigStatCount; ++Ordinal) {
        const std::string Value = Figure.GetStat(Click, static_cast<TFigStats>(Ordinal));
        if (!Value.empty()) {
            Json.Key(std::to_string(Ordinal));
            WriteText(Json, Value);
        }
    }
    Json.EndObject();
    Json.Key("abilities");
    Json.BeginArray();
    // Abilities use the same TFigStats numbering as the stats keys, so reordering that enumeration
    // changes both parts of the output.
    for (const TFigStats Ability : Figure.GetClickAbilities(Click))
        Json.Integer(Ability);
    Json.EndArray();
    Json.EndObject();
}

// Writes one complete object and leaves the writer ready for the next value, so it serves both as
// an array element in PrintMaster and as the value after a key in WriteParts.
void WriteFigure(TJsonWriter& Json, const IFigure& Figure) {
    Json.BeginObject();
    Json.Key("number");
    WriteText(Json, Figure.GetNumber());
    Json.Key("name");
    WriteText(Json, Figure.GetName());
    Json.Key("fields");
    Json.BeginArray();
    // Empty fields are written too, so that a position in the array is the field's index.
    for (int Index = 0; Index < FieldCount; ++Index)
        WriteText(Json, Figure.GetField(Index));
    Json.EndArray();
    Json.Key("level");
    Json.Integer(Figure.GetLevel());
    Json.Key("kind");
    Json.Integer(Figure.GetKind());
    Json.Key("expansion");
    Json.Integer(Figure.GetExpansion());
    Json.Key("factions");
    Json.Integer(Figure.GetFactions());
    Json.Key("rank");
    Json.Integer(Figure.GetRank());
    Json.Key("points");
    Json.Integer(Figure.GetPoints());
    Json.Key("rarity");
    Json.Integer(Figure.GetRarity());
    Json.Key("variant");
    Json.Boolean(Figure.IsVariant());
    Json.Key("baseNumber");
    WriteText(Json, Figure.GetBaseNumber());
    Json.Key("variants");
    WriteTexts(Json, Figure.GetVariants());
    Json.Key("sculptSharers");
    WriteTexts(Json, Figure.GetSculptSharers());
    Json.Key("tip");
    WriteText(Json, Figure.GetTip());
    Json.Key("tip2");
    WriteText(Json, Figure.GetTip2());
    Json.Key("flavor");
    WriteText(Json, Figure.GetFlavor());
    Json.Key("clicks");
    Json.BeginArray();
    // The position in the array is the click's index, counted from 0; a figure without clicks gets
    // an empty array.
    for (int Click = 0; Click < Figure.GetClickCount(); ++Click)
        WriteClick(Json, Figure, Click);
    Json.EndArray();
    Json.EndObject();
}

// Every part-table key, in the string list's order, with its figure.
void WriteParts(TJsonWriter& Json, const IStringHashPtr& Parts) {
    Json.BeginObject();
    // A missing table is treated like an empty one and gives {}, not null.
    const IStringListPtr Keys = Parts ? Parts->GetKeys() : NewStringList();
    // Sorting makes the order independent of how the hash hands out its keys, so the outputs of
    // two runs can be compared.
    Keys->Sort();
    for (int Index = 0; Index < Keys->GetCount(); ++Index) {
        const std::string Key = Keys->GetString(Index);
        Json.Key(AnsiToUtf8(Key));
        WriteFigure(Json, *std::dynamic_pointer_cast<IFigure>(Parts->GetInterface(Key)));
    }
    Json.EndObject();
}

// The whole document is built in memory and printed last, so an exception on the way leaves
// standard output empty instead of half written.
void PrintMaster() {
    const TFigListMaster& Master = GetGame()->GetMasterList();
    TJsonWriter Json;
    Json.BeginObject();
    Json.Key("figures");
    Json.BeginArray();
    // HighIndex is the last index, not a count: with 0 and 4 the loop writes five figures.
    for (int Index = Master.LowIndex(); Index <= Master.HighIndex(); ++Index)
        WriteFigure(Json, *Master.FigureAt(Index));
    Json.EndArray();
    Json.Key("parts");
    WriteParts(Json, Master.GetParts());
    Json.EndObject();
    std::cout << Json.Text() << '\n';
}

void PrintList(const std::string& FileName) {
    // The result is not needed, only the call: it asks for the master list before the list file is
    // opened, so an error in the master data comes up first.
    GetGame()->GetMasterList();
    const TFigList List(FileName);
    // No UTF-8 conversion and no added newline, unlike the JSON output: this is the text just as
    // Serialize gives it.
    std::cout << List.Serialize()->GetText();
}

// A picture's size as WIDTHxHEIGHT, anything else's size in bytes.
std::string ResourceSize(const TResourceName& Resource) {
    // Whether the image reader accepts the data decides the form, not the resource's kind. A
    // readable picture gives, say, "32x16", other data of 120 bytes gives "120".
    QImageReader Picture(FindResourceA(Resource.Name, Resource.Kind));
    if (Picture.canRead()) {
        const QSize Size = Picture.size();
        return std::to_string(Size.width()) + "x" + std::to_string(Size.height());
    }
    return std::to_string(LoadResourceBytes(Resource.Name, Resource.Kind).size());
}

void PrintResources() {
    for (const TResourceName& Resource : EnumResourceNames())
        std::cout << ResourceKindName(Resource.Kind) << ' ' << Resource.Name << ' '
                  << ResourceSize(Resource) << '\n';
}

// False when the arguments name no command.
bool Run(const std::vector<std::string>& Arguments) {
    // The count includes the command itself but not the program name. "list a.txt" has two and
    // uses the embedded master data, a third names a master file, and "list" alone is refused.
    const size_t Count = Arguments.size();
    // Without arguments the command is empty, matches no branch and ends in the usage text.
    const std::string Command = Count > 0 ? Arguments[0] : "";
    if (Command == "master" && Count <= 2) {
        UseMasterData(Count > 1 ? Arguments[1] : "");
        PrintMaster();
    } else if (Command == "list" && Count >= 2 && Count <= 3) {
        UseMasterData(Count > 2 ? Arguments[2] : "");
        PrintList(Arguments[1]);
    } else if (Command == "resources" && Count == 1)
        PrintResources();
    else
        return false;
    return true;
}

} // namespace

// Returns 0 when a command ran, and 1 after a usage message or an exception. Both messages go to
// standard error, which keeps standard output free for data.
int main(int argc, char* argv[]) {
    // Copied before the application object exists, because Qt may take the options it knows out of
    // argv.
    const std::vector<std::string> Arguments(argv + 1, argv + argc);
    // Picture sizes come from Qt's image readers, which find their plugins through it.
    const QCoreApplication App(argc, argv);
    try {
        if (Run(Arguments))
            return 0;
        std::cerr << Usage;
    } catch (const std::exception& Error) {
        std::cerr << AnsiToUtf8(Error.what()) << '\n';
    }
    return 1;
}
