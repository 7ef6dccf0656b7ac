#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into the Received signal, delivered by the event loop, so that
// the program can end the way it ends on user input. While an object lives, it replaces the
// signals' previous handlers; its destruction puts them back. One object at a time.
class TTerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TTerminationSignals(QObject* Parent = nullptr);
    ~TTerminationSignals() override;

signals:
    void Received();

private:
    void Drain();

    int FPipe[2] = {-1, -1};
    QSocketNotifier* FNotifier = nullptr;
};
