// "config.xml" read as the preferences read it: on first use, for the list names, the card's
// values and a window's bounds, and at the exit step. A window's bounds always stay on its screen.

#include "FuzzCheck.h"
#include "FuzzFolder.h"
#include "tests/data/CurrentFolder.h"

#include "data/BoundsControl.h"
#include "data/ConfigDef.h"
#include "data/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;

// The card window as the preferences see it.
class TCardBounds : public IBoundsControl {
public:
    std::string GetName() const override { return "formFigureStats"; }
    int GetLeft() const override { return FLeft; }
    int GetTop() const override { return FTop; }
    int GetWidth() const override { return FWidth; }
    int GetHeight() const override { return FHeight; }
    void SetBounds(int Left, int Top, int Width, int Height) override {
        FLeft = Left;
        FTop = Top;
        FWidth = Width;
        FHeight = Height;
    }
    int GetScreenWidth() const override { return ScreenWidth; }
    int GetScreenHeight() const override { return ScreenHeight; }

private:
    int FLeft = 10;
    int FTop = 20;
    int FWidth = 500;
    int FHeight = 400;
};

bool OnScreen(int Start, int Length, int ScreenLength) {
    return Start >= 0 && int64_t{Start} + Length <= ScreenLength;
}

void ReadPreferences() {
    const IConfigPtr Preferences = Config();
    Preferences->GetDefaultInventory();
    Preferences->GetLastArmy();
    Preferences->GetLastTrade();
    Preferences->GetValue("formFigureStats", "PNSTATSWIDTH");
    TCardBounds Card;
    Preferences->LoadBounds(Card);
    FuzzCheck(OnScreen(Card.GetLeft(), Card.GetWidth(), ScreenWidth) &&
                  OnScreen(Card.GetTop(), Card.GetHeight(), ScreenHeight),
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
