/*
 * Drives the simulated Bluetooth adapter through RigFixture's talk and checks its framing: each
 * answer repeats the request's 0xFF and second byte, then gives a length counting a status byte
 * plus the data that follow. VIra2 and VozuZor requests are checked for good and failing answers,
 * and the adapter's polled port for the numeric codes it returns in each state.
 */
#include "RigFixture.h"
#include "sim/core/SimPolledPort.h"
#include "sim/core/TelegramCheck.h"

using namespace ardulen;
using namespace ardulen::sim;
using namespace ardulen::sim::test;

namespace {

struct BluetoothAdapterTest : RigFixture {
    void use(WireProtocol p, FaultPlan f = {}) {
        make(rigOptions(p, 9600, true).withBluetooth(true).withFaults(f));
    }
};

TEST_F(BluetoothAdapterTest, Vira2ReadAndWriteFrames) {
    use(WireProtocol::Vira2);
    rig->memory().eeprom[300] = 0x37;
    // 'T' with 44 reads EEPROM 300 = 256 + 44; the answer has length 2: status 0 and the value.
    EXPECT_EQ(talk({0xFF, 0x00, 0x02, 'T', 44}, 100), (Bytes{0xFF, 0x00, 0x02, 0x00, 0x37}));
    // A write is answered with length 1, the status alone.
    EXPECT_EQ(talk({0xFF, 0x01, 0x03, 'W', 9, 0x66}, 100), (Bytes{0xFF, 0x01, 0x01, 0x00}));
    EXPECT_EQ(rig->memory().eeprom[9], 0x66);
    // Two requests in one burst, with noise before them, are answered in order.
    EXPECT_EQ(talk({0x00, 0xFF, 0x00, 0x02, 'R', 9, 0xFF, 0x00, 0x02, 'D', 0}, 200),
              (Bytes{0xFF, 0x00, 0x02, 0x00, 0x66, 0xFF, 0x00, 0x02, 0x00, rig->memory().ram[0]}));
}

TEST_F(BluetoothAdapterTest, Vira2ErrorCodes) {
    use(WireProtocol::Vira2, FaultPlan{.silentDevice = true});
    // A silent device gives status 1 and an unknown letter status 2, each followed by a zero byte.
    EXPECT_EQ(talk({0xFF, 0x00, 0x02, 'R', 1}, 300), (Bytes{0xFF, 0x00, 0x02, 0x01, 0x00}));
    use(WireProtocol::Vira2);
    EXPECT_EQ(talk({0xFF, 0x00, 0x02, 'U', 1}, 300), (Bytes{0xFF, 0x00, 0x02, 0x02, 0x00}));
}

TEST_F(BluetoothAdapterTest, TelegramFrames) {
    use(WireProtocol::VozuZor);
    Bytes t{0x04, 0x21, 0x80, 0x05};
    t.push_back(telegramCheck(t));
    Bytes frame{0xFF, 0x10};
    frame.insert(frame.end(), t.begin(), t.end());
    Bytes answer{0x02, rig->memory().eeprom[5]};
    answer.push_back(telegramCheck(answer));
    Bytes expected{0xFF, 0x10, 0x04, 0x00};
    expected.insert(expected.end(), answer.begin(), answer.end());
    // The length 4 covers the status byte and the three bytes of the device's telegram.
    EXPECT_EQ(talk(frame, 100), expected);

    use(WireProtocol::VozuZor, FaultPlan{.silentDevice = true});
    EXPECT_EQ(talk(frame, 500), (Bytes{0xFF, 0x10, 0x01, 0x01}));
}

TEST_F(BluetoothAdapterTest, PolledPortCodes) {
    use(WireProtocol::Vira2);
    auto port = rig->makePolledPort();
    QByteArray got;
    // Before Open, reading and writing give 111; an absent device makes Open give 100 yet keep the
    // port name.
    EXPECT_EQ(port->Write("x"), 111);
    EXPECT_EQ(port->Read(got), 111);
    static_cast<SimPolledPort*>(port.get())->setPresent(false);
    EXPECT_EQ(port->Open("COM5"), 100);
    EXPECT_EQ(port->PortName(), "COM5");
    EXPECT_FALSE(port->Connected());
    static_cast<SimPolledPort*>(port.get())->setPresent(true);
    ASSERT_EQ(port->Open("COM5"), 0);
    // An open port with nothing received gives 107.
    EXPECT_EQ(port->Read(got), 107);
    EXPECT_EQ(port->Write(QByteArray::fromHex("ff000252ff")), 0); // "R" at 255
    rt.runFor(100);
    EXPECT_EQ(port->Read(got), 0);
    EXPECT_EQ(got, QByteArray::fromHex("ff000200") + char(rig->memory().eeprom[255]));
    EXPECT_TRUE(port->Close());
    EXPECT_TRUE(port->PortName().isEmpty());
}

} // namespace
