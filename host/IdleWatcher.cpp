/*
 * Runs the saver as a child process whenever the desktop reports enough idle time, and asks for
 * the next wait once that child is gone. RunIdleWatcher prepares this in order: settings, idle
 * signal, instance mark, then a TIdleWatcher and the event loop. From there Qt signals drive a
 * cycle: Idle starts the process, and its end, a failed start or a desktop saver holding the
 * screen each lead back to WaitForIdle. A path that skipped that call would leave the watcher
 * running but idle for good.
 */
#include "host/IdleWatcher.h"

#include "host/CommandLine.h"
#include "host/ProductInfo.h"
#include "host/SaverSettings.h"
#include "platform/idle/DesktopIdleSignal.h"
#include "platform/system/AnsiString.h"
#include "platform/system/InstanceLock.h"
#include "platform/system/MessageBox.h"
#include "platform/system/TerminationSignals.h"

#include <QCoreApplication>

#include <exception>
#include <memory>
#include <utility>

namespace {

// A saver asked to end goes at once; one that does not is not waited for longer.
constexpr int EndBound = 2000;

void Say(const std::string& Text) {
    WriteMessageToStandardError(ProductName, Text);
}

// The arguments stay separate list entries and pass through no shell, so one with spaces arrives
// whole: {"-list", "my army"} becomes /s, -list, my army.
QStringList SaverCommandLine(const std::vector<std::string>& Arguments) {
    QStringList CommandLine{"/s"};
    for (const std::string& Argument : Arguments)
        CommandLine << QString::fromStdString(Argument);
    return CommandLine;
}

} // namespace

TIdleWatcher::TIdleWatcher(IIdleSignal& Signal, std::chrono::seconds IdleTime,
                           const std::vector<std::string>& SaverArguments, QObject* Parent)
    : QObject(Parent), FSignal(Signal), FIdleTime(IdleTime),
      FSaverArguments(SaverCommandLine(SaverArguments)) {
    // What the saver says goes where the watcher's messages go.
    FSaver.setProcessChannelMode(QProcess::ForwardedChannels);
    connect(&FSignal, &IIdleSignal::Idle, this, &TIdleWatcher::StartSaver);
    connect(&FSignal, &IIdleSignal::HeldByDesktopSaver, this, &TIdleWatcher::LeaveToDesktopSaver);
    connect(&FSaver, &QProcess::finished, this, &TIdleWatcher::SaverEnded);
    connect(&FSaver, &QProcess::errorOccurred, this, &TIdleWatcher::FailedToStart);
}

TIdleWatcher::~TIdleWatcher() {
    if (FSaver.state() == QProcess::NotRunning)
        return;
    // Waiting for the process can emit finished, which would call SaverEnded and begin a new wait
    // from inside the destructor.
    FSaver.disconnect(this);
    FSaver.terminate();
    if (!FSaver.waitForFinished(EndBound))
        FSaver.kill();
    // Returns at once if the saver has already ended; after a kill it collects the process.
    // Together the two waits last at most about four seconds.
    FSaver.waitForFinished(EndBound);
}

std::string TIdleWatcher::MarkName() {
    return std::string(ProductName) + " idle";
}

void TIdleWatcher::Start() {
    WaitForIdle();
}

void TIdleWatcher::StartSaver() {
    FSaver.start(QCoreApplication::applicationFilePath(), FSaverArguments);
}

void TIdleWatcher::SaverEnded() {
    WaitForIdle();
}

void TIdleWatcher::FailedToStart(QProcess::ProcessError Error) {
    // QProcess reports a crash here and then emits finished as well, so SaverEnded renews the
    // wait. A failed start emits no finished and has to renew it here.
    if (Error != QProcess::FailedToStart)
        return;
    Say("Cannot start " + ToAnsi(FSaver.program()) + ": " + ToAnsi(FSaver.errorString()));
    WaitForIdle();
}

void TIdleWatcher::LeaveToDesktopSaver() {
    // The exchange yields the old flag: false the first time, which prints the message, and true
    // from then on. The wait is renewed either way.
    if (!std::exchange(FDesktopSaverNamed, true))
        Say("XScreenSaver runs on this display and blanks it itself: the screen is left to it "
            "(tvrsaver-xscreensaver add makes this saver its display mode)");
    WaitForIdle();
}

void TIdleWatcher::WaitForIdle() {
    FSignal.WaitForIdle(FIdleTime);
}

void RunIdleWatcher(int& Argc, char** Argv, const std::vector<std::string>& Arguments) {
    const QCoreApplication App(Argc, Argv);
    const TIdleWatchLine Line = ReadIdleWatchLine(Arguments);
    std::vector<std::string> Errors;
    const TSaverOptions Options = TSaverSettings::ReadWithOptions(Line.Settings, Errors);
    for (const std::string& Error : Errors)
        Say(Error);
    if (Options.Idle.count() == 0) {
        Say("No idle time to wait for: tvrsaver -idle SECONDS, or idle=SECONDS in " +
            ToAnsi(TSaverSettings::FilePath()));
        return;
    }
    const std::unique_ptr<IIdleSignal> Signal = NewDesktopIdleSignal();
    if (!Signal) {
        Say("No idle time can be had on this desktop: no Wayland compositor with an idle "
            "protocol, no GNOME idle monitor on the session bus and no X server with the "
            "MIT-SCREEN-SAVER extension");
        return;
    }
    // A mark that cannot be made keeps nobody from waiting, as with the saver's.
    HANDLE Mark = 0;
    try {
        Mark = CreateMutexA(TIdleWatcher::MarkName());
        if (!Mark) {
            Say("tvrsaver -idle runs already");
            return;
        }
    } catch (const std::exception& Error) {
        Say(Error.what());
    }
    const TTerminationSignals Termination;
    QObject::connect(&Termination, &TTerminationSignals::Received, &App, &QCoreApplication::quit);
    QObject::connect(Signal.get(), &IIdleSignal::Gone, &App, [] {
        Say("The desktop's idle signal went away");
        QCoreApplication::quit();
    });
    // Declared after Signal, which it holds by reference, so it is destroyed first.
    TIdleWatcher Watcher(*Signal, Options.Idle, Line.Saver);
    Watcher.Start();
    QCoreApplication::exec();
    CloseHandle(Mark);
}
