#pragma once

#include "platform/idle/IdleSignal.h"

#include <chrono>
#include <memory>

class QTimer;
using Display = struct _XDisplay;

// The idle time of the X server that DISPLAY names, from its MIT-SCREEN-SAVER extension, on a
// connection of its own. The extension tells of no idle time but the server's own saver's, whose
// timeout is the user's setting; so one timer waits for the first moment the time could be up
// and asks the server then, waiting again for what is left when there was input meanwhile.
// Where XScreenSaver's daemon runs, the time is left to it: HeldByDesktopSaver in place of Idle.
// A server that goes away ends the program, as Xlib does, at the next question.
class TX11IdleSignal : public IIdleSignal {
    Q_OBJECT
public:
    // nullptr when no X server can be reached or it lacks the extension.
    static std::unique_ptr<TX11IdleSignal> Connect();
    ~TX11IdleSignal() override;

    void WaitForIdle(std::chrono::milliseconds Timeout) override;

private:
    explicit TX11IdleSignal(Display* Connection);

    void Check();
    // Since the last input the server had.
    std::chrono::milliseconds ServerIdleTime() const;

    Display* FDisplay;
    QTimer* FTimer;
    std::chrono::milliseconds FTimeout{0};
    std::chrono::steady_clock::time_point FSince;
};
