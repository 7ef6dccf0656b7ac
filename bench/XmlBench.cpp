/*
 * Times a parse followed by a write of the same generated master data, once with pugixml alone and
 * once through ParseXmlText and AsXml, so that their throughputs compare directly. Both benchmarks
 * fetch the text before their timed loop, so generating it is never measured.
 */
#include "data/XmlTree.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <pugixml.hpp>
#include <string>

namespace {

constexpr size_t DocumentSize = 5 * 1024 * 1024;

// One figure entry as the master data has them: fifteen attributes, a stats element per click,
// play tips and flavour lines, with Windows-1252 letters and a reference here and there.
void AppendFigure(std::string& Text, int Index) {
    // Numbers run from 100 to 999 and then repeat: entry 900 is R100 again, so they are not unique
    // within the document.
    const std::string Number = std::to_string(100 + Index % 900);
    // Between 5 and 12 clicks: index 7 gives 12, index 8 starts again at 5.
    const int Clicks = 5 + Index % 8;
    // A \x escape swallows every hex digit that follows it, so the character after such a byte
    // must not be 0-9 or a-f; here a space and an l end them.
    Text += "  <fig num=\"R" + Number + "\" name=\"Caf\xE9 Guard " + Number +
            "\" rank=\"Standard\" faction=\"Elemental League,Atlantis Guild\" sculpt=\"R" + Number +
            "\" life=\"" + std::to_string(Clicks) + "\" points=\"" +
            std::to_string(40 + Index % 200) +
            "\" range=\"6\" minrange=\"0\" rangedtargets=\"1\" explosive=\"False\" rarity=\"" +
            std::to_string(1 + Index % 8) +
            "\" mount=\"\" arc=\"180\" set=\"Rebellion\" artist=\"J. M\xFCller\">\r\n";
    for (int Click = 0; Click < Clicks; ++Click) {
        Text += "    <stats speed=\"" + std::to_string(10 - Click % 4) +
                "\" attack=\"11\" defense=\"17\" damage=\"3\" fsCharge=\"1\" fsFlight=\"0\" "
                "fsToughness=\"" +
                std::to_string(Click % 2) + "\" fsPoisonDamage=\"0\" traptype=\"\"/>\r\n";
    }
    Text +=
        "    <tip>Keep this figure behind a wall &amp; let it charge when the enemy\r\n"
        "      comes within six squares.</tip>\r\n"
        "    <tip2>Pair it with a healer.</tip2>\r\n"
        "    <flavor>\r\n"
        "      <line>Born in the salt marshes, it learnt to fight before it could speak.</line>\r\n"
        "      <line>\xABNo wall holds forever,\xBB its captain said &lt;once&gt;.</line>\r\n"
        "    </flavor>\r\n"
        "  </fig>\r\n";
}

std::string MasterDataText() {
    std::string Text =
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<master ver=\"12\">\r\n";
    // The size is checked before each entry, so the text ends up slightly over DocumentSize,
    // always with a whole last entry.
    for (int Index = 0; Text.size() < DocumentSize; ++Index)
        AppendFigure(Text, Index);
    Text += "</master>\r\n";
    return Text;
}

const std::string& Document() {
    // Built on the first call and shared from then on, so callers must leave it unchanged.
    static const std::string Text = MasterDataText();
    return Text;
}

struct TStringWriter : pugi::xml_writer {
    std::string Text;
    // pugixml hands over its output in pieces, hence the append.
    void write(const void* Data, size_t Size) override {
        Text.append(static_cast<const char*>(Data), Size);
    }
};

// The yardstick: pugixml's own parse and save of the same text, with its default options.
void BM_PugixmlParseAndSave(benchmark::State& State) {
    const std::string& Text = Document();
    for (auto _ : State) {
        // Declared inside the loop, so freeing the tree counts towards the time as well.
        pugi::xml_document Tree;
        Tree.load_buffer(Text.data(), Text.size());
        TStringWriter Writer;
        Tree.save(Writer);
        benchmark::DoNotOptimize(Writer.Text.data());
    }
    // Counts the input once per iteration, though it is both read and written: the rate covers the
    // whole round trip.
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Text.size()));
}
BENCHMARK(BM_PugixmlParseAndSave)->Unit(benchmark::kMillisecond);

void BM_XmlTreeParseAndWrite(benchmark::State& State) {
    const std::string& Text = Document();
    for (auto _ : State) {
        const auto Tree = ParseXmlText(Text);
        std::string Written = AsXml(Tree->Node());
        benchmark::DoNotOptimize(Written.data());
    }
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Text.size()));
}
BENCHMARK(BM_XmlTreeParseAndWrite)->Unit(benchmark::kMillisecond);

} // namespace
