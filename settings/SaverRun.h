#pragma once

#include "host/SaverOptions.h"

#include <QObject>
#include <QProcess>
#include <QStringList>

// The saver run from the settings window at once: the program started anew as tvrsaver /s, with
// the window's settings, saved or not, as its options. Only one saver or settings window runs at
// a time: the window gives its instance mark up to the saver for the run and takes it back when
// the saver ends.
class TSaverRun : public QObject {
    Q_OBJECT
public:
    explicit TSaverRun(QObject* Parent = nullptr);

    // The saver's arguments for Options: every setting an option, the settings file left unread.
    static QStringList Arguments(const TSaverOptions& Options);

    // Starts the saver with Options, unless one runs already.
    void Start(const TSaverOptions& Options);
    bool Running() const { return FSaver.state() != QProcess::NotRunning; }

signals:
    // A saver started or ended.
    void RunningChanged(bool Running);

private:
    void Ended();
    void FailedToStart(QProcess::ProcessError Error);

    QProcess FSaver;
};
