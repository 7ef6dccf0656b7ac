/*
 * Offers to copy the running program into the Windows directory as a screen saver and, if the user
 * wants it, to make that copy the default. TryInstall takes the steps in order, and a refusal or a
 * failed copy ends it before anything later is touched.
 */
#include "host/Installer.h"

#include "host/ProductInfo.h"
#include "host/ssSetup.h"
#include "platform/system/AnsiString.h"
#include "platform/system/FileSystem.h"
#include "platform/system/IniFile.h"
#include "platform/system/MessageBox.h"
#include "platform/system/Registry.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

const char* const InstalledFileName = "tvrsaver.scr";

// What the system started; also before the application object, which would say the same.
QString ProgramFile() {
    // With the error code given, an unreadable link yields an empty path instead of an exception;
    // its suffix is empty too, so the program does not count as an installer.
    std::error_code NoProgramFile;
    return QFile::decodeName(
        std::filesystem::read_symlink("/proc/self/exe", NoProgramFile).c_str());
}

bool UserAccepts() {
    TCfgForm Dialog;
    Dialog.btnOk->setText("Install");
    Dialog.setWindowTitle("Install Tavro Builder Screen Saver 1.0");
    return Dialog.ShowModal() == QDialog::Accepted;
}

bool WantsDefaultSaver() {
    return MessageBoxA(0,
                       "Tavro Builder Screen Saver successfully installed!  Would you like to "
                       "make Tavro Builder Screen Saver your default screen saver at this time?",
                       ProductName, MB_YESNO | MB_ICONINFORMATION) == IDYES;
}

// The desktop key is only written where it already exists.
void MakeDefaultSaver(const std::string& WindowsDirectory, const std::string& Destination) {
    // The registry value gets the full path of the copy, system.ini only its file name.
    TRegistry Registry;
    if (Registry.OpenKey("\\Control Panel\\Desktop", false)) {
        Registry.WriteString("SCRNSAVE.EXE", Destination);
        Registry.CloseKey();
    }
    TIniFile(WindowsDirectory + "/system.ini")
        .WriteString("System", "SCRNSAVE.EXE", InstalledFileName);
}

} // namespace

bool StartedAsInstaller() {
    // Only the text after the last dot counts: "Setup.EXE" matches, "setup.exe.scr" does not.
    return QFileInfo(ProgramFile()).suffix().compare("exe", Qt::CaseInsensitive) == 0;
}

bool TryInstall() {
    if (!StartedAsInstaller())
        return false;
    if (!UserAccepts())
        return true;
    const std::string WindowsDirectory = GetWindowsDirectoryA();
    const std::string Destination = WindowsDirectory + "/" + InstalledFileName;
    // A failed copy ends the installer without a word.
    if (!CopyFileA(ToAnsi(ProgramFile()), Destination, false))
        return true;
    if (WantsDefaultSaver())
        MakeDefaultSaver(WindowsDirectory, Destination);
    return true;
}
