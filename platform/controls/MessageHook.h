#pragma once

#include <QObject>

#include <functional>

// The application's message hook: while it lives, Handler sees every event of every object of
// the program before it is delivered. The event always goes on to its receiver.
class TMessageHook : public QObject {
    Q_OBJECT
public:
    using THandler = std::function<void(QEvent* Event)>;

    explicit TMessageHook(THandler Handler);
    ~TMessageHook() override;

protected:
    bool eventFilter(QObject* Receiver, QEvent* Event) override;

private:
    THandler FHandler;
};
