#include "platform/controls/ApplicationEvents.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QThread>

TApplicationEvents::TApplicationEvents(QObject* Parent) : QObject(Parent) {
    FIdleCall.setSingleShot(true);
    FIdleCall.setInterval(0);
    connect(&FIdleCall, &QTimer::timeout, this, &TApplicationEvents::RunIdle);
    FWakeUp.setSingleShot(true);
    // A coarse timer may fire a little early, before the moment the handler waits for.
    FWakeUp.setTimerType(Qt::PreciseTimer);
    connect(QAbstractEventDispatcher::instance(QThread::currentThread()),
            &QAbstractEventDispatcher::aboutToBlock, this, &TApplicationEvents::AboutToBlock);
    QCoreApplication::instance()->installEventFilter(this);
}

TApplicationEvents::~TApplicationEvents() {
    QCoreApplication::instance()->removeEventFilter(this);
}

void TApplicationEvents::WakeAfter(int Milliseconds) {
    FWakeUp.start(Milliseconds);
}

// Every event from outside the handler is new work after which the loop is idle again; the
// wake-up timer's event is one of them. Events delivered while the handler runs are its own
// doing and do not count; what it posts for later does, so a handler that posts work on every
// call keeps the loop turning. No hook's idle call is work: two hooks (two card windows) would
// otherwise wake each other for ever.
bool TApplicationEvents::eventFilter(QObject* Receiver, QEvent* /*Event*/) {
    if (!FRunning && !IsIdleCall(Receiver))
        FIdleServed = false;
    return false;
}

bool TApplicationEvents::IsIdleCall(const QObject* Receiver) {
    const auto* Hook = qobject_cast<const TApplicationEvents*>(Receiver->parent());
    return Hook && Receiver == &Hook->FIdleCall;
}

void TApplicationEvents::AboutToBlock() {
    if (!FIdleServed && !FIdleCall.isActive())
        FIdleCall.start();
}

// Served before the handler runs, so that a handler that fails is not run again at once.
void TApplicationEvents::RunIdle() {
    FIdleServed = true;
    const QScopedValueRollback Running(FRunning, true);
    if (OnIdle)
        OnIdle(*this);
}
