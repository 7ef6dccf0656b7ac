/*
 * Runs the saver as a child process of this same executable. Start gives up the instance lock
 * before the child begins, since the child needs it; Ended takes it back when the child finishes,
 * and FailedToStart does so when it never began.
 */
#include "settings/SaverRun.h"

#include "host/SaverSettings.h"
#include "host/SingleInstance.h"
#include "platform/controls/Application.h"
#include "platform/system/AnsiString.h"

#include <QCoreApplication>

TSaverRun::TSaverRun(QObject* Parent) : QObject(Parent) {
    // What the saver says goes where this program's messages go.
    FSaver.setProcessChannelMode(QProcess::ForwardedChannels);
    connect(&FSaver, &QProcess::finished, this, &TSaverRun::Ended);
    connect(&FSaver, &QProcess::errorOccurred, this, &TSaverRun::FailedToStart);
}

QStringList TSaverRun::Arguments(const TSaverOptions& Options) {
    QStringList Arguments{"/s"};
    for (const std::string& Option : TSaverSettings::OptionsInPlaceOfFile(Options))
        Arguments << QString::fromStdString(Option);
    return Arguments;
}

void TSaverRun::Start(const TSaverOptions& Options) {
    if (Running())
        return;
    ReleaseInstanceLock();
    FSaver.start(QCoreApplication::applicationFilePath(), Arguments(Options));
    if (Running())
        emit RunningChanged(true);
}

void TSaverRun::Ended() {
    RetakeInstanceLock();
    emit RunningChanged(false);
}

void TSaverRun::FailedToStart(QProcess::ProcessError Error) {
    // A crash is followed by finished as well, so Ended retakes the lock for it; going on here
    // would retake it twice.
    if (Error != QProcess::FailedToStart)
        return;
    RetakeInstanceLock();
    ReportError("Cannot start " + ToAnsi(FSaver.program()) + ": " + ToAnsi(FSaver.errorString()));
}
