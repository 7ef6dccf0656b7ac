#pragma once

#include <string>
#include <vector>

// Where the program finds the player's own files. As the tools have them, the preferences
// (config.xml) and the photographs (the pics folder) come from the current directory and the
// lists are kept beside the executable; the saver sets folders of its own.
struct TPlayerFolders {
    // Looked through in order for config.xml and the pics folder, each taken from the first
    // folder that holds it; an empty name is the current directory.
    std::vector<std::string> Settings{""};
    // Holds the list folders Armies, Inventories and Trades, ending with a separator; empty: the
    // executable's folder.
    std::string Lists;
};

// For the process, before any of the files is read.
void SetPlayerFolders(TPlayerFolders Folders);
const TPlayerFolders& PlayerFolders();

// Name in Folder, one of the settings folders: the bare name for the current directory.
std::string InSettingsFolder(const std::string& Folder, const std::string& Name);
