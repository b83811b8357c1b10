/*
 * Checks the bytes that buildEBusReadPayload and buildEBusWritePayload build from a TXChgBytes
 * list, and the check byte that eBusPayloadCheck computes and withPayloadCheck puts in front. Each
 * build takes a first and last item index and returns the body, the number of items taken, the
 * last index taken, the target address and a status. The fixture fills the list with items whose
 * value is the low byte of address + 1.
 */
#include "comm/ebus/EBusCrc.h"
#include "comm/ebus/EBusPayload.h"
#include "sim/runtime/SimRuntime.h"
#include "support/RecordingUserInterface.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace ardulen;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Tests take the telegram target from the third EBusAddress field and the source from the second:
// device gives source 0x03 and target 0x08, other gives target 0x18.
struct PayloadTest : ::testing::Test {
    SimRuntime rt;
    test::RecordingUserInterface ui;
    Services services{rt, ui};
    QObject owner;
    TXChgBytes x{services, &owner};
    EBusAddress device{0, 0x03, 0x08};
    EBusAddress other{0, 0x13, 0x18};

    // Both bounds are inclusive: add('R', 0x10, 0x12) adds three items, with values 0x11, 0x12 and
    // 0x13.
    void add(char cmd, std::uint16_t first, std::uint16_t last, const EBusAddress* d = nullptr) {
        for (unsigned a = first; a <= last; ++a)
            x.Add(cmd, static_cast<std::uint16_t>(a), static_cast<std::uint8_t>(a + 1),
                  d ? d : &device);
    }
};

} // namespace

// The "abc" case pins the check value at 0x77, and withPayloadCheck turns a 4-byte body into 5
// bytes with the check first.
TEST(EBusPayloadCheck, ShiftInWithConstant5C) {
    const std::string abc = "abc";
    EXPECT_EQ(eBusPayloadCheck(Bytes(abc.begin(), abc.end())), 0x77);
    EXPECT_EQ(withPayloadCheck({0x12, 0x20, 0x01, 0x02}).size(), 5u);
    EXPECT_EQ(withPayloadCheck({0x12, 0x20, 0x01, 0x02}).front(),
              eBusPayloadCheck(Bytes{0x12, 0x20, 0x01, 0x02}));
}

// The three consecutive 'R' addresses share one group, which starts at 0x10. The 'D' item forms a
// second group, and the payload takes all 4 items.
TEST_F(PayloadTest, ReadGroupsCountConsecutiveBytes) {
    add('R', 0x10, 0x12);
    add('D', 0x05, 0x05);
    const EBusPayload p = buildEBusReadPayload(x, 0, x.Count() - 1);
    EXPECT_EQ(p.body, (Bytes{0x22, 0x10, 0x01, 0x05}));
    EXPECT_EQ(p.items, 4);
    EXPECT_EQ(p.target.target, 0x08);
}

// The single address 0x110 gets page bytes ahead of its group. Writes to 0x1FF and 0x200 are
// consecutive but lie on different pages, so they give two groups.
TEST_F(PayloadTest, PageChangeGoesInFrontOfTheGroup) {
    add('R', 0x110, 0x110);
    EXPECT_EQ(buildEBusReadPayload(x, 0, 0).body, (Bytes{0x06, 0x01, 0x02, 0x10}));
    x.Clear();
    add('W', 0x1FF, 0x200); // consecutive addresses across a page: two groups
    EXPECT_EQ(buildEBusWritePayload(x, 0, 1).body, (Bytes{0x05, 0x01, 0x02, 0xFF, 0x00}));
}

TEST_F(PayloadTest, WriteCarriesTheValues) {
    x.Add('W', 0x20, 1, &device);
    x.Add('W', 0x21, 2, &device);
    const EBusPayload p = buildEBusWritePayload(x, 0, 1);
    EXPECT_EQ(p.body, (Bytes{0x12, 0x20, 0x01, 0x02}));
    EXPECT_EQ(p.target.source, 0x03);
}

// Twenty reads stop at 12 items. The next build starts at index 12, which is the address 0x0C in
// its body. Ten writes stop at 5 items in a 7-byte body.
TEST_F(PayloadTest, SizeLimits) {
    add('R', 0, 19);
    const EBusPayload r = buildEBusReadPayload(x, 0, x.Count() - 1);
    EXPECT_EQ(r.items, 12); // answer: status + 12 values
    EXPECT_EQ(r.body, (Bytes{0xB2, 0x00}));
    EXPECT_EQ(buildEBusReadPayload(x, 12, x.Count() - 1).body, (Bytes{0x72, 0x0C}));

    x.Clear();
    add('W', 0, 9);
    const EBusPayload w = buildEBusWritePayload(x, 0, x.Count() - 1);
    EXPECT_EQ(w.body.size(), 7u);
    EXPECT_EQ(w.items, 5);

    x.Clear(); // a second group only while the payload holds fewer than 4 bytes
    x.Add('W', 0x10, 1, &device);
    x.Add('S', 0x20, 2, &device);
    x.Add('Y', 0x30, 3, &device);
    EXPECT_EQ(buildEBusWritePayload(x, 0, 2).body, (Bytes{0x02, 0x10, 0x01, 0x01, 0x20, 0x02}));
}

// The item for other ends the payload after index 1, so a build starting at index 2 targets 0x18.
// An unknown letter gives BadCommand, and a first index past the last gives Empty.
TEST_F(PayloadTest, AnotherDeviceOrAnUnknownLetterEndsThePayload) {
    add('R', 0x10, 0x11);
    add('R', 0x12, 0x12, &other);
    const EBusPayload p = buildEBusReadPayload(x, 0, x.Count() - 1);
    EXPECT_EQ(p.items, 2);
    EXPECT_EQ(p.lastTaken, 1);
    EXPECT_EQ(buildEBusReadPayload(x, 2, 2).target.target, 0x18);

    x.Clear();
    x.Add('H', 0x10, 0, &device);
    EXPECT_EQ(buildEBusReadPayload(x, 0, 0).status, EBusPayload::Status::BadCommand);
    EXPECT_EQ(buildEBusReadPayload(x, 1, 0).status, EBusPayload::Status::Empty);
}
