/*
 * Tests TXChgBytes, the list of byte-exchange items that the exchange tests fill with command
 * letters and addresses. They cover how ranges of item numbers are selected, how items are looked
 * up, with out-of-range reports to the user interface, how scheduling works against the simulated
 * clock, how answers are stored one position at a time, and how items are sorted by command
 * letter. SimRuntime supplies time and message delivery, a recording user interface collects the
 * reports, and a MessageRecorder stands in for the window to notify. The last test checks that a
 * message carrying an exchange is not matched to a different exchange that later sits at the same
 * address.
 */
#include "comm/XChgBytes.h"
#include "sim/runtime/SimRuntime.h"
#include "support/MessageRecorder.h"
#include "support/RecordingUserInterface.h"

#include <gtest/gtest.h>
#include <memory>

using namespace ardulen;

namespace {

// Members are built in declaration order, so services must follow rt and ui, and x must follow
// services and window, which it takes by reference and pointer.
struct ExchangeTest : ::testing::Test {
    SimRuntime rt;
    test::RecordingUserInterface ui;
    Services services{rt, ui};
    test::MessageRecorder window{&rt};
    TXChgBytes x{services, &window};

    // Renders each item as its command letter followed by its address, separated by spaces, e.g.
    // "D5 R65534".
    QString order() const {
        QString s;
        for (int i = 0; i < x.Count(); ++i)
            s += QString("%1%2 ").arg(x.at(i)->Cmd).arg(x.at(i)->Addr);
        return s.trimmed();
    }
};

} // namespace

// The range is set on ten items, indexes 0..9. Tracing the cases: (0,0) selects all; (3,5) becomes
// the 0-based 2..4; (-2,11) is clamped to 0..9; (1,10) is exactly 0..9; (10,-1) gives 9..9.
TEST_F(ExchangeTest, SetRangeTakesOneBasedNumbers) {
    x.AddRange('R', 0, 9, nullptr);
    struct Case {
        int first, last, wantFirst, wantLast;
    } cases[] = {{0, 0, 0, 9}, {3, 5, 2, 4}, {-2, 11, 0, 9}, {1, 10, 0, 9}, {10, -1, 9, 9}};
    for (const auto& c : cases) {
        x.SetRange(c.first, c.last);
        EXPECT_EQ(x.First, c.wantFirst) << c.first << "," << c.last;
        EXPECT_EQ(x.Last, c.wantLast) << c.first << "," << c.last;
    }
}

// SetRange(1,1) on the single item gives First = Last = 0. An AddRange that adds nothing leaves
// that unchanged, while one that adds items widens First..Last to span all three.
TEST_F(ExchangeTest, AddRangeAppendsAndCoversAllItems) {
    x.Add('D', 5);
    x.SetRange(1, 1);
    x.AddRange('R', 10, 9, nullptr); // empty range adds nothing
    EXPECT_EQ(x.Count(), 1);
    EXPECT_EQ(x.Last, 0);
    x.AddRange('R', 0xFFFE, 0xFFFF, nullptr); // no endless loop at the top of the range
    EXPECT_EQ(order(), "D5 R65534 R65535");
    EXPECT_EQ(x.First, 0);
    EXPECT_EQ(x.Last, 2);
}

TEST_F(ExchangeTest, OutOfRangeIndexGivesMessageAndNone) {
    x.Add('R', 1, 42);
    // Items(3) on a one-item exchange reports through ui and returns null. ValueAt(-1, false)
    // returns -1 with no new message, and ValueAt(1, true) returns -1 and adds one.
    EXPECT_EQ(x.Items(0)->Value, 42);
    EXPECT_EQ(x.Items(3), nullptr);
    EXPECT_EQ(ui.messages, QStringList{"Property \"XChgBytes[..]\": index=3 is out of range !"});
    EXPECT_EQ(x.ValueAt(-1, false), -1);
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(x.ValueAt(1, true), -1);
    EXPECT_EQ(ui.messages.size(), 2);
}

TEST_F(ExchangeTest, ScheduleInRefusesEmptyOrBusyAndComputesIsRead) {
    // An exchange with no items cannot be scheduled. DueTime is now plus the delay: 100 + 10 =
    // 110. While the exchange is Queued, scheduling is refused and DueTime keeps 110. ResetState
    // succeeds once, then reports that there was nothing to reset.
    EXPECT_FALSE(x.ScheduleIn(10));
    x.Add('r', 1);
    rt.runFor(100);
    EXPECT_TRUE(x.ScheduleIn(10));
    EXPECT_EQ(x.DueTime, 110u);
    EXPECT_TRUE(x.IsRead); // lower-case letters count as their upper-case ones
    x.State = XchgState::Queued;
    EXPECT_FALSE(x.ScheduleIn(0));
    EXPECT_EQ(x.DueTime, 110u);
    EXPECT_TRUE(x.ResetState());
    EXPECT_FALSE(x.ResetState());

    TXChgBytes w(services, &window);
    w.Add('W', 1);
    w.ScheduleIn(0);
    EXPECT_FALSE(w.IsRead);
}

TEST_F(ExchangeTest, StoreValuePostsAndAdvancesOnlyWithinRange) {
    // Position 1 is the last of two items. The first StoreValue stores 7 there and advances
    // Position to 2. The second is past the end, so it stores and posts nothing. The single
    // ItemAnswered message carries item index 1 in wParam and arrives only once the runtime runs.
    x.AddRange('R', 0, 1, nullptr);
    x.NotifyWindow = &window;
    x.Position = 1;
    x.StoreValue(7);
    x.StoreValue(8); // beyond the last item
    rt.runFor(1);
    EXPECT_EQ(x.Position, 2);
    EXPECT_EQ(x.at(1)->Value, 7);
    ASSERT_EQ(window.received.size(), 1u);
    EXPECT_EQ(window.received[0].msg.id, MsgId::ItemAnswered);
    EXPECT_EQ(window.received[0].msg.wParam, 1);
    EXPECT_EQ(exchangeOf(window.received[0].msg), &x);
}

// Items are grouped R, then D, then W, and are ascending by address within each letter.
TEST_F(ExchangeTest, SortByCommandGroupsLettersAndSortsAddresses) {
    x.Add('W', 5);
    x.Add('R', 3);
    x.Add('R', 1);
    x.Add('D', 2);
    x.SortByCommand();
    EXPECT_EQ(order(), "R1 R3 D2 W5");
}

TEST_F(ExchangeTest, SortByCommandKeepsDevicesApartAndDropsUnknownLetters) {
    // Only devB's two items are put in order among themselves, and devA's item stays ahead of
    // them. The item with the letter Q is removed from the exchange, and the shared_ptr keeps it
    // valid for the check below.
    EBusAddress devA{0, 3, 8}, devB{0, 3, 0x15};
    auto stray = std::make_shared<TXChgByte>('Q', 1);
    x.Add('R', 9, 0, &devA);
    x.Add('R', 4, 0, &devB); // other device: not swapped past devA's item
    x.Add('R', 2, 0, &devB);
    x.Add(stray);
    x.SortByCommand();
    EXPECT_EQ(order(), "R9 R2 R4");
    EXPECT_EQ(stray->Cmd, 'Q'); // dropped from the exchange, still alive with its owner
}

// isAbout must tell the two exchanges apart even when their addresses are equal, and it never
// matches null.
TEST_F(ExchangeTest, MessageAboutAFreedExchangeDoesNotMatchOneAtTheSameAddress) {
    auto first = std::make_unique<TXChgBytes>(services, &window);
    Message m = exchangeMessage(MsgId::ExchangeDone, 0, first.get());
    EXPECT_TRUE(isAbout(m, first.get()));
    first.reset();
    auto second = std::make_unique<TXChgBytes>(services, &window);
    m.lParam = exchangeParam(second.get()); // the allocator may well hand out the same memory
    EXPECT_FALSE(isAbout(m, second.get()));
    EXPECT_FALSE(isAbout(m, nullptr));
}
