// A list file loaded into an army, an inventory and a trade list against the master figure data
// the program carries. What a list then saves must load back to the same list.

#include "FuzzCheck.h"
#include "FuzzFolder.h"

#include "data/Exceptions.h"
#include "data/FigListInventory.h"
#include "data/FigListMaster.h"
#include "data/FigListTrade.h"
#include "data/FigureListDef.h"
#include "tests/data/MasterText.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Loads Text as a list of kind TList; what that list writes (its Serialize text, as Save writes
// it) loads into a new list of the kind that writes the same.
template <class TList> void CheckListKind(const std::string& Text) {
    const std::string FileName = FuzzFolder().PathOf("list.xml");
    WriteFuzzFile("list.xml", Text);
    std::string Written;
    try {
        Written = TList(FileName).Serialize()->GetText();
    } catch (const Exception&) {
        return;
    }
    WriteFuzzFile("list.xml", Written);
    FuzzCheck(TList(FileName).Serialize()->GetText() == Written,
              "a saved list loads back the same");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The registry every list refers to, built once; it lives as long as the process.
    static const TFigListMaster Master(MasterFileText(TVR_MASTER_XML));
    FuzzFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    CheckListKind<TFigList>(Text);
    CheckListKind<TFigListInventory>(Text);
    CheckListKind<TFigListTrade>(Text);
    return 0;
}
