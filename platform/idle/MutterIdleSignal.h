#pragma once

#include "platform/idle/IdleSignal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantList>

#include <chrono>
#include <memory>
#include <optional>

// The idle time of GNOME's compositor, mutter, from its idle monitor on the session bus
// (org.gnome.Mutter.IdleMonitor), which counts what GNOME counts as activity and what it lets
// hold the idle time back. A wait is two of the monitor's watches: one for the idle time as it
// stands now and Timeout more, and one for the user's coming back, which puts a watch for
// Timeout in its place, so that the time runs from the start of the wait or from the last input,
// whichever is later.
class TMutterIdleSignal : public IIdleSignal {
    Q_OBJECT
public:
    // nullptr when there is no session bus or mutter's idle monitor is not on it.
    static std::unique_ptr<TMutterIdleSignal> Connect();
    ~TMutterIdleSignal() override;

    void WaitForIdle(std::chrono::milliseconds Timeout) override;

private slots:
    void WatchFired(uint Id);

private:
    explicit TMutterIdleSignal(const QDBusConnection& Bus);

    // The monitor's answer to Method; plain calls, as the monitor needs no description of itself.
    QDBusMessage Call(const QString& Method, const QVariantList& Arguments = {}) const;
    void RemoveWatches();
    // The id of the watch the monitor made, or nothing when it answered with an error.
    std::optional<uint> AddIdleWatch(std::chrono::milliseconds Idle);

    QDBusConnection FBus;
    std::chrono::milliseconds FTimeout{0};
    std::optional<uint> FIdleWatch;
    std::optional<uint> FActiveWatch;
};
