/*
 * Measures a wait with a single-shot timer and asks the X server only when it runs out.
 * WaitForIdle notes the start and the length; Check then either starts the timer again for the
 * remainder or ends the wait with one of two signals. The object owns the X connection from
 * Connect until its destructor.
 */
#include "platform/idle/X11IdleSignal.h"

#include "platform/x11/XScreenSaverDaemon.h"

#include <QTimer>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

#include <algorithm>

using std::chrono::milliseconds;
using std::chrono::steady_clock;

std::unique_ptr<TX11IdleSignal> TX11IdleSignal::Connect() {
    Display* Connection = XOpenDisplay(nullptr);
    if (!Connection)
        return nullptr;
    int EventBase = 0;
    int ErrorBase = 0;
    if (!XScreenSaverQueryExtension(Connection, &EventBase, &ErrorBase)) {
        XCloseDisplay(Connection);
        return nullptr;
    }
    return std::unique_ptr<TX11IdleSignal>(new TX11IdleSignal(Connection));
}

TX11IdleSignal::TX11IdleSignal(Display* Connection)
    : FDisplay(Connection), FTimer(new QTimer(this)) {
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, &TX11IdleSignal::Check);
}

TX11IdleSignal::~TX11IdleSignal() {
    XCloseDisplay(FDisplay);
}

void TX11IdleSignal::WaitForIdle(milliseconds Timeout) {
    FTimeout = Timeout;
    FSince = steady_clock::now();
    // Starting a running timer restarts it, which gives up an earlier wait.
    FTimer->start(Timeout);
}

// The user counts as idle since the later of the last input and the start of the wait.
void TX11IdleSignal::Check() {
    const auto Waited = std::chrono::duration_cast<milliseconds>(steady_clock::now() - FSince);
    // With FTimeout at 300 s and the last input 120 s ago, the timer runs another 180 s. A server
    // idle for 1000 s before the wait began is capped by Waited.
    const milliseconds IdleTime = std::min(ServerIdleTime(), Waited);
    if (IdleTime < FTimeout) {
        FTimer->start(FTimeout - IdleTime);
        return;
    }
    if (XScreenSaverDaemonRuns(FDisplay)) {
        emit HeldByDesktopSaver();
        return;
    }
    emit Idle();
}

milliseconds TX11IdleSignal::ServerIdleTime() const {
    XScreenSaverInfo Info{};
    // A failed query counts as input just now, so Check waits another full FTimeout.
    if (!XScreenSaverQueryInfo(FDisplay, DefaultRootWindow(FDisplay), &Info))
        return milliseconds(0);
    return milliseconds(Info.idle);
}
