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
#include "platform/system/Resources.h"
#include "resources/EmbeddedMasterData.h"

#include <QCoreApplication>
#include <QImageReader>

#include <nlohmann/json.hpp>

#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// The embedded master data is a few megabytes.
constexpr std::uintmax_t MaxMasterSize = 256 << 20;

constexpr char Usage[] = "usage: tvrdata master [FILE]\n"
                         "       tvrdata list LISTFILE [MASTERFILE]\n"
                         "       tvrdata resources\n";

// The master data from FileName, or the embedded one when there is none.
void UseMasterData(const std::string& FileName) {
    if (FileName.empty())
        UseEmbeddedMasterData();
    else
        SetMasterTextSource([FileName] {
            return LoadFileText(FileName, {MaxMasterSize, "master data takes"});
        });
}

using TJson = nlohmann::ordered_json;

TJson Text(const std::string& Ansi) {
    return AnsiToUtf8(Ansi);
}

// The list's entries as an array; null for no list.
TJson Texts(const IStringListPtr& List) {
    if (!List)
        return nullptr;
    TJson Entries = TJson::array();
    for (int Index = 0; Index < List->GetCount(); ++Index)
        Entries.push_back(Text(List->GetString(Index)));
    return Entries;
}

TJson ClickOf(const IFigure& Figure, int Click) {
    TJson Stats = TJson::object();
    for (int Ordinal = 0; Ordinal < FigStatCount; ++Ordinal) {
        const std::string Value = Figure.GetStat(Click, static_cast<TFigStats>(Ordinal));
        if (!Value.empty())
            Stats[std::to_string(Ordinal)] = Text(Value);
    }
    TJson Abilities = TJson::array();
    for (const TFigStats Ability : Figure.GetClickAbilities(Click))
        Abilities.push_back(Ability);
    return {{"stats", Stats}, {"abilities", Abilities}};
}

TJson FigureOf(const IFigure& Figure) {
    TJson Fields = TJson::array();
    for (int Index = 0; Index < FieldCount; ++Index)
        Fields.push_back(Text(Figure.GetField(Index)));
    TJson Clicks = TJson::array();
    for (int Click = 0; Click < Figure.GetClickCount(); ++Click)
        Clicks.push_back(ClickOf(Figure, Click));
    return {{"number", Text(Figure.GetNumber())},
            {"name", Text(Figure.GetName())},
            {"fields", Fields},
            {"level", Figure.GetLevel()},
            {"kind", Figure.GetKind()},
            {"expansion", Figure.GetExpansion()},
            {"factions", Figure.GetFactions()},
            {"rank", Figure.GetRank()},
            {"points", Figure.GetPoints()},
            {"rarity", Figure.GetRarity()},
            {"variant", Figure.IsVariant()},
            {"baseNumber", Text(Figure.GetBaseNumber())},
            {"variants", Texts(Figure.GetVariants())},
            {"sculptSharers", Texts(Figure.GetSculptSharers())},
            {"tip", Text(Figure.GetTip())},
            {"tip2", Text(Figure.GetTip2())},
            {"flavor", Text(Figure.GetFlavor())},
            {"clicks", Clicks}};
}

// Every part-table key, in the string list's order, with its figure.
TJson PartsOf(const IStringHashPtr& Parts) {
    TJson Result = TJson::object();
    const IStringListPtr Keys = Parts ? Parts->GetKeys() : NewStringList();
    Keys->Sort();
    for (int Index = 0; Index < Keys->GetCount(); ++Index) {
        const std::string Key = Keys->GetString(Index);
        Result[AnsiToUtf8(Key)] =
            FigureOf(*std::dynamic_pointer_cast<IFigure>(Parts->GetInterface(Key)));
    }
    return Result;
}

void PrintMaster() {
    const TFigListMaster& Master = GetGame()->GetMasterList();
    TJson Figures = TJson::array();
    for (int Index = Master.LowIndex(); Index <= Master.HighIndex(); ++Index)
        Figures.push_back(FigureOf(*Master.FigureAt(Index)));
    const TJson Document = {{"figures", Figures}, {"parts", PartsOf(Master.GetParts())}};
    std::cout << Document.dump() << '\n';
}

void PrintList(const std::string& FileName) {
    GetGame()->GetMasterList();
    const TFigList List(FileName);
    std::cout << List.Serialize()->GetText();
}

// A picture's size as WIDTHxHEIGHT, anything else's size in bytes.
std::string ResourceSize(const TResourceName& Resource) {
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
    const size_t Count = Arguments.size();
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

int main(int argc, char* argv[]) {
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
