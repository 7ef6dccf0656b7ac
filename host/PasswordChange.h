#pragma once

#include <optional>
#include <string>
#include <vector>

// Calls the system's password provider for the window in the second argument; the error text
// when that cannot be done.
std::optional<std::string> HandOverPassword(const std::vector<std::string>& Arguments);

// HandOverPassword, with any error shown in the error box, which belongs to the window Owner
// (an X11 window id, or 0).
void ChangeSaverPassword(const std::vector<std::string>& Arguments, unsigned long Owner);
