#include "data/Config.h"

#include "data/AnsiText.h"
#include "data/BoundsControl.h"
#include "data/Exceptions.h"
#include "data/PlayerFolders.h"
#include "data/StrToInt.h"
#include "data/XmlTree.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace {

constexpr char ConfigFileName[] = "config.xml";
constexpr char ConfigVersion[] = "1.6";
constexpr char ContactAddress[] = "support@tavro.net";
// Preferences are a few list names and window bounds. A file far larger is something else, and
// would stay in memory as long as the program runs.
constexpr std::uintmax_t MaxConfigSize = 1024 * 1024;

constexpr char DefaultInventoryKey[] = "defaultinventory";
constexpr char LastArmyKey[] = "lastarmy";
constexpr char LastTradeKey[] = "lasttrade";

IConfigPtr ConfigInstance;

bool IsAsciiLetterOrDigit(char C) {
    return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z');
}

// Start and length along one screen axis, moved and shrunk so that the window stays on it.
void KeepOnScreen(int32_t& Start, int32_t& Length, int32_t ScreenLength) {
    Start = std::max(0, Start);
    Length = std::min(Length, ScreenLength);
    // Widened, so that a far-off stored position cannot overflow the sum.
    if (int64_t{Start} + Length > ScreenLength)
        Start = ScreenLength - Length;
}

// The preferences file of the first settings folder that holds one; empty when none does.
std::string ConfigFilePath() {
    for (const std::string& Folder : PlayerFolders().Settings) {
        const std::string Path = InSettingsFolder(Folder, ConfigFileName);
        if (std::filesystem::exists(Path))
            return Path;
    }
    return {};
}

// The preferences document of the file. Without an element it would hold nothing, not even the
// default lists, so that is an error as much as a malformed text is.
std::unique_ptr<TXmlDocument> ReadConfigFile(const std::string& Path) {
    std::unique_ptr<TXmlDocument> Tree = LoadXmlFile(Path, {MaxConfigSize, "preferences take"});
    if (!FirstChild(Tree->Node()))
        throw EXmlError(Utf8ToAnsi(Path) + ": Invalid XML: the file holds no element");
    return Tree;
}

} // namespace

TConfig::TConfig(TSource Source) {
    const std::string Path = Source == TSource::FileIfAny ? ConfigFilePath() : std::string();
    if (!Path.empty()) {
        FTree = ReadConfigFile(Path);
        FRoot = FirstChild(FTree->Node());
    } else {
        FTree = ParseXmlText("<config/>");
        FRoot = FirstChild(FTree->Node());
        SetDefaultInventory("myinventory.xml");
        SetLastArmy("myarmy.xml");
    }
}

std::string TConfig::GetDefaultInventory() const {
    return GetNamedValue(FRoot, DefaultInventoryKey);
}

void TConfig::SetDefaultInventory(const std::string& Value) {
    SetNamed(DefaultInventoryKey, Value);
}

std::string TConfig::GetValue(const std::string& Section, const std::string& Key) const {
    return GetPathValue(FRoot, {SanitizeKey(Section), SanitizeKey(Key)});
}

void TConfig::SetValue(const std::string& Section, const std::string& Key,
                       const std::string& Value) {
    SetNodeText(ForceChild(ForceChild(FRoot, SanitizeKey(Section)), SanitizeKey(Key)), Value);
}

std::string TConfig::GetLastArmy() const {
    return GetNamedValue(FRoot, LastArmyKey);
}

void TConfig::SetLastArmy(const std::string& Value) {
    SetNamed(LastArmyKey, Value);
}

std::string TConfig::GetLastTrade() const {
    return GetNamedValue(FRoot, LastTradeKey);
}

void TConfig::SetLastTrade(const std::string& Value) {
    SetNamed(LastTradeKey, Value);
}

bool TConfig::GetModified() const {
    return FModified;
}

void TConfig::SetModified(bool Value) {
    FModified = Value;
}

void TConfig::LoadBounds(IBoundsControl& Control) {
    const std::string Section = Control.GetName();
    int32_t Left = GetInteger(Section, "LEFT", Control.GetLeft());
    int32_t Width = GetInteger(Section, "WIDTH", Control.GetWidth());
    int32_t Top = GetInteger(Section, "TOP", Control.GetTop());
    int32_t Height = GetInteger(Section, "HEIGHT", Control.GetHeight());
    KeepOnScreen(Left, Width, Control.GetScreenWidth());
    KeepOnScreen(Top, Height, Control.GetScreenHeight());
    Control.SetBounds(Left, Top, Width, Height);
}

void TConfig::SaveBounds(const IBoundsControl& Control) {
    const std::string Section = Control.GetName();
    if (Section.empty())
        throw Exception("unnamed form!");
    SetValue(Section, "LEFT", std::to_string(Control.GetLeft()));
    SetValue(Section, "WIDTH", std::to_string(Control.GetWidth()));
    SetValue(Section, "TOP", std::to_string(Control.GetTop()));
    SetValue(Section, "HEIGHT", std::to_string(Control.GetHeight()));
}

void TConfig::Save() {}

std::string TConfig::GetVersion() const {
    return GetNamedValue(FRoot, "version");
}

std::string TConfig::SanitizeKey(const std::string& Text) {
    std::string Result = Text;
    std::replace_if(
        Result.begin(), Result.end(), [](char C) { return !IsAsciiLetterOrDigit(C); }, '_');
    return Result;
}

void TConfig::SetNamed(const std::string& Name, const std::string& Value) {
    SetNodeText(ForceChild(FRoot, Name), Value);
}

int32_t TConfig::GetInteger(const std::string& Section, const std::string& Key,
                            int32_t Default) const {
    return StrToIntDef(GetValue(Section, Key), Default);
}

namespace {

// Preferences of another format version, or none at all, are out of date.
IConfigPtr NewConfig(TConfig::TSource Source) {
    const auto Instance = std::make_shared<TConfig>(Source);
    Instance->SetModified(Instance->GetVersion() != ConfigVersion);
    return Instance;
}

} // namespace

// The file is read once a process: when it cannot be read, the first caller gets the error and
// the process goes on with the default preferences, without reading the file again.
IConfigPtr Config() {
    if (ConfigInstance)
        return ConfigInstance;
    try {
        ConfigInstance = NewConfig(TConfig::TSource::FileIfAny);
    } catch (...) {
        ConfigInstance = NewConfig(TConfig::TSource::Defaults);
        throw;
    }
    return ConfigInstance;
}

// Preferences nobody asked for are not read at the end just to be saved.
void ReleaseConfig(const TConfigErrorHandler& ShowError) {
    if (!ConfigInstance)
        return;
    try {
        ConfigInstance->Save();
    } catch (const std::exception& Error) {
        ShowError(std::string("Error while saving user preferences.\rPlease report the following "
                              "error to ") +
                  ContactAddress + ": \r" + Error.what());
    }
    ConfigInstance.reset();
}
