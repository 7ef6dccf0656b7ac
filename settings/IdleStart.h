#pragma once

#include <QString>

#include <chrono>

// The saver started on idle in the player's desktop session: an XDG autostart entry that runs
// tvrsaver -idle as the session starts (the watcher takes the time from the settings file), and
// the watcher itself, run at once too, so that a change holds without logging in again. The
// running watcher is found by its instance mark.
class TIdleStart {
public:
    // $XDG_CONFIG_HOME/autostart/tvrsaver-idle.desktop.
    static QString EntryPath();
    // The entry that runs the program file Program.
    static QString Entry(const QString& Program);

    // Makes the session follow the idle time Idle that the settings file now holds: with 0 the
    // entry goes (when it is this program's: a player's own entry of that name stays) and the
    // watcher ends; otherwise the entry is written and a watcher runs, started anew when
    // TimeChanged. Raises an error naming what could not be written or started.
    static void Follow(std::chrono::seconds Idle, bool TimeChanged);

    // What starts the saver on idle besides, for the player to know: XScreenSaver's daemon on the
    // X display, idle daemons of this user; empty when nothing does.
    static QString OtherStarters();

private:
    static void WriteEntry();
    static void RemoveEntry();
    static bool WatcherRuns();
    static void StartWatcher();
    static void EndWatcher();
};
