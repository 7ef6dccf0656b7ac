#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// The application's idle moments. OnIdle runs once each time the event loop has handled what
// came in and is about to wait for more; a handler that needs another look later (a deferred
// drawing) asks for it with WakeAfter, which arms one single-shot timer, so the loop sleeps
// until then instead of spinning.
//
// The dispatcher's about-to-block signal only schedules the handler, through a zero-time timer:
// the handler then runs as an ordinary event, where widgets may be changed, nested event loops
// are safe and an error goes to the application's handler like any other.
class TApplicationEvents : public QObject {
    Q_OBJECT

public:
    explicit TApplicationEvents(QObject* Parent = nullptr);
    ~TApplicationEvents() override;

    std::function<void(TApplicationEvents& Sender)> OnIdle;

    // One more idle call no earlier than Milliseconds from now, even if nothing else happens;
    // replaces a wake-up asked for before.
    void WakeAfter(int Milliseconds);

protected:
    bool eventFilter(QObject* Receiver, QEvent* Event) override;

private:
    void AboutToBlock();
    void RunIdle();
    // Whether Receiver is the idle call of an idle hook, this one or another one.
    static bool IsIdleCall(const QObject* Receiver);

    // Zero-time: runs the handler as soon as the loop turns. A child of the hook, so that every
    // hook can tell the idle calls apart from new work.
    QTimer FIdleCall{this};
    QTimer FWakeUp;
    // The handler has run and nothing has come in since: idle again means no new work.
    bool FIdleServed = false;
    bool FRunning = false;
};
