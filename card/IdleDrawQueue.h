#pragma once

#include "data/FigureDef.h"
#include "platform/controls/ApplicationEvents.h"

#include <cstdint>
#include <functional>
#include <memory>

// Drawing a figure is costly, so a caller that changes figures quickly queues them: the figure
// queued last is drawn once the program has been idle IdleDrawAfter milliseconds since it was
// queued. Waiting is one wake-up at the moment the figure is due, never a busy loop. Until a
// figure is first queued the queue keeps out of the event loop: a card that is only ever drawn at
// once (the saver's) leaves the loop asleep between the events it waits for.
class TIdleDrawQueue {
public:
    static constexpr int IdleDrawAfter = 200;

    // Draw receives the figure queued last (none: nothing was queued) and whether a redraw was
    // asked for; it runs at every idle moment once the figure is due, and is left to tell a
    // figure it has drawn already.
    using TDraw = std::function<void(const IFigurePtr& Figure, bool Redraw)>;

    explicit TIdleDrawQueue(TDraw Draw);

    void Queue(const IFigurePtr& Figure);
    // Queues Figure to be drawn again even when it is the figure shown.
    void QueueRedraw(const IFigurePtr& Figure);
    // A figure has been drawn, which fulfils a redraw asked for.
    void RedrawDone() { FRedraw = false; }

    // The milliseconds a figure queued at tick QueuedAt still waits at tick Now; 0 when it is due.
    static int Delay(uint32_t QueuedAt, uint32_t Now);

private:
    void Idle(TApplicationEvents& Sender);
    TApplicationEvents& Events();

    TDraw FDraw;
    // Made with the first figure queued: each idle moment the hook watches costs the loop a turn.
    std::unique_ptr<TApplicationEvents> FEvents;
    uint32_t FQueuedAt = 0;
    IFigurePtr FPending;
    bool FRedraw = false;
};
