#pragma once

#include <QObject>

class QSocketNotifier;
struct wl_display;

// Reads a connection's events as they come, from the event loop, and sends what its users
// queued before the loop waits, so that no request waits for the next event. The connection
// stays its owner's.
class TWaylandEventPump : public QObject {
    Q_OBJECT
public:
    TWaylandEventPump(wl_display* Display, QObject* Parent);

    // Reads and sends no more, as once the connection broke.
    void Stop();

signals:
    // The compositor ended or broke the connection; the pump has stopped.
    void Broken();

private:
    void ReadEvents();
    void SendRequests();
    void Break();

    wl_display* FDisplay;
    QSocketNotifier* FNotifier;
    bool FStopped = false;
};
