#pragma once

#include <QObject>

#include <chrono>

// The desktop's own word that its user has been idle, so that what the desktop counts as
// activity, and what holds its idle time back (a video playing, a presentation), counts here too.
// Each source waits for the desktop's events or for the one moment the time could be up, and
// costs nothing in between.
class IIdleSignal : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Idle comes once, when the user has been idle for Timeout, counted from now at the earliest.
    // A wait that has not come to its end yet is given up.
    virtual void WaitForIdle(std::chrono::milliseconds Timeout) = 0;

signals:
    void Idle();
    // The desktop's own screen saver holds the screen as the time came: this wait is over without
    // Idle, and the next begins.
    void HeldByDesktopSaver();
    // The desktop's idle signal went away: no Idle comes any more.
    void Gone();
};
