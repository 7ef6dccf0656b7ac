// "config.xml" read as the preferences read it: on first use, for the list names, the card's
// values and a window's bounds, and at the exit step. A window's bounds always stay on its screen.

#include "FuzzCheck.h"
#include "FuzzFolder.h"
#include "tests/data/CurrentFolder.h"
#include "tests/data/TestWindow.h"

#include "data/ConfigDef.h"
#include "data/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool OnScreen(int Start, int Length, int ScreenLength) {
    return Start >= 0 && int64_t{Start} + Length <= ScreenLength;
}

void ReadPreferences() {
    const IConfigPtr Preferences = Config();
    Preferences->GetDefaultInventory();
    Preferences->GetLastArmy();
    Preferences->GetLastTrade();
    Preferences->GetValue("formFigureStats", "PNSTATSWIDTH");
    TWindow Card("formFigureStats", 10, 20, 500, 400);
    Preferences->LoadBounds(Card);
    FuzzCheck(OnScreen(Card.GetLeft(), Card.GetWidth(), TWindow::ScreenWidth) &&
                  OnScreen(Card.GetTop(), Card.GetHeight(), TWindow::ScreenHeight),
              "stored bounds are kept on the screen");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    // The preferences are read from the current directory: a private one, for this input only,
    // so that libFuzzer's own relative paths keep their meaning.
    const TCurrentFolder Current(FuzzFolder().Folder());
    WriteFuzzFile("config.xml", {reinterpret_cast<const char*>(Data), Size});
    try {
        ReadPreferences();
    } catch (const Exception&) {
    }
    ReleaseConfig([](const std::string&) {});
    return 0;
}
