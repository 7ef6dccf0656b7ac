#include "card/IdleDrawQueue.h"

#include "data/XmlTree.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(IdleDrawQueue, AQueuedFigureIsDueTwoHundredMillisecondsLater) {
    const struct {
        uint32_t QueuedAt, Now;
        int Delay;
    } Cases[] = {{1000, 1000, 200}, {1000, 1050, 150}, {1000, 1199, 1},
                 {1000, 1200, 0},   {1000, 5000, 0},   {0xFFFFFFF0u, 0x10, 0}};
    for (const auto& Case : Cases)
        EXPECT_EQ(TIdleDrawQueue::Delay(Case.QueuedAt, Case.Now), Case.Delay)
            << Case.QueuedAt << " " << Case.Now;
}

IFigurePtr Figure(const std::string& Number) {
    const auto Document = ParseXmlText("<fig num=\"" + Number + "\" name=\"Scout\"/>");
    return NewFigure(FirstChild(Document->Node()));
}

// What the queue asked to draw.
using TDrawn = std::vector<std::pair<IFigurePtr, bool>>;

// Lets the event loop wait for events, so that idle moments happen, until something is drawn;
// two seconds at the most.
void RunUntilDrawn(const TDrawn& Drawn) {
    for (int Turn = 0; Turn < 100 && Drawn.empty(); ++Turn) {
        QEventLoop Loop;
        QTimer::singleShot(20, &Loop, &QEventLoop::quit);
        Loop.exec();
    }
}

// Of figures queued one after the other only the last is drawn, with the redraw asked for until
// a drawing fulfils it.
TEST(IdleDrawQueue, DrawsTheFigureQueuedLast) {
    TDrawn Drawn;
    TIdleDrawQueue Queue(
        [&](const IFigurePtr& Figure, bool Redraw) { Drawn.emplace_back(Figure, Redraw); });
    const IFigurePtr First = Figure("R001");
    const IFigurePtr Last = Figure("R002");
    Queue.Queue(First);
    Queue.QueueRedraw(Last);
    RunUntilDrawn(Drawn);
    ASSERT_FALSE(Drawn.empty());
    for (const auto& [Figure, Redraw] : Drawn) {
        EXPECT_EQ(Figure, Last);
        EXPECT_TRUE(Redraw);
    }

    Queue.RedrawDone();
    Drawn.clear();
    Queue.Queue(First);
    RunUntilDrawn(Drawn);
    ASSERT_FALSE(Drawn.empty());
    EXPECT_EQ(Drawn.back(), std::make_pair(First, false));
}

} // namespace
