#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The run mode the command line chooses. smHack is the saver as a display mode of XScreenSaver,
// drawn inside a window that the daemon hands over.
enum TSaverMode : uint8_t {
    smPassword = 0,
    smPreview = 1,
    smSettings = 2,
    smSaver = 3,
    smHack = 4
};

// Set once at start-up from the command line.
extern TSaverMode SaverMode;
// The preview's window, the hack's window and the owner of the password error box (an X11
// window id), or 0.
extern unsigned long ParentHandle;

struct TCommandLine {
    TSaverMode Mode = smSettings;
    unsigned long Handle = 0;
    // A hack on the screen's root window; Handle is then 0.
    bool OnRoot = false;
};

// Reads the mode and the window handle from the program's arguments (without the program name)
// and from the value of XSCREENSAVER_WINDOW (nullptr when it is not set). A first argument that
// begins with "/" is always a switch of the Windows command line; otherwise -window-id ID, -root
// (also with two dashes) or the variable make it a hack: the window -window-id names, else the
// variable's, else the root window. Every other argument is a hack option that does not apply.
TCommandLine ReadCommandLine(const std::vector<std::string>& Arguments,
                             const char* HackWindow = nullptr);

// Sets SaverMode and ParentHandle from the arguments and the environment; in password mode it
// also hands over to the password provider, after which the caller ends the program.
void ParseCommandLine(const std::vector<std::string>& Arguments);

// Whether the arguments and the environment make the program a hack.
bool IsHackStart(const std::vector<std::string>& Arguments);

// The arguments (without the program name) that the windowing framework gets. A hack's
// -visual ID is left out: the framework would take that visual for its own windows and fails on
// one the screen lacks, while the hack draws inside the daemon's window anyway.
std::vector<std::string> FrameworkArguments(const std::vector<std::string>& Arguments);

// Calls the system's password provider for the window in the second argument; the error text
// when that cannot be done.
std::optional<std::string> HandOverPassword(const std::vector<std::string>& Arguments);

// HandOverPassword, with any error shown in the error box.
void ChangeSaverPassword(const std::vector<std::string>& Arguments);
