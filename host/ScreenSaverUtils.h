#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The run mode the command line chooses.
enum TSaverMode : uint8_t { smPassword = 0, smPreview = 1, smSettings = 2, smSaver = 3 };

// Set once at start-up from the command line.
extern TSaverMode SaverMode;
// The preview's window and the owner of the password error box (an X11 window id), or 0.
extern unsigned long ParentHandle;

struct TCommandLine {
    TSaverMode Mode = smSettings;
    unsigned long Handle = 0;
};

// Reads the mode and the window handle from the program's arguments (without the program name).
TCommandLine ReadCommandLine(const std::vector<std::string>& Arguments);

// Sets SaverMode and ParentHandle; in password mode it also hands over to the password provider,
// after which the caller ends the program.
void ParseCommandLine(const std::vector<std::string>& Arguments);

// Calls the system's password provider for the window in the second argument; the error text
// when that cannot be done.
std::optional<std::string> HandOverPassword(const std::vector<std::string>& Arguments);

// HandOverPassword, with any error shown in the error box.
void ChangeSaverPassword(const std::vector<std::string>& Arguments);
