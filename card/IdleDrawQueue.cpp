/*
 * Holds a draw back until the latest figure has waited its time: queuing restamps the tick and
 * books a wake-up, and an idle event either waits out the remainder or calls FDraw.
 */
#include "card/IdleDrawQueue.h"

#include "platform/system/Clock.h"

#include <cstdlib>
#include <utility>

TIdleDrawQueue::TIdleDrawQueue(TDraw Draw) : FDraw(std::move(Draw)) {}

// Queued at 1000 and asked at 1150, 50 remain; once the tick counter wraps, the distance is huge
// and gives 0.
int TIdleDrawQueue::Delay(uint32_t QueuedAt, uint32_t Now) {
    const int64_t Elapsed = std::llabs(int64_t{Now} - int64_t{QueuedAt});
    return Elapsed < IdleDrawAfter ? static_cast<int>(IdleDrawAfter - Elapsed) : 0;
}

// FRedraw is left alone, so an earlier redraw request survives.
void TIdleDrawQueue::Queue(const IFigurePtr& Figure) {
    FQueuedAt = GetTickCount();
    FPending = Figure;
    Events().WakeAfter(IdleDrawAfter);
}

TApplicationEvents& TIdleDrawQueue::Events() {
    if (!FEvents) {
        FEvents = std::make_unique<TApplicationEvents>();
        FEvents->OnIdle = [this](TApplicationEvents& Sender) { Idle(Sender); };
    }
    return *FEvents;
}

void TIdleDrawQueue::QueueRedraw(const IFigurePtr& Figure) {
    Queue(Figure);
    FRedraw = true;
}

void TIdleDrawQueue::Idle(TApplicationEvents& Sender) {
    if (const int Wait = Delay(FQueuedAt, GetTickCount()); Wait > 0) {
        Sender.WakeAfter(Wait);
        return;
    }
    if (FPending || FRedraw)
        FDraw(FPending, FRedraw);
}
