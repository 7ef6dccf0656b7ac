#pragma once

#include <string>

// The current user's registry, like the system's registry class, as a folder tree on disk: a key
// is a folder under $TVR_REGISTRY_DIR (by default tvrsaver/registry in the user's config folder,
// ~/.config/tvrsaver/registry), its values sit in the file "values.ini" of that folder.
class TRegistry {
public:
    // Opens Key ("\Control Panel\Desktop"); a missing key is made only when CanCreate is set.
    bool OpenKey(const std::string& Key, bool CanCreate);
    void CloseKey();

    // Writes to the open key; nothing happens without one.
    void WriteString(const std::string& Name, const std::string& Value);

private:
    std::string FCurrentValues; // the open key's values file, empty when no key is open
};
