/*
 * Walks /proc and gathers the names of known daemons set up to start the saver. For each entry the
 * process name is matched against the table, then the owner is checked, then the command line and
 * the daemon's settings file are searched. Files that cannot be read count as holding nothing, so
 * a process that ends during the walk does no harm.
 */
#include "platform/system/IdleDaemons.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace {

const QByteArray Saver = "tvrsaver";

struct TIdleDaemon {
    const char* Name;
    // Where it reads its commands from, in the user's settings folder, when its command line
    // gives none.
    const char* Configuration;
};

constexpr std::array Daemons = {TIdleDaemon{"swayidle", "swayidle/config"},
                                TIdleDaemon{"hypridle", "hypr/hypridle.conf"}};

QByteArray ProcessFile(const QString& Process, const char* Name) {
    QFile File(Process + "/" + Name);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

bool OwnedByThisUser(const QString& Process) {
    struct stat Status {};
    return stat(QFile::encodeName(Process).constData(), &Status) == 0 && Status.st_uid == getuid();
}

bool ConfigurationNamesSaver(const TIdleDaemon& Daemon) {
    QFile File(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/" +
               Daemon.Configuration);
    return File.open(QIODevice::ReadOnly) && File.readAll().contains(Saver);
}

// The daemon the process runs, when it is one that starts the saver.
const TIdleDaemon* DaemonStartingSaver(const QString& Process) {
    // The kernel ends comm with a line break, which would spoil the comparison. It also cuts names
    // to 15 characters, so a longer name in the table would not match.
    const QByteArray Name = ProcessFile(Process, "comm").trimmed();
    const auto Daemon = std::ranges::find_if(
        Daemons, [&](const TIdleDaemon& Candidate) { return Name == Candidate.Name; });
    if (Daemon == Daemons.end() || !OwnedByThisUser(Process))
        return nullptr;
    // The arguments in cmdline are parted by zero bytes; QByteArray searches past them.
    const bool Starts =
        ProcessFile(Process, "cmdline").contains(Saver) || ConfigurationNamesSaver(*Daemon);
    // The pointer leads into the static table, so it stays valid for the caller.
    return Starts ? &*Daemon : nullptr;
}

} // namespace

std::vector<std::string> IdleDaemonsStartingTheSaver() {
    std::vector<std::string> Found;
    // Entries that are not processes, such as /proc/sys, have no comm file; their empty name
    // matches no daemon.
    for (const QString& Entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const TIdleDaemon* Daemon = DaemonStartingSaver("/proc/" + Entry);
        if (Daemon && std::ranges::find(Found, Daemon->Name) == Found.end())
            Found.push_back(Daemon->Name);
    }
    return Found;
}
