/*
 * Loads the provider library from the system directory, looks up its password function and calls
 * it with the window handle read from the second argument. A missing library, a missing function
 * or an unusable handle comes back as an error text, which ChangeSaverPassword puts into a message
 * box. An empty optional means that the provider was called.
 */
#include "host/PasswordChange.h"

#include "data/Exceptions.h"
#include "data/StrToInt.h"
#include "host/ProductInfo.h"
#include "platform/system/DynamicLibrary.h"
#include "platform/system/FileSystem.h"
#include "platform/system/MessageBox.h"

#include <cstdint>
#include <memory>

namespace {

using TPwdChangePasswordA = unsigned long (*)(const char* RegKeyName, unsigned long Window,
                                              unsigned long Reserved1, unsigned long Reserved2);

const char* const ProviderFileName = "MPR.DLL";

// The password provider gets exactly the window of the second argument, so a text that names
// none is an error here rather than a silent 0.
unsigned long RequiredHandleOf(const std::string& Text) {
    const int32_t Handle = StrToInt(Text);
    // A negative value such as -1 would become a huge unsigned long on return, so it is refused
    // here.
    if (Handle < 0)
        throw EConvertError("'" + Text + "' is not a valid window handle");
    return Handle;
}

std::string WithFinalSeparator(std::string Folder) {
    if (Folder.empty() || Folder.back() != '/')
        Folder += '/';
    return Folder;
}

} // namespace

std::optional<std::string> HandOverPassword(const std::vector<std::string>& Arguments) {
    const std::string Directory = WithFinalSeparator(GetSystemDirectoryA());
    // Keeps the library loaded until the function returns, as the pointer looked up below is valid
    // only that long.
    const std::unique_ptr<void, decltype(&FreeLibrary)> Library(
        LoadLibraryA(Directory + ProviderFileName), &FreeLibrary);
    if (!Library)
        return "Could not load library " + Directory + ProviderFileName + " - " +
               " The password cannot be changed";
    const auto PwdChangePasswordA =
        reinterpret_cast<TPwdChangePasswordA>(GetProcAddress(Library.get(), "PwdChangePasswordA"));
    if (!PwdChangePasswordA)
        return "Libarary " + Directory + ProviderFileName + " does not " +
               "contain PwdChangePasswordA used to set the password!";
    try {
        // The handle is converted before the call is made, so a bad text leaves the provider
        // uncalled.
        PwdChangePasswordA("SCRSAVE", RequiredHandleOf(Arguments.size() > 1 ? Arguments[1] : ""), 0,
                           0);
    } catch (const EConvertError& Error) {
        return Error.Message();
    }
    return std::nullopt;
}

void ChangeSaverPassword(const std::vector<std::string>& Arguments, unsigned long Owner) {
    if (const auto Error = HandOverPassword(Arguments))
        MessageBoxA(Owner, *Error, ProductName, MB_OK | MB_ICONERROR);
}
