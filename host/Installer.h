#pragma once

// Whether the program file's name ends in ".exe", in any case: the program then offers to install
// itself instead of running. Known before the application object exists.
bool StartedAsInstaller();

// Started as the installer, the program offers to install itself: true then (whatever the user
// chose), and the program ends.
bool TryInstall();
