#pragma once

#include "TempFolder.h"
#include "data/PlayerFolders.h"

#include <stdlib.h>

// The program's own folders below Home, for one test: while the object lives, XDG_CONFIG_HOME is
// Home's "config" and XDG_DATA_HOME its "data"; afterwards they are unset again and the data layer
// looks for the player's files where it does by default.
class TProgramFolders {
public:
    explicit TProgramFolders(const TTempFolder& Home) {
        ::setenv("XDG_CONFIG_HOME", Home.PathOf("config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", Home.PathOf("data").c_str(), 1);
    }
    ~TProgramFolders() {
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_DATA_HOME");
        SetPlayerFolders({});
    }
    TProgramFolders(const TProgramFolders&) = delete;
    TProgramFolders& operator=(const TProgramFolders&) = delete;
};
