/*
 * Builds a Google Test fixture that wires a TSComProtocol to a fake serial line and a fake polled
 * port, installs it in the host rig, and attaches a scripted MiniVira2 device to the same line.
 * SetUp must run before any helper: it keeps raw pointers to the line, port and protocol while
 * ownership moves to the protocol and then to the host. Tests open the port with openSerial or
 * openBluetooth, build exchanges with exchange and queue them with start. TearDown cancels each
 * exchange the fixture made, as long as a protocol is still installed.
 */
#pragma once

#include "FakeLines.h"
#include "MiniVira2.h"
#include "comm/TraceLog.h"
#include "comm/serial/SComProtocol.h"
#include "support/HostRig.h"
#include "support/MessageRecorder.h"
#include "support/RecordingUserInterface.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace ardulen::test {

// Collects each trace line the protocol appends, so a test can look for a given text in lines.
class RecordingPane : public TraceLogPane {
public:
    int tag() const override { return 1; }
    void appendLine(const QString& line) override { lines << line; }
    QStringList lines;
};

// A VIra2 protocol on a scripted line with a small device behind it, in virtual time.
struct SComFixture : ::testing::Test, test::HostRig {
    MessageRecorder trace{&rt};
    RecordingPane pane;
    FakeSerialLine* line = nullptr;
    FakePolledPort* bt = nullptr;
    TSComProtocol* proto = nullptr;
    std::unique_ptr<MiniVira2> dev;
    std::vector<std::unique_ptr<TXChgBytes>> owned;

    void SetUp() override {
        auto l = std::make_unique<FakeSerialLine>(rt);
        auto b = std::make_unique<FakePolledPort>();
        // Raw pointers are taken before the moves below; after them the protocol owns the line and
        // port, and the host owns the protocol.
        line = l.get();
        bt = b.get();
        auto p = std::make_unique<TSComProtocol>(host, std::move(l), std::move(b));
        proto = p.get();
        host.setProtocol(std::move(p));
        proto->TraceLog = &pane;
        // The device is given the same fake line the protocol was built on.
        dev = std::make_unique<MiniVira2>(*line);
    }
    void TearDown() override {
        for (auto& x : owned)
            if (host.CurrentProtocol())
                host.CurrentProtocol()->Cancel(x.get());
    }

    void openSerial(bool echo = true) {
        SComSettings s;
        s.PortNumber = 2;
        s.Echo = echo;
        // Keeps the fake line's echo in step with the protocol's Echo setting.
        line->lineEcho = echo;
        ASSERT_TRUE(proto->OpenWithSettings(true, s));
    }
    void openBluetooth() {
        SComSettings s;
        s.PortNumber = 3;
        s.Bluetooth = true;
        s.Echo = false;
        ASSERT_TRUE(proto->OpenWithSettings(true, s));
    }

    struct Item {
        char cmd;
        std::uint16_t addr;
        std::uint8_t value = 0;
    };
    TXChgBytes* exchange(std::initializer_list<Item> items) {
        // Exchanges live in owned so their addresses stay valid while queued and TearDown can
        // cancel them.
        owned.push_back(std::make_unique<TXChgBytes>(services, &window));
        TXChgBytes* x = owned.back().get();
        for (const Item& i : items)
            x->Add(i.cmd, i.addr, i.value);
        x->NotifyWindow = &window;
        x->SetRange(0, 0);
        x->ScheduleIn(0);
        return x;
    }
    // Queues `x` and returns the tick its first byte will go out at.
    Tick start(TXChgBytes* x) {
        EXPECT_TRUE(proto->Enqueue(x));
        rt.runFor(0);
        // If nothing has been written yet, the current tick is returned in place of a send time.
        return line->written.empty() ? rt.now() : line->written.front().at;
    }
};

} // namespace ardulen::test
