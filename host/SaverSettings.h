#pragma once

#include "host/SaverOptions.h"

#include <QString>

#include <string>
#include <vector>

// The program's own folders and the player's settings file in them. $XDG_CONFIG_HOME/tvrsaver
// holds tvrsaver.conf, the settings of every mode that shows cards (an INI file of QSettings, a
// key for each setting of TSaverOptions), and is where config.xml and the pics folder are looked
// for before the current directory; $XDG_DATA_HOME/tvrsaver holds the list folders.
class TSaverSettings {
public:
    // $XDG_CONFIG_HOME/tvrsaver.
    static QString Folder();
    // tvrsaver.conf in Folder.
    static QString FilePath();
    // $XDG_DATA_HOME/tvrsaver, which holds Armies, Inventories and Trades.
    static QString ListsFolder();

    // Makes the data layer look for the player's files in the folders above.
    static void UseProgramFolders();

    // The settings the file holds, each one it lacks at its default. A file that cannot be read
    // (not a plain file, too large, malformed) gives the defaults; it, a key that is no setting
    // and a value its setting does not take are each named in Errors, and the rest stands. The
    // file is only read.
    static TSaverOptions Read(std::vector<std::string>& Errors);
    // The file's settings with the options of a mode's command line over them, key by key; with
    // the option -no-settings-file among them, the defaults with the options over them.
    static TSaverOptions ReadWithOptions(const std::vector<std::string>& Arguments,
                                         std::vector<std::string>& Errors);
    // The options that give a mode exactly Options, whatever the file holds.
    static std::vector<std::string> OptionsInPlaceOfFile(const TSaverOptions& Options);
    // Replaces the file with Options in one step, so that a saver reading it meanwhile finds the
    // old or the new settings whole; the folder is made when missing. Raises EFCreateError when
    // the file cannot be written.
    static void Write(const TSaverOptions& Options);
};
