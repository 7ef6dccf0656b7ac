#pragma once

#include <string>
#include <vector>

// The idle daemons of this user that start the saver: a running swayidle or hypridle whose
// command line names tvrsaver, or whose configuration file in the user's settings folder does
// (hypridle's commands are always there, swayidle's when its command line gives none). Their
// program names, once each.
std::vector<std::string> IdleDaemonsStartingTheSaver();
