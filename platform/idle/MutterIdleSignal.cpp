/*
 * Turns the replies and WatchFired signals of a D-Bus service into one Idle for a wait.
 * WaitForIdle drops the former wait's watches and registers two new ones; WatchFired compares the
 * incoming id with the two stored ids and either restarts the idle watch or ends the wait. Those
 * optional ids are the shared state: an empty one matches no signal and leaves nothing to remove.
 */
#include "platform/idle/MutterIdleSignal.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QFileInfo>

#include <utility>

namespace {

const QString Service = "org.gnome.Mutter.IdleMonitor";
const QString MonitorPath = "/org/gnome/Mutter/IdleMonitor/Core";
const QString MonitorInterface = "org.gnome.Mutter.IdleMonitor";

// Without an address and the bus at its usual place, libdbus would start a bus of its own for
// the X display.
bool SessionBusKnown() {
    return qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") ||
           QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus");
}

} // namespace

std::unique_ptr<TMutterIdleSignal> TMutterIdleSignal::Connect() {
    if (!SessionBusKnown())
        return nullptr;
    const QDBusConnection Bus = QDBusConnection::sessionBus();
    // isConnected() is asked first because interface() is null on a connection that is not open.
    if (!Bus.isConnected() || !Bus.interface()->isServiceRegistered(Service))
        return nullptr;
    return std::unique_ptr<TMutterIdleSignal>(new TMutterIdleSignal(Bus));
}

TMutterIdleSignal::TMutterIdleSignal(const QDBusConnection& Bus) : FBus(Bus) {
    FBus.connect(Service, MonitorPath, MonitorInterface, "WatchFired", this,
                 SLOT(WatchFired(uint)));
    auto* Owner =
        new QDBusServiceWatcher(Service, FBus, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(Owner, &QDBusServiceWatcher::serviceUnregistered, this, &TMutterIdleSignal::Gone);
}

TMutterIdleSignal::~TMutterIdleSignal() {
    // sessionBus() is shared by the whole process and outlives this object, so the watches have to
    // be taken back explicitly.
    RemoveWatches();
}

void TMutterIdleSignal::WaitForIdle(std::chrono::milliseconds Timeout) {
    RemoveWatches();
    FTimeout = Timeout;
    const QDBusReply<qulonglong> IdleTime = Call("GetIdletime");
    const std::chrono::milliseconds Now(IdleTime.isValid() ? IdleTime.value() : 0);
    // A user already idle for 40 s and a Timeout of 300 s give a watch at 340 s, which is 300 s
    // from now. Input in between sets the idle time back to 0, and the 340 s would then be 40 s
    // too many; the active watch below corrects that.
    FIdleWatch = AddIdleWatch(Now + Timeout);
    const QDBusReply<uint> Active = Call("AddUserActiveWatch");
    if (Active.isValid())
        FActiveWatch = Active.value();
}

// A user-active watch fires once and goes; an idle watch fires each time the idle time passes it.
void TMutterIdleSignal::WatchFired(uint Id) {
    if (Id == FActiveWatch) {
        FActiveWatch.reset();
        if (FIdleWatch)
            Call("RemoveWatch", {*FIdleWatch});
        // The idle time has just started again from 0, so FTimeout alone is the right mark. Later
        // input needs no further active watch, as this mark holds from every new start.
        FIdleWatch = AddIdleWatch(FTimeout);
    } else if (Id == FIdleWatch) {
        // The watches go before the signal, because a slot may call WaitForIdle at once and its
        // new watches must survive.
        RemoveWatches();
        emit Idle();
    }
}

QDBusMessage TMutterIdleSignal::Call(const QString& Method, const QVariantList& Arguments) const {
    QDBusMessage Message =
        QDBusMessage::createMethodCall(Service, MonitorPath, MonitorInterface, Method);
    Message.setArguments(Arguments);
    // Blocks until the reply is there, so a new watch's id is stored before the event loop can
    // deliver its WatchFired.
    return FBus.call(Message);
}

void TMutterIdleSignal::RemoveWatches() {
    for (std::optional<uint>* Watch : {&FIdleWatch, &FActiveWatch})
        if (*Watch)
            Call("RemoveWatch", {*std::exchange(*Watch, std::nullopt)});
}

std::optional<uint> TMutterIdleSignal::AddIdleWatch(std::chrono::milliseconds Idle) {
    // The cast decides the D-Bus type of the argument: a QVariant is sent as the type it holds,
    // here an unsigned 64-bit integer.
    const QDBusReply<uint> Watch = Call("AddIdleWatch", {static_cast<qulonglong>(Idle.count())});
    return Watch.isValid() ? std::optional(Watch.value()) : std::nullopt;
}
