#pragma once

// Started under a name ending in ".exe", the program offers to install itself instead of
// running: true then (whatever the user chose), and the program ends.
bool TryInstall();
