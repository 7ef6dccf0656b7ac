#include "host/CommandLine.h"

#include "data/StrToInt.h"
#include "platform/x11/ForeignWindow.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <utility>

namespace {

// Where XScreenSaver puts the window it hands a hack.
const char* const HackWindowVariable = "XSCREENSAVER_WINDOW";

// The idle watcher's switch, which is also the option of its setting.
const char* const IdleOption = "idle";

bool IsOptionName(const std::string& Argument) {
    const size_t Letter = Argument.find_first_not_of('-');
    return Letter > 0 && Letter != std::string::npos &&
           std::isalpha(static_cast<unsigned char>(Argument[Letter]));
}

// "/" and then "-" are dropped once each, but never the last character: /S, -s and /-s all
// become s, while //s stays /s.
std::string SwitchOf(const std::string& Argument) {
    std::string Switch = AsciiLowerCase(Argument);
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

// A hack in the window Text names, or, when it names none, in no window, with Rejection as the
// error.
TCommandLine HackInWindow(const std::string& Text, const std::string& Rejection) {
    TCommandLine Hack;
    Hack.Mode = smHack;
    Hack.Handle = HandleOf(Text);
    if (Hack.Handle == 0)
        Hack.WindowError = Rejection;
    return Hack;
}

std::optional<TCommandLine> HackCommandLine(const std::vector<std::string>& Arguments,
                                            const char* HackWindow) {
    if (!Arguments.empty() && Arguments[0].starts_with('/'))
        return std::nullopt;
    std::optional<TCommandLine> InWindow;
    bool Root = false;
    for (auto Argument = Arguments.begin(); Argument != Arguments.end(); ++Argument) {
        if (IsHackOption(*Argument, "root")) {
            Root = true;
        } else if (IsHackOption(*Argument, "window-id")) {
            if (std::next(Argument) == Arguments.end()) {
                InWindow = HackInWindow("", *Argument + " needs a value");
                break;
            }
            const std::string& Id = *++Argument;
            InWindow = HackInWindow(Id, RejectedOption("window-id", "a window id", Id));
        }
    }
    // The daemon's window stands in for the root window, as it does for every hack.
    if (!InWindow && HackWindow && *HackWindow)
        InWindow = HackInWindow(HackWindow, std::string(HackWindowVariable) +
                                                " holds no window id: \"" + HackWindow + "\"");
    if (InWindow)
        return InWindow;
    if (!Root)
        return std::nullopt;
    TCommandLine OnRoot;
    OnRoot.Mode = smHack;
    OnRoot.OnRoot = true;
    return OnRoot;
}

// The modes of the program's own, which a first argument chooses wherever the program is started
// from, whatever follows.
std::optional<TSaverMode> OwnModeOf(const std::vector<std::string>& Arguments) {
    static const std::pair<const char*, TSaverMode> OwnModes[] = {
        {"settings", smSettingsWindow}, {"figures", smFigures}, {IdleOption, smIdleWatch}};
    if (Arguments.empty())
        return std::nullopt;
    for (const auto& [Name, Mode] : OwnModes)
        if (IsHackOption(Arguments[0], Name))
            return Mode;
    return std::nullopt;
}

} // namespace

std::string AsciiLowerCase(std::string Text) {
    std::transform(Text.begin(), Text.end(), Text.begin(), [](unsigned char Char) {
        return Char >= 'A' && Char <= 'Z' ? char(Char - 'A' + 'a') : char(Char);
    });
    return Text;
}

std::string RejectedOption(const std::string& Name, const std::string& Expected,
                           const std::string& Value) {
    return "-" + Name + " takes " + Expected + ", not \"" + Value + "\"";
}

bool IsHackOption(const std::string& Argument, const std::string& Name) {
    return Argument == "-" + Name || Argument == "--" + Name;
}

TCommandLine ReadCommandLine(const std::vector<std::string>& Arguments, const char* HackWindow) {
    TCommandLine Result;
    if (const std::optional<TSaverMode> Mode = OwnModeOf(Arguments)) {
        Result.Mode = *Mode;
        return Result;
    }
    if (const std::optional<TCommandLine> Hack = HackCommandLine(Arguments, HackWindow))
        return *Hack;
    if (Arguments.empty() || Arguments[0].empty())
        return Result;
    const std::string Switch = SwitchOf(Arguments[0]);
    Result.Mode = ModeOf(Switch[0]);
    Result.Handle = HandleOf(HandleTextOf(Switch, Arguments));
    return Result;
}

TIdleWatchLine ReadIdleWatchLine(const std::vector<std::string>& Arguments) {
    const bool TimeGiven = Arguments.size() > 1 && !IsOptionName(Arguments[1]);
    // After -idle and its number, when it has one.
    const auto Options = Arguments.begin() + (Arguments.empty() ? 0 : TimeGiven ? 2 : 1);
    TIdleWatchLine Line;
    Line.Settings.assign(TimeGiven ? Arguments.begin() : Options, Arguments.end());
    Line.Saver.assign(Options, Arguments.end());
    return Line;
}

unsigned long TCommandLine::Window() const {
    return OnRoot ? GetDesktopWindow() : Handle;
}

TCommandLine ParseCommandLine(const std::vector<std::string>& Arguments) {
    return ReadCommandLine(Arguments, std::getenv(HackWindowVariable));
}

bool IsHackStart(const std::vector<std::string>& Arguments) {
    return ParseCommandLine(Arguments).Mode == smHack;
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
