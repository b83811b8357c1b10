/*
 * Tests the exchange queue that TBusProtocol uses through its host. The tests cover ordering by
 * due time with ties kept in arrival order, the single running slot, refusals, the sixteen-entry
 * walk limit, cancelling, failure on close, and keeping the queue across a protocol switch.
 * FakeProtocol has no line: Open only sets a flag, BeginExchange records the exchange,
 * FinishExchange schedules the queue again, and Run can be muted so that only the action timer
 * starts work. QueueTest uses HostRig's host, services, window and rt, and time moves only through
 * rt, so every start happens at a known tick.
 */
#include "comm/BusProtocol.h"
#include "sim/runtime/SimRuntime.h"
#include "support/HostRig.h"
#include "support/MessageRecorder.h"
#include "support/RecordingUserInterface.h"

#include <gtest/gtest.h>
#include <vector>

using namespace ardulen;

namespace {

// A protocol without a line: records which exchanges it began.
class FakeProtocol : public TBusProtocol {
public:
    explicit FakeProtocol(ProtocolHost& host, QString name = "Fake")
        : TBusProtocol(std::move(name), host) {}
    // Sets the flag and returns true.
    bool Open() override { return open = true; }
    bool IsOpen() const override { return open; }
    // The base begins the exchange first, so current() then returns the exchange that was just
    // started.
    void BeginExchange() override {
        TBusProtocol::BeginExchange();
        begun.push_back(current());
    }
    void FinishExchange() override {
        TBusProtocol::FinishExchange();
        // Rescheduling after each finish lets the next due exchange start, which
        // ExchangesStartWhenDueAndInOrder relies on.
        ScheduleQueue();
    }
    void Run() override {
        // When idleRuns is false, Run does nothing.
        if (idleRuns)
            TBusProtocol::Run();
    }
    using TBusProtocol::actionTimer;
    using TBusProtocol::FailOtherProtocol;
    using TBusProtocol::ScheduleQueue;
    bool open = true;
    bool idleRuns = true;
    std::vector<TXChgBytes*> begun;
};

struct QueueTest : ::testing::Test, test::HostRig {
    FakeProtocol* proto = nullptr;
    std::vector<std::unique_ptr<TXChgBytes>> owned;

    // The host takes ownership of the protocol, and proto is a plain pointer into it, which the
    // tests use as long as the host keeps that protocol.
    void SetUp() override {
        auto p = std::make_unique<FakeProtocol>(host);
        proto = p.get();
        host.setProtocol(std::move(p));
    }
    // Makes an owned exchange with one R item whose address is its creation count (1, 2, ...),
    // sets the window to notify, and schedules it dueIn ticks from now. It is not enqueued yet,
    // and the owner defaults to the window.
    TXChgBytes* exchange(std::uint32_t dueIn, QObject* owner = nullptr) {
        owned.push_back(std::make_unique<TXChgBytes>(services, owner ? owner : &window));
        TXChgBytes* x = owned.back().get();
        x->Add('R', static_cast<std::uint16_t>(owned.size()));
        x->NotifyWindow = &window;
        x->ScheduleIn(dueIn);
        return x;
    }
    // Puts an exchange into the running slot, so that later ones wait in the queue.
    TXChgBytes* occupy() {
        TXChgBytes* x = exchange(0);
        proto->Enqueue(x);
        proto->Run();
        proto->begun.clear();
        return x;
    }
    std::vector<TXChgBytes*> queue() const {
        std::vector<TXChgBytes*> out;
        // Visits the queue from the head, in order.
        host.queue().walk([&](TXChgBytes& x) { out.push_back(&x); });
        return out;
    }
};

} // namespace

// The due times are 5, 20, 20 and 50. a comes before b because it was enqueued first at the same
// due time.
TEST_F(QueueTest, OrderedByDueTimeWithTiesInArrivalOrder) {
    occupy();
    TXChgBytes* late = exchange(50);
    TXChgBytes* a = exchange(20);
    TXChgBytes* b = exchange(20);
    TXChgBytes* early = exchange(5);
    for (TXChgBytes* x : {late, a, b, early})
        ASSERT_TRUE(proto->Enqueue(x));
    EXPECT_EQ(queue(), (std::vector<TXChgBytes*>{early, a, b, late}));
    for (TXChgBytes* x : {late, a, b, early})
        EXPECT_EQ(x->State, XchgState::Queued);
}

// Both are due at 20, so nothing starts at tick 19. At tick 20 only a starts, because the running
// slot holds one exchange, and Position starts at First - 1.
TEST_F(QueueTest, ExchangesStartWhenDueAndInOrder) {
    TXChgBytes* a = exchange(20);
    TXChgBytes* b = exchange(20);
    proto->Enqueue(a);
    proto->Enqueue(b);
    rt.runFor(19);
    EXPECT_TRUE(proto->begun.empty());
    rt.runFor(1);
    ASSERT_EQ(proto->begun.size(), 1u);
    EXPECT_EQ(proto->begun[0], a);
    EXPECT_EQ(a->State, XchgState::Running);
    EXPECT_EQ(a->Position, a->First - 1);
    // b was already due, so it starts within the following ticks once a finishes.
    proto->FinishExchange();
    rt.runFor(10);
    ASSERT_EQ(proto->begun.size(), 2u);
    EXPECT_EQ(proto->begun[1], b);
}

// Enqueuing a queued exchange again places it by its new due time, 30, which is after b's 20, and
// keeps a single entry.
TEST_F(QueueTest, EnqueueAgainMovesInsteadOfDuplicating) {
    occupy();
    TXChgBytes* a = exchange(10);
    TXChgBytes* b = exchange(20);
    proto->Enqueue(a);
    proto->Enqueue(b);
    a->State = XchgState::Idle; // windows reset before re-scheduling
    a->ScheduleIn(30);
    a->State = XchgState::Queued;
    ASSERT_TRUE(proto->Enqueue(a));
    EXPECT_EQ(queue(), (std::vector<TXChgBytes*>{b, a}));
}

// An exchange with no items is refused, as is one already in the running slot, which stays Running
// there, and any exchange while the protocol is not open.
TEST_F(QueueTest, RefusesEmptyRunningOrOffline) {
    TXChgBytes empty(services, &window);
    EXPECT_FALSE(proto->Enqueue(&empty));

    TXChgBytes* running = exchange(0);
    proto->Enqueue(running);
    rt.runFor(1);
    ASSERT_EQ(running->State, XchgState::Running);
    EXPECT_FALSE(proto->Enqueue(running));
    EXPECT_EQ(running->State, XchgState::Running);
    EXPECT_EQ(proto->current(), running);

    proto->open = false;
    EXPECT_FALSE(proto->Enqueue(exchange(0)));
}

// With the slot occupied, sixteen exchanges due at 0..15 are accepted, while a seventeenth due at
// 100 is refused and stays Idle. Due 14 ties with sixteen[14] and goes after it, which is index
// 15, ahead of the one due at 15. The queue then holds seventeen.
TEST_F(QueueTest, WalkLimitOfSixteenEntries) {
    occupy();
    std::vector<TXChgBytes*> sixteen;
    for (int i = 0; i < 16; ++i) {
        sixteen.push_back(exchange(static_cast<std::uint32_t>(i)));
        ASSERT_TRUE(proto->Enqueue(sixteen.back())) << i; // the 16th fills the walk
    }
    TXChgBytes* refused = exchange(100);
    EXPECT_FALSE(proto->Enqueue(refused));
    EXPECT_EQ(refused->State, XchgState::Idle);
    EXPECT_EQ(host.queueLength(), 16);

    TXChgBytes* sameAsLast = exchange(15); // not later than the 16th: refused as well
    EXPECT_FALSE(proto->Enqueue(sameAsLast));

    TXChgBytes* earlier = exchange(14); // due before the 16th: accepted
    EXPECT_TRUE(proto->Enqueue(earlier));
    EXPECT_EQ(queue()[15], earlier);
    EXPECT_EQ(queue()[16], sixteen[15]);
}

// With no owner, the exchange never begins. It gets ExchangeDone and returns to Idle.
TEST_F(QueueTest, OwnerlessExchangeCompletesWithoutTraffic) {
    owned.push_back(std::make_unique<TXChgBytes>(services, nullptr));
    TXChgBytes* x = owned.back().get();
    x->Add('R', 1);
    x->NotifyWindow = &window;
    x->ScheduleIn(0);
    ASSERT_TRUE(proto->Enqueue(x));
    rt.runFor(10);
    EXPECT_TRUE(proto->begun.empty());
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);
    EXPECT_EQ(x->State, XchgState::Idle);
}

// The owner is deleted after the exchange is created, and the result is the same as with no owner.
TEST_F(QueueTest, ClosedOwnerWindowMeansOwnerless) {
    auto gone = std::make_unique<QObject>();
    TXChgBytes* x = exchange(0, gone.get());
    gone.reset();
    proto->Enqueue(x);
    rt.runFor(10);
    EXPECT_TRUE(proto->begun.empty());
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);
}

TEST_F(QueueTest, ScheduleWithEmptyQueueLeavesTimerStopped) {
    proto->ScheduleQueue();
    EXPECT_FALSE(proto->actionTimer().isActive());
}

// held occupies the slot while x, due at 0, waits. After 30 ticks, cancelling held frees the slot.
// ScheduleQueue then sets a 5 ms interval for the overdue head, and x starts exactly 5 ticks after
// start.
TEST_F(QueueTest, ScheduleWithOverdueHeadFiresAfterFiveMs) {
    TXChgBytes* held = occupy();
    TXChgBytes* x = exchange(0);
    proto->Enqueue(x);
    proto->idleRuns = false; // only the timer may start it now
    rt.runFor(30);           // the head is overdue now
    proto->Cancel(held);
    const Tick start = rt.now();
    proto->ScheduleQueue();
    EXPECT_EQ(proto->actionTimer().interval(), 5u);
    rt.runUntil([&] { return !proto->begun.empty(); }, 100);
    ASSERT_EQ(proto->begun.size(), 1u);
    EXPECT_EQ(rt.now() - start, 5u);
}

// The second Close adds nothing: there is one ExchangeFailed, no ExchangeDone, and the exchange
// ends Idle.
TEST_F(QueueTest, CloseDuringRunFailsItExactlyOnce) {
    TXChgBytes* x = exchange(0);
    proto->Enqueue(x);
    rt.runFor(1);
    ASSERT_EQ(proto->current(), x);
    EXPECT_TRUE(proto->Close());
    proto->Close();
    rt.runFor(100);
    const auto failed = window.of(MsgId::ExchangeFailed);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(exchangeOf(failed[0].msg), x);
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 0);
    EXPECT_EQ(x->State, XchgState::Idle);
}

// The handler enqueues x again, due 1000 ticks later, while the failure is being delivered. x is
// Queued right after FailOtherProtocol, and the window sees ExchangeFailed before OtherProtocol.
TEST_F(QueueTest, FailureHandlerMayRequeueAtOnce) {
    TXChgBytes* x = exchange(0);
    window.onMessage = [&](const Message& m) {
        if (m.id == MsgId::ExchangeFailed) {
            x->ScheduleIn(1000);
            EXPECT_TRUE(proto->Enqueue(x));
        }
    };
    proto->Enqueue(x);
    rt.runFor(1);
    proto->FailOtherProtocol();
    EXPECT_EQ(x->State, XchgState::Queued);
    rt.runFor(1);
    ASSERT_EQ(window.received.size(), 2u);
    EXPECT_EQ(window.received[0].msg.id, MsgId::ExchangeFailed);
    EXPECT_EQ(window.received[1].msg.id, MsgId::OtherProtocol);
}

// Cancel removes queued entries, leaves an idle exchange unchanged, and empties the running slot
// when given its exchange.
TEST_F(QueueTest, CancelTakesOutOfQueueOrRunningSlot) {
    occupy();
    TXChgBytes* a = exchange(1);
    TXChgBytes* b = exchange(2);
    TXChgBytes* c = exchange(3);
    for (TXChgBytes* x : {a, b, c})
        proto->Enqueue(x);
    proto->Cancel(b);
    proto->Cancel(a);
    EXPECT_EQ(queue(), std::vector<TXChgBytes*>{c});
    EXPECT_EQ(a->State, XchgState::Idle);
    proto->Cancel(a); // idle: nothing changes
    TXChgBytes* running = proto->current();
    proto->Cancel(running);
    EXPECT_EQ(proto->current(), nullptr);
}

// The queue lives in the host, so x, queued under the first protocol, is started by the second one
// when its Run is called at tick 60, after the due time of 50.
TEST_F(QueueTest, QueueSurvivesAProtocolSwitch) {
    proto->open = true;
    TXChgBytes* x = exchange(50);
    proto->Enqueue(x);
    auto next = std::make_unique<FakeProtocol>(host, "Next");
    FakeProtocol* second = next.get();
    host.setProtocol(std::move(next));
    EXPECT_EQ(host.queue().head(), x);
    rt.runFor(60);
    second->Run();
    ASSERT_EQ(second->begun.size(), 1u);
    EXPECT_EQ(second->begun[0], x);
}

// owned[0] is the running exchange from occupy and owned[1] is a. Destroying a removes it from the
// queue, and destroying owned[0] empties the slot.
TEST_F(QueueTest, FreedExchangeUnlinksItself) {
    occupy();
    TXChgBytes* a = exchange(1);
    TXChgBytes* b = exchange(2);
    proto->Enqueue(a);
    proto->Enqueue(b);
    owned[1].reset(); // a window closed without cancelling
    EXPECT_EQ(queue(), std::vector<TXChgBytes*>{b});
    owned[0].reset(); // the running one
    EXPECT_EQ(proto->current(), nullptr);
}

// A line is written only while the pane's tag is nonzero. Each byte is two uppercase hex digits
// followed by a space, so 49 becomes 31 and 128 becomes 80.
TEST_F(QueueTest, TelegramLogLineFormat) {
    struct Pane : TraceLogPane {
        int t = 1;
        QStringList lines;
        int tag() const override { return t; }
        void appendLine(const QString& l) override { lines << l; }
    } pane;
    proto->TraceLog = &pane;
    const std::uint8_t bytes[] = {5, 49, 128, 16};
    proto->Log("Tx= ", bytes);
    pane.t = 0;
    proto->Log("Rx= ", bytes);
    EXPECT_EQ(pane.lines, QStringList{"Tx= 05 31 80 10 "});
}

// A protocol that does not override these reports itself as offline and has kind None. Name is the
// name given to the constructor.
TEST_F(QueueTest, BaseStatusTextsAreOffline) {
    EXPECT_EQ(proto->StatusText(), "no valid Protocol - Offline");
    EXPECT_EQ(proto->ScheduleText(), "no valid Protocol - Offline");
    EXPECT_EQ(proto->Name, "Fake");
    EXPECT_EQ(proto->kind(), ProtocolKind::None);
}
