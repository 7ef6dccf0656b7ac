/*
 * Holds one process-wide folder set, replaced whole by the setter and read by reference.
 */
#include "data/PlayerFolders.h"

#include <utility>

namespace {

TPlayerFolders Folders;

} // namespace

void SetPlayerFolders(TPlayerFolders NewFolders) {
    Folders = std::move(NewFolders);
}

const TPlayerFolders& PlayerFolders() {
    return Folders;
}

// An empty Folder gets no slash: "/config.xml" would name the root directory.
std::string InSettingsFolder(const std::string& Folder, const std::string& Name) {
    return Folder.empty() ? Name : Folder + "/" + Name;
}
