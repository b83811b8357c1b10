// What the user reads when the serial interface cannot be opened.
#include "comm/serial/SerialPortList.h"
#include "comm/serial/SerialPortService.h"
#include "comm/serial/SerialSettings.h"
#include "support/RecordingUserInterface.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ardulen;

TEST(SerialOpenText, DevicePathIsNamedAloneAndNonSerialFilesAreSaidToBeSo) {
    QTemporaryDir dir;
    const QString file = dir.filePath("plain.txt");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    const QString missing = dir.filePath("ttyGone");
    struct Case {
        QString device;
        std::uint8_t port;
        QString text;
    };
    // A regular file, a directory and /dev/null are each reported as not a serial port. An empty
    // Device falls back to the port number, shown as Com-7 and COM7.
    const Case cases[] = {
        {file, 3, "Can not open " + file + ": not a serial port"},
        {dir.path(), 3, "Can not open " + dir.path() + ": not a serial port"},
        {"/dev/null", 1, "Can not open /dev/null: not a serial port"},
        {"", 7, "Can not open Com-7\nCOM7: no such serial port on this system"},
    };
    for (const Case& c : cases) {
        SerialPortService port;
        // The port list is stubbed to be empty, so the COM7 case does not depend on the ports of
        // the machine running the test.
        port.portList = [] { return SerialPortList{}; };
        test::RecordingUserInterface ui;
        SComSettings record;
        record.PortNumber = c.port;
        record.Device = c.device;
        EXPECT_FALSE(SerialOpen(port, record, ui));
        EXPECT_EQ(ui.messages, QStringList{c.text}) << c.device.toStdString();
    }

    // A path that does not exist: the path and the system's reason, no port number.
    SerialPortService port;
    test::RecordingUserInterface ui;
    SComSettings record;
    record.PortNumber = 3;
    record.Device = missing;
    // portList is left as it is here, so the service tries the missing path and the system's
    // reason is appended.
    EXPECT_FALSE(SerialOpen(port, record, ui));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("Can not open " + missing + ": "))
        << ui.messages[0].toStdString();
    EXPECT_FALSE(ui.messages[0].contains("Com-"));
    EXPECT_FALSE(ui.messages[0].contains("not a serial port"));
}

TEST(SerialOpenText, ReasonWithoutTheDevicesName) {
    SComSettings record;
    record.PortNumber = 2;
    // Without a Device the port is named Com-2, and any reason follows on its own line.
    EXPECT_EQ(serialOpenErrorText(record, ""), "Can not open Com-2");
    EXPECT_EQ(serialOpenErrorText(record, "/dev/ttyS1: busy"),
              "Can not open Com-2\n/dev/ttyS1: busy");
    record.Device = "/dev/ttyUSB0";
    // With a Device the path is named, and the reason follows after ": ".
    EXPECT_EQ(serialOpenErrorText(record, ""), "Can not open /dev/ttyUSB0");
    EXPECT_EQ(serialOpenErrorText(record, "busy"), "Can not open /dev/ttyUSB0: busy");
}
