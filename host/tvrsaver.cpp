#include "data/ConfigDef.h"
#include "data/Random.h"
#include "host/CommandLine.h"
#include "host/HackWindow.h"
#include "host/IdleWatcher.h"
#include "host/Installer.h"
#include "host/MasterDeck.h"
#include "host/OverlaySaver.h"
#include "host/PasswordChange.h"
#include "host/Preview.h"
#include "host/ProductInfo.h"
#include "host/ReadAhead.h"
#include "host/SaverSettings.h"
#include "host/SingleInstance.h"
#include "host/formSaveDifferences.h"
#include "host/ssMain.h"
#include "host/ssSetup.h"
#include "platform/controls/Application.h"
#include "platform/system/ExitCodeZero.h"
#include "platform/system/MessageBox.h"
#include "platform/wayland/WaylandConnection.h"
#include "platform/x11/X11Display.h"
#include "resources/EmbeddedMasterData.h"
#include "settings/MyFiguresWindow.h"
#include "settings/SettingsWindow.h"

#include <QByteArray>

#include <clocale>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

// The player's settings, of the settings file with the command line's options over them; each
// one that cannot be taken is reported.
TSaverOptions PlayersOptions(const std::vector<std::string>& Arguments) {
    std::vector<std::string> Errors;
    const TSaverOptions Options = TSaverSettings::ReadWithOptions(Arguments, Errors);
    for (const std::string& Error : Errors)
        ReportError(Error);
    return Options;
}

// The saver as a display mode, with the settings its player chose; a window it cannot draw in is
// reported.
void RunHack(const TCommandLine& CommandLine, const std::vector<std::string>& Arguments,
             const TReadAhead* ReadingAhead) {
    if (!CommandLine.WindowError.empty())
        ReportError(CommandLine.WindowError);
    const TSaverOptions Options = PlayersOptions(Arguments);
    TMasterDeck Deck(Options.Figures, Options.Tips, ReadingAhead);
    THackWindow Saver(CommandLine.Window(), &Deck, Options.Pace);
    Application->Run(Saver);
}

// Program name and Arguments in the shape of main's argv, ending in a null pointer; the texts
// stay in Arguments.
std::vector<char*> ArgumentVector(char* ProgramName, std::vector<std::string>& Arguments) {
    std::vector<char*> Vector{ProgramName};
    for (std::string& Argument : Arguments)
        Vector.push_back(Argument.data());
    Vector.push_back(nullptr);
    return Vector;
}

// The cards' data is read while the framework starts and the black screen shows: the deck waits
// for it before the first card. The framework sets the user's locale first thing: set before, it
// never changes under the reading.
std::optional<TReadAhead> ReadAheadWhenShowingCards(const std::vector<std::string>& Arguments) {
    std::setlocale(LC_ALL, "");
    const TSaverMode Mode = ParseCommandLine(Arguments).Mode;
    if (Mode != smSaver && Mode != smHack)
        return std::nullopt;
    return std::make_optional<TReadAhead>();
}

// The saver draws on a Wayland desktop itself, unless it is started as the installer, whose
// dialog needs a window. Every other mode draws on X11, through Xwayland on such a desktop.
TWaylandDesktop SaverDesktop(const std::vector<std::string>& Arguments) {
    if (ParseCommandLine(Arguments).Mode != smSaver || StartedAsInstaller())
        return TWaylandDesktop::None;
    return ProbeWaylandDesktop();
}

// Qt's platform for the desktop: none of its windows shows where the compositor's overlay
// surfaces show the saver. The error text when no display can be reached.
std::optional<std::string> UsePlatformOf(TWaylandDesktop Desktop) {
    switch (Desktop) {
    case TWaylandDesktop::LayerShell:
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::nullopt;
    case TWaylandDesktop::WindowsOnly:
        qputenv("QT_QPA_PLATFORM", "wayland");
        return std::nullopt;
    case TWaylandDesktop::None:
        break;
    }
    return UseX11Display();
}

void RunSaver(TWaylandDesktop Desktop, const std::vector<std::string>& Arguments,
              const TReadAhead* ReadingAhead) {
    const TSaverOptions Options = PlayersOptions(Arguments);
    TMasterDeck Deck(Options.Figures, Options.Tips, ReadingAhead);
    if (Desktop == TWaylandDesktop::LayerShell) {
        TWaylandConnection Compositor;
        TOverlaySaver Saver(Compositor, &Deck, Options.Pace, Options.Monitors);
        Application->Run(Saver);
        return;
    }
    TScrnFrm Saver(&Deck, Options.Pace, Options.Monitors);
    Application->Run(Saver);
}

// The preferences are read once, at the start: what keeps them from being read is said where the
// mode says its errors, while the mode runs. Nothing reads them again at the end.
void ReadPreferences() {
    ReportErrorsOf([] { Config(); });
}

void RunMyFigures() {
    TMyFiguresWindow Window;
    // A dialog that finishes is hidden, not closed, which would leave the event loop running.
    QObject::connect(&Window, &QDialog::finished, Application, &QCoreApplication::quit);
    Application->Run(Window);
}

void RunMode(const std::vector<std::string>& Arguments, TWaylandDesktop Desktop,
             const TReadAhead* ReadingAhead) {
    const TCommandLine CommandLine = ParseCommandLine(Arguments);
    if (CommandLine.Mode == smPassword) {
        ChangeSaverPassword(Arguments, CommandLine.Handle);
        return;
    }
    Application->SetTitle("Runeveil Screen Saver");
    // The player's windows are programs of the desktop's menu, with their places in the taskbar.
    if (CommandLine.Mode != smSettingsWindow && CommandLine.Mode != smFigures)
        Application->HideFromTaskbar();
    if (CommandLine.Mode == smPreview) {
        TPreview(CommandLine.Handle).Exec();
        return;
    }
    ReadPreferences();
    if (CommandLine.Mode == smSettings) {
        TCfgForm Settings;
        Application->Run(Settings);
        return;
    }
    if (CommandLine.Mode == smSettingsWindow) {
        TSettingsWindow Settings;
        Application->Run(Settings);
        return;
    }
    if (CommandLine.Mode == smFigures) {
        RunMyFigures();
        return;
    }
    if (CommandLine.Mode == smHack) {
        RunHack(CommandLine, Arguments, ReadingAhead);
        return;
    }
    RunSaver(Desktop, Arguments, ReadingAhead);
}

} // namespace

int main(int argc, char* argv[]) {
    const TExitCodeZero EndsWithZero;
    // Taken before the application object, which removes the arguments it knows itself.
    const std::vector<std::string> Arguments(argv + 1, argv + argc);
    // The watcher draws nothing: it stays small without the windowing framework and a display.
    if (ParseCommandLine(Arguments).Mode == smIdleWatch) {
        RunIdleWatcher(argc, argv, Arguments);
        return 0;
    }
    const TWaylandDesktop Desktop = SaverDesktop(Arguments);
    // No box can show without a display: the message goes where a session keeps its errors.
    if (const std::optional<std::string> Error = UsePlatformOf(Desktop)) {
        std::cerr << ProductName << ": " << *Error << '\n';
        return 0;
    }
    std::vector<std::string> ForFramework = FrameworkArguments(Arguments);
    std::vector<char*> FrameworkArgv = ArgumentVector(argv[0], ForFramework);
    int FrameworkArgc = static_cast<int>(FrameworkArgv.size()) - 1;
    UseEmbeddedMasterData();
    // Before the reading ahead, which makes the game registry: it keeps the lists folder it is
    // made with.
    TSaverSettings::UseProgramFolders();
    const std::optional<TReadAhead> ReadingAhead = ReadAheadWhenShowingCards(Arguments);
    TApplication App(FrameworkArgc, FrameworkArgv.data());
    App.EndOnTerminationSignals();
    InstallSaveDifferencesDialog();
    const bool Hack = IsHackStart(Arguments);
    if (Hack || Desktop == TWaylandDesktop::LayerShell)
        SendMessageBoxesToStandardError();
    try {
        // XScreenSaver runs a hack on each monitor at once, and beside a saver started by hand.
        if (!Hack)
            CheckSingleInstance();
        Randomize();
        if (!TryInstall())
            RunMode(Arguments, Desktop, ReadingAhead ? &*ReadingAhead : nullptr);
    } catch (const std::exception& Error) {
        App.ShowException(Error);
    }
    // No box: the program is ending, and a box would keep it waiting.
    ReleaseConfig([](const std::string& Text) { WriteMessageToStandardError("Error", Text); });
    ReleaseInstanceLock();
    // The desktop that starts a screen saver expects nothing else.
    return 0;
}
