#include "data/FigListMaster.h"
#include "data/FigureListDef.h"
#include "data/FileText.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

// A list file of Count distinct figure numbers, most of them unknown to the master list, as a
// list written by a newer program or by hand may be.
std::string ListText(int Count) {
    std::string Text = "<army>\r\n";
    for (int Index = 0; Index < Count; ++Index) {
        char Number[16];
        std::snprintf(Number, sizeof Number, "%c%03d", "RDSWLE"[Index % 6], 1 + Index / 6);
        Text +=
            "  <figure count=\"" + std::to_string(1 + Index % 3) + "\" id=\"" + Number + "\"/>\r\n";
    }
    return Text + "</army>\r\n";
}

std::string MasterText() {
    std::string Text = "<master ver=\"12\">";
    for (const char* Number : {"R001", "D002", "S003", "W004"}) {
        Text += std::string("<fig num=\"") + Number +
                "\" name=\"Figure\" rank=\"Weak\" points=\"20\"><stats speed=\"8\" "
                "attack=\"9\" defense=\"16\" damage=\"2\"/></fig>";
    }
    return Text + "</master>";
}

// The list file in a folder of its own, removed with it.
class TListFile {
public:
    explicit TListFile(const std::string& Text) {
        std::string Template = (std::filesystem::temp_directory_path() / "tvr-XXXXXX").string();
        if (::mkdtemp(Template.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder");
        FFolder = Template;
        SaveFileTextAtomically(Path(), Text);
    }
    ~TListFile() {
        std::error_code Ignored;
        std::filesystem::remove_all(FFolder, Ignored);
    }
    TListFile(const TListFile&) = delete;
    TListFile& operator=(const TListFile&) = delete;

    std::string Path() const { return (FFolder / "Army.xml").string(); }

private:
    std::filesystem::path FFolder;
};

void BM_ListLoad(benchmark::State& State) {
    const int Count = static_cast<int>(State.range(0));
    const TFigListMaster Master(MasterText());
    const TListFile File(ListText(Count));
    int32_t Quantity = 0;
    for (auto _ : State) {
        const TFigList List(File.Path());
        Quantity = List.QuantityOf("R001");
    }
    if (Quantity != 1)
        State.SkipWithError("the list was not read");
    State.SetItemsProcessed(State.iterations() * Count);
}
// The last two are hostile sizes.
BENCHMARK(BM_ListLoad)->Arg(5000)->Arg(80000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace
