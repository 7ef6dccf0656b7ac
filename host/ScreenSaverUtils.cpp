#include "host/ScreenSaverUtils.h"

#include "data/Exceptions.h"
#include "data/StrToInt.h"
#include "host/ProductInfo.h"
#include "platform/system/DynamicLibrary.h"
#include "platform/system/FileSystem.h"
#include "platform/system/MessageBox.h"
#include "platform/x11/ForeignWindow.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>

TSaverMode SaverMode = smSettings;
unsigned long ParentHandle = 0;

namespace {

using TPwdChangePasswordA = unsigned long (*)(const char* RegKeyName, unsigned long Window,
                                              unsigned long Reserved1, unsigned long Reserved2);

const char* const ProviderFileName = "MPR.DLL";
// Where XScreenSaver puts the window it hands a hack.
const char* const HackWindowVariable = "XSCREENSAVER_WINDOW";

std::string LowerCase(std::string Text) {
    std::transform(Text.begin(), Text.end(), Text.begin(), [](unsigned char Char) {
        return Char >= 'A' && Char <= 'Z' ? char(Char - 'A' + 'a') : char(Char);
    });
    return Text;
}

// "/" and then "-" are dropped once each, but never the last character: /S, -s and /-s all
// become s, while //s stays /s.
std::string SwitchOf(const std::string& Argument) {
    std::string Switch = LowerCase(Argument);
    for (const char Prefix : {'/', '-'})
        if (Switch.size() > 1 && Switch[0] == Prefix)
            Switch.erase(0, 1);
    return Switch;
}

TSaverMode ModeOf(char Letter) {
    switch (Letter) {
    case 'a':
        return smPassword;
    case 'p':
    case 'l':
        return smPreview;
    case 's':
        return smSaver;
    default:
        return smSettings;
    }
}

// After a colon (p:1234), else the second argument, else the switch itself (which is then
// rarely a number).
std::string HandleTextOf(const std::string& Switch, const std::vector<std::string>& Arguments) {
    if (Switch.size() > 2 && Switch[1] == ':')
        return Switch.substr(2);
    if (Arguments.size() > 1)
        return Arguments[1];
    return Switch;
}

// Window ids are never negative; a negative number names no window.
unsigned long HandleOf(const std::string& Text) {
    return std::max(StrToIntDef(Text, 0), 0);
}

// An X option, as XScreenSaver's hacks take it: -Name or --Name.
bool IsHackOption(const std::string& Argument, const std::string& Name) {
    return Argument == "-" + Name || Argument == "--" + Name;
}

std::optional<TCommandLine> HackCommandLine(const std::vector<std::string>& Arguments,
                                            const char* HackWindow) {
    if (!Arguments.empty() && Arguments[0].starts_with('/'))
        return std::nullopt;
    std::optional<std::string> WindowId;
    bool Root = false;
    for (auto Argument = Arguments.begin(); Argument != Arguments.end(); ++Argument) {
        if (IsHackOption(*Argument, "root"))
            Root = true;
        else if (IsHackOption(*Argument, "window-id"))
            WindowId = std::next(Argument) == Arguments.end() ? "" : *++Argument;
    }
    // The daemon's window stands in for the root window, as it does for every hack.
    if (!WindowId && HackWindow && *HackWindow)
        WindowId = HackWindow;
    if (WindowId)
        return TCommandLine{smHack, HandleOf(*WindowId)};
    if (Root)
        return TCommandLine{smHack, 0, true};
    return std::nullopt;
}

// The password provider gets exactly the window of the second argument, so a text that names
// none is an error here rather than a silent 0.
unsigned long RequiredHandleOf(const std::string& Text) {
    const int32_t Handle = StrToInt(Text);
    if (Handle < 0)
        throw EConvertError("'" + Text + "' is not a valid window handle");
    return Handle;
}

std::string WithFinalSeparator(std::string Folder) {
    if (Folder.empty() || Folder.back() != '/')
        Folder += '/';
    return Folder;
}

} // namespace

TCommandLine ReadCommandLine(const std::vector<std::string>& Arguments, const char* HackWindow) {
    if (const std::optional<TCommandLine> Hack = HackCommandLine(Arguments, HackWindow))
        return *Hack;
    TCommandLine Result;
    if (Arguments.empty() || Arguments[0].empty())
        return Result;
    const std::string Switch = SwitchOf(Arguments[0]);
    Result.Mode = ModeOf(Switch[0]);
    Result.Handle = HandleOf(HandleTextOf(Switch, Arguments));
    return Result;
}

void ParseCommandLine(const std::vector<std::string>& Arguments) {
    const TCommandLine CommandLine = ReadCommandLine(Arguments, std::getenv(HackWindowVariable));
    SaverMode = CommandLine.Mode;
    ParentHandle = CommandLine.OnRoot ? GetDesktopWindow() : CommandLine.Handle;
    if (SaverMode == smPassword)
        ChangeSaverPassword(Arguments);
}

bool IsHackStart(const std::vector<std::string>& Arguments) {
    return ReadCommandLine(Arguments, std::getenv(HackWindowVariable)).Mode == smHack;
}

std::vector<std::string> FrameworkArguments(const std::vector<std::string>& Arguments) {
    if (!IsHackStart(Arguments))
        return Arguments;
    std::vector<std::string> Result;
    for (auto Argument = Arguments.begin(); Argument != Arguments.end(); ++Argument) {
        if (!IsHackOption(*Argument, "visual"))
            Result.push_back(*Argument);
        else if (std::next(Argument) != Arguments.end())
            ++Argument; // the visual's id
    }
    return Result;
}

std::optional<std::string> HandOverPassword(const std::vector<std::string>& Arguments) {
    const std::string Directory = WithFinalSeparator(GetSystemDirectoryA());
    const std::unique_ptr<void, decltype(&FreeLibrary)> Library(
        LoadLibraryA(Directory + ProviderFileName), &FreeLibrary);
    if (!Library)
        return "Could not load library " + Directory + ProviderFileName + " - " +
               " The password cannot be changed";
    const auto PwdChangePasswordA =
        reinterpret_cast<TPwdChangePasswordA>(GetProcAddress(Library.get(), "PwdChangePasswordA"));
    if (!PwdChangePasswordA)
        return "Libarary " + Directory + ProviderFileName + " does not " +
               "contain PwdChangePasswordA used to set the password!";
    try {
        PwdChangePasswordA("SCRSAVE", RequiredHandleOf(Arguments.size() > 1 ? Arguments[1] : ""), 0,
                           0);
    } catch (const EConvertError& Error) {
        return Error.Message();
    }
    return std::nullopt;
}

void ChangeSaverPassword(const std::vector<std::string>& Arguments) {
    if (const auto Error = HandOverPassword(Arguments))
        MessageBoxA(ParentHandle, *Error, ProductName, MB_OK | MB_ICONERROR);
}
