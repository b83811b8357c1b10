/*
 * Tests the 32-bit millisecond tick arithmetic across its wrap and the simulated runtime's
 * virtual-time scheduling of timers, delayed calls, posted and sent messages and idle hooks. It
 * also tests DelayMs on both runtimes, and event delivery and timers in the Qt runtime.
 */
#include "core/QtRuntime.h"
#include "sim/runtime/SimRuntime.h"
#include "support/MessageRecorder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace ardulen;

TEST(Tick, DueComparisonSurvivesWrap) {
    EXPECT_TRUE(tickDue(5, 0xFFFFFFF0u));  // 21 ms after a due time before the wrap
    EXPECT_FALSE(tickDue(0xFFFFFFF0u, 5)); // 21 ms before
    // tickDiff is the signed difference of its first argument minus its second: 5 - 0xFFFFFFFB
    // wraps to 10. tickElapsed likewise gives 3 - 0xFFFFFFFF = 4.
    EXPECT_EQ(tickDiff(5, 0xFFFFFFFBu), 10);
    EXPECT_EQ(tickElapsed(3, 0xFFFFFFFFu), 4u);
}

TEST(SimRuntime, TimersAndPostsRunInTimeOrderThenArrivalOrder) {
    SimRuntime rt;
    std::string trace;
    auto slow = rt.createTimer();
    slow->setInterval(10);
    slow->setCallback([&] { trace += 'S'; });
    auto fast = rt.createTimer();
    fast->setInterval(4);
    fast->setCallback([&] { trace += 'f'; });
    slow->start();
    fast->start();
    rt.callAfter(10, [&] { trace += 'c'; }); // same moment as 'S', scheduled later
    // Over 12 ms, fast fires at 4 and 8 and slow at 10, followed by the call also due at 10
    // because it was queued after the timer. Fast then fires again at 12, which gives "ffScf".
    rt.runFor(12);
    EXPECT_EQ(trace, "ffScf");
    EXPECT_EQ(rt.now(), 12u);
}

TEST(SimRuntime, IntervalZeroTimerIsArmedButSilent) {
    SimRuntime rt;
    int ticks = 0;
    auto t = rt.createTimer();
    t->setCallback([&] { ++ticks; });
    t->setInterval(0);
    // A timer with interval zero stays active but never fires, here and in the Qt test below.
    t->start();
    rt.runFor(100);
    EXPECT_TRUE(t->isActive());
    EXPECT_EQ(ticks, 0);
}

TEST(SimRuntime, TimerAcrossTheTickWrap) {
    // The clock starts 16 ms before the wrap, so 0xFFFFFFF0 plus 30 wraps to 14, the tick the
    // callback records.
    SimRuntime rt(0xFFFFFFF0u);
    Tick firedAt = 0;
    auto t = rt.createTimer();
    t->setInterval(30);
    t->setCallback([&] {
        firedAt = rt.now();
        // Stopping inside the callback leaves the first firing as the only one.
        t->stop();
    });
    t->start();
    rt.runFor(100);
    EXPECT_EQ(firedAt, 14u);
}

TEST(SimRuntime, PostedMessageToDeletedReceiverIsDropped) {
    SimRuntime rt;
    auto alive = std::make_unique<test::MessageRecorder>(&rt);
    auto closed = std::make_unique<test::MessageRecorder>(&rt);
    rt.post(alive.get(), Message{MsgId::ExchangeDone, 1, 2});
    rt.post(closed.get(), Message{MsgId::ExchangeDone, 1, 2});
    // The second receiver is destroyed while its message is still queued; only the first
    // receiver's message arrives.
    closed.reset();
    rt.runFor(1);
    ASSERT_EQ(alive->received.size(), 1u);
    EXPECT_EQ(alive->received[0].msg.wParam, 1);
}

TEST(SimRuntime, SendIsDeliveredBeforeReturning) {
    SimRuntime rt;
    test::MessageRecorder r(&rt);
    // send delivers synchronously, so the count is checked without running the clock.
    rt.send(&r, Message{MsgId::ExchangeFailed, 3, 4});
    EXPECT_EQ(r.count(MsgId::ExchangeFailed), 1);
}

TEST(SimRuntime, IdleHookRunsWhenTheQueueIsEmpty) {
    SimRuntime rt;
    std::string trace;
    rt.addIdleHook([&] { trace += 'i'; });
    rt.callAfter(5, [&] { trace += 'e'; });
    // The hook may run several times; the checks need only a run after the event and a run as the
    // last entry.
    rt.runFor(5);
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), 'i'); // after the event, the queue was idle again
    EXPECT_NE(trace.find("ei"), std::string::npos);
}

TEST(DelayMs, ZeroReturnsAfterTheFirstTickChangeNeverAtOnce) {
    SimRuntime rt;
    // At tick 0 this call schedules work 300 µs later, so the microsecond clock has activity
    // before the millisecond tick changes; DelayMs(0) must still wait until tick 1.
    rt.callAfter(0, [&] { rt.callAtUs(rt.nowUs() + 300, [] {}); }); // sub-ms activity
    const Tick start = rt.now();
    DelayMs(rt, 0);
    EXPECT_EQ(rt.now(), start + 1);
}

TEST(DelayMs, HandlersRunDuringTheDelay) {
    SimRuntime rt;
    test::MessageRecorder r(&rt);
    rt.callAfter(20, [&] { rt.post(&r, Message{MsgId::ExchangeDone, 0, 0}); });
    // The post at 20 ms is handled during the 50 ms delay, which ends at tick 51, one past its
    // duration.
    DelayMs(rt, 50);
    EXPECT_EQ(r.count(MsgId::ExchangeDone), 1);
    EXPECT_EQ(rt.now(), 51u); // strictly more than the duration
}

TEST(QtRuntime, PostedMessagesArriveThroughTheEventLoop) {
    QtRuntime rt;
    auto r = std::make_unique<test::MessageRecorder>(&rt);
    rt.post(r.get(), Message{MsgId::ItemAnswered, 7, 0});
    // Waits until the message has arrived, with 1000 as the limit.
    EXPECT_TRUE(rt.waitUntil([&] { return !r->received.empty(); }, 1000));
    auto gone = std::make_unique<test::MessageRecorder>(&rt);
    rt.post(gone.get(), Message{MsgId::ItemAnswered, 8, 0});
    gone.reset(); // Qt drops the pending event with its receiver
    // DelayMs(0) gives the event loop a turn, so the dropped event would have had its chance to
    // arrive before the count is checked.
    DelayMs(rt, 0);
    EXPECT_EQ(r->received.size(), 1u);
}

TEST(QtRuntime, TimerFiresAndIntervalZeroStaysSilent) {
    QtRuntime rt;
    int ticks = 0, silent = 0;
    auto t = rt.createTimer();
    t->setInterval(2);
    t->setCallback([&] { ++ticks; });
    t->start();
    auto z = rt.createTimer();
    z->setCallback([&] { ++silent; });
    // z gets no interval and is expected to stay silent while t fires at least twice.
    z->start();
    EXPECT_TRUE(rt.waitUntil([&] { return ticks >= 2; }, 2000));
    EXPECT_EQ(silent, 0);
}
