#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The run mode the command line chooses. smHack is the saver as a display mode of XScreenSaver,
// drawn inside a window that the daemon hands over; smSettingsWindow is the player's settings
// window, beside smSettings, the information dialog of the Windows command line; smFigures is the
// window of the figures the player owns (--figures); smIdleWatch waits for the desktop's user to
// be idle and starts the saver then.
enum TSaverMode : uint8_t {
    smPassword = 0,
    smPreview = 1,
    smSettings = 2,
    smSaver = 3,
    smHack = 4,
    smSettingsWindow = 5,
    smFigures = 6,
    smIdleWatch = 7
};

struct TCommandLine {
    TSaverMode Mode = smSettings;
    // The preview's window, the hack's window or the owner of the password error box (an X11
    // window id), or 0.
    unsigned long Handle = 0;
    // A hack on the screen's root window; Handle is then 0.
    bool OnRoot = false;
    // What names no window among the hack's window id and XSCREENSAVER_WINDOW; Handle is then 0.
    std::string WindowError;

    // The window the run draws into or belongs to: Handle, or the root window for a hack on it.
    unsigned long Window() const;
};

// Reads the mode and the window handle from the program's arguments (without the program name)
// and from the value of XSCREENSAVER_WINDOW (nullptr when it is not set). A first argument
// --settings (or -settings) opens the settings window, and a first argument --figures (or
// -figures) the window of the player's figures, whatever follows; -idle (or --idle) makes the
// idle watcher (ReadIdleWatchLine reads the rest). A first argument that begins with "/" is
// always a switch of the Windows command line; otherwise -window-id ID, -root (also with two
// dashes) or the variable make it a hack: the window -window-id names, else the
// variable's, else the root window. Every other argument is a hack option that does not apply.
TCommandLine ReadCommandLine(const std::vector<std::string>& Arguments,
                             const char* HackWindow = nullptr);

// The idle watcher's command line, -idle [SECONDS] and options of the saver's: the arguments that
// give the watcher its settings, among them the idle time (a lone -idle leaves that to the
// settings file), and those of the saver it starts, which reads the settings file itself. What
// follows -idle is its number unless it begins with a dash and a letter, as an option does.
struct TIdleWatchLine {
    std::vector<std::string> Settings;
    std::vector<std::string> Saver;
};
TIdleWatchLine ReadIdleWatchLine(const std::vector<std::string>& Arguments);

// The command line of this run: ReadCommandLine with the daemon's variable from the environment.
TCommandLine ParseCommandLine(const std::vector<std::string>& Arguments);

// Text with the letters A to Z in lower case, as switches and option keys compare.
std::string AsciiLowerCase(std::string Text);

// The error for the value of the option Name that is none of what it takes: "-speed takes a
// number from 0.25 to 4, not "fast"".
std::string RejectedOption(const std::string& Name, const std::string& Expected,
                           const std::string& Value);

// Whether Argument is the X option Name as XScreenSaver's hacks take it: -Name or --Name.
bool IsHackOption(const std::string& Argument, const std::string& Name);

// Whether the arguments and the environment make the program a hack.
bool IsHackStart(const std::vector<std::string>& Arguments);

// The arguments (without the program name) that the windowing framework gets. A hack's
// -visual ID is left out: the framework would take that visual for its own windows and fails on
// one the screen lacks, while the hack draws inside the daemon's window anyway.
std::vector<std::string> FrameworkArguments(const std::vector<std::string>& Arguments);
