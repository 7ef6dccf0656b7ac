#pragma once

#include <QObject>
#include <QProcess>
#include <QStringList>

#include <chrono>
#include <string>
#include <vector>

class IIdleSignal;

// Starts the saver each time the desktop's user has been idle for the idle time: the program
// anew as tvrsaver /s with the saver's arguments, waited for, and the next wait counted from its
// end. A saver started while another runs ends at once by the instance mark, so that none ever
// runs beside another; the watcher holds no mark of the saver's itself. Where the desktop's own
// screen saver holds the screen, the watcher says so once and leaves the screen to it.
class TIdleWatcher : public QObject {
    Q_OBJECT
public:
    TIdleWatcher(IIdleSignal& Signal, std::chrono::seconds IdleTime,
                 const std::vector<std::string>& SaverArguments, QObject* Parent = nullptr);
    // A saver still running ends with the watcher.
    ~TIdleWatcher() override;

    // The instance mark of the running watcher, which names its process: one watcher a user.
    static std::string MarkName();

    // Begins the first wait.
    void Start();

private:
    void StartSaver();
    void SaverEnded();
    void FailedToStart(QProcess::ProcessError Error);
    void LeaveToDesktopSaver();
    void WaitForIdle();

    IIdleSignal& FSignal;
    std::chrono::seconds FIdleTime;
    QStringList FSaverArguments;
    QProcess FSaver;
    bool FDesktopSaverNamed = false;
};

// The program as the idle watcher, from its arguments (without the program name): reads the
// settings, takes the watcher's mark and waits on the desktop's idle signal until it is asked to
// end or the signal goes. What keeps it from waiting is said on standard error, and it ends.
void RunIdleWatcher(int& Argc, char** Argv, const std::vector<std::string>& Arguments);
