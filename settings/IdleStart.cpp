#include "settings/IdleStart.h"

#include "data/Exceptions.h"
#include "host/IdleWatcher.h"
#include "host/ProductInfo.h"
#include "platform/system/AnsiString.h"
#include "platform/system/IdleDaemons.h"
#include "platform/system/InstanceLock.h"
#include "platform/x11/X11Display.h"
#include "platform/x11/XScreenSaverDaemon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <poll.h>
#include <signal.h>
#include <unistd.h>

// glibc 2.36 declares these calls without C linkage.
extern "C" {
#include <sys/pidfd.h>
}

#include <algorithm>

namespace {

// The watcher ends its saver before it ends itself, at once unless the saver does not.
constexpr int WatcherEndBound = 5000;

// A word of the entry's Exec line: quoted where it holds a character that the line's rules
// reserve, and then written as every string value of the entry is, with a backslash doubled.
QString ExecWord(QString Word) {
    static const QString Reserved = " \t\n\"'\\><~|&;$*?#()`";
    Word.replace("%", "%%");
    if (std::none_of(Word.begin(), Word.end(), [](QChar Char) { return Reserved.contains(Char); }))
        return Word;
    QString Quoted = "\"";
    for (const QChar Char : Word) {
        if (QString("\"`$\\").contains(Char))
            Quoted += '\\';
        Quoted += Char;
    }
    Quoted += '"';
    return Quoted.replace("\\", "\\\\");
}

QString Program() {
    return QCoreApplication::applicationFilePath();
}

} // namespace

QString TIdleStart::EntryPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/autostart/tvrsaver-idle.desktop";
}

QString TIdleStart::Entry(const QString& Program) {
    return QString("[Desktop Entry]\n"
                   "Type=Application\n"
                   "Name=%1 on idle\n"
                   "Comment=Starts the saver after the time without input set in its settings "
                   "window\n"
                   "Exec=%2 -idle\n"
                   "Icon=tvrsaver\n"
                   "NoDisplay=true\n")
        .arg(ProductName, ExecWord(Program));
}

void TIdleStart::Follow(std::chrono::seconds Idle, bool TimeChanged) {
    if (Idle.count() == 0) {
        RemoveEntry();
        EndWatcher();
        return;
    }
    WriteEntry();
    if (TimeChanged)
        EndWatcher();
    if (!WatcherRuns())
        StartWatcher();
}

// In one step, as the settings file is written.
void TIdleStart::WriteEntry() {
    const QString Path = EntryPath();
    QDir().mkpath(QFileInfo(Path).absolutePath());
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly) || File.write(Entry(Program()).toUtf8()) < 0 ||
        !File.commit())
        throw EFCreateError(QFile::encodeName(Path).toStdString());
}

void TIdleStart::RemoveEntry() {
    QFile File(EntryPath());
    if (!File.open(QIODevice::ReadOnly) || !File.readAll().contains(" -idle\n"))
        return;
    File.close();
    File.remove();
}

bool TIdleStart::WatcherRuns() {
    return MutexHolder(TIdleWatcher::MarkName()) != 0;
}

// A process of its own, which outlives the window.
void TIdleStart::StartWatcher() {
    if (!QProcess::startDetached(Program(), {"-idle"}))
        throw Exception("Cannot start " + ToAnsi(Program()));
}

// Waited for, so that a watcher started next does not find the mark still held; the process is
// held by a descriptor of its own meanwhile, so that its number cannot pass to another one.
void TIdleStart::EndWatcher() {
    const pid_t Watcher = MutexHolder(TIdleWatcher::MarkName());
    if (Watcher == 0)
        return;
    const int Process = pidfd_open(Watcher, 0);
    if (Process < 0)
        return;
    if (pidfd_send_signal(Process, SIGTERM, nullptr, 0) == 0) {
        pollfd Ended{Process, POLLIN, 0};
        poll(&Ended, 1, WatcherEndBound);
    }
    close(Process);
}

QString TIdleStart::OtherStarters() {
    QStringList Lines;
    Display* X11 = QtDisplay();
    if (X11 && XScreenSaverDaemonRuns(X11))
        Lines << "XScreenSaver blanks this display: while it runs, it starts the saver as its "
                 "display mode, not this switch.";
    for (const std::string& Daemon : IdleDaemonsStartingTheSaver())
        Lines << QString("%1 starts the saver already: take it out of %1's commands, or leave "
                         "this switch off.")
                     .arg(QString::fromStdString(Daemon));
    return Lines.join('\n');
}
