// The ports on real file descriptors (a pseudo-terminal pair) and the port list logic.
#include "comm/serial/BTPort.h"
#include "comm/serial/SerialPortList.h"
#include "comm/serial/SerialPortService.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

using namespace ardulen;

namespace {

// A pty pair: the port under test opens the slave by path, the test plays the device on the
// master.
struct Pty {
    // File descriptors stay -1 when openpty fails; closeMaster and the destructor test for this
    // before closing.
    int master = -1;
    int slave = -1;
    QString path;
    Pty() {
        char name[128] = {};
        // On failure `path` stays empty, which the tests assert before using it.
        if (::openpty(&master, &slave, name, nullptr, nullptr) == 0)
            path = QString::fromLocal8Bit(name);
        // Raw on the device side too, so bytes pass unchanged.
        termios t{};
        // When openpty failed, tcgetattr on -1 fails, so nothing is configured.
        if (::tcgetattr(master, &t) == 0) {
            ::cfmakeraw(&t);
            ::tcsetattr(master, TCSANOW, &t);
        }
        // A byte that never comes must fail the test, not block it until the CTest time-out.
        if (master >= 0)
            ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    }
    ~Pty() {
        // closeMaster sets master to -1, so a test that already hung up does not close the
        // descriptor twice.
        closeMaster();
        if (slave >= 0)
            ::close(slave);
    }
    void closeMaster() {
        if (master >= 0)
            ::close(master);
        master = -1;
    }
    void send(const QByteArray& b) const {
        // ASSERT_EQ only returns from this void helper, so a short write fails the test without
        // stopping the caller.
        ASSERT_EQ(::write(master, b.constData(), static_cast<size_t>(b.size())), b.size());
    }
    // What arrives until `want` bytes are there or the deadline has passed.
    QByteArray receive(int want, int timeoutMs = 2000) const {
        QByteArray out;
        const QDeadlineTimer deadline(timeoutMs);
        // Reads in a loop because the bytes can come in several parts; the result may be shorter
        // than `want` when the deadline passes.
        while (out.size() < want) {
            const qint64 left = deadline.remainingTime();
            if (left <= 0)
                break;
            pollfd p{master, POLLIN, 0};
            // On a poll time-out or an interrupt, the loop goes back to check the deadline.
            if (::poll(&p, 1, static_cast<int>(left)) <= 0)
                continue;
            char buf[256];
            const ssize_t n = ::read(master, buf, sizeof buf);
            if (n > 0)
                out.append(buf, n);
            else if (n == 0 || (errno != EAGAIN && errno != EINTR))
                break;
        }
        return out;
    }
};

} // namespace

TEST(BTPort, ClosedPortAndMissingDevice) {
    TBTPort port;
    QByteArray got = "old";
    // Every call on a port that was never opened reports NotOpen, except SetRTS, which reports Ok,
    // and Close, which returns true.
    EXPECT_EQ(port.Read(got), TBTPort::NotOpen);
    EXPECT_EQ(port.Write("x"), TBTPort::NotOpen);
    EXPECT_EQ(port.Purge(), TBTPort::NotOpen);
    EXPECT_EQ(port.SetRTS(1), TBTPort::Ok);
    EXPECT_TRUE(port.Close());

    // A failed open still records the requested name; a COM name that cannot be found behaves the
    // same way.
    EXPECT_EQ(port.Open("/dev/ardulen-no-such-port"), TBTPort::OpenFailed);
    EXPECT_FALSE(port.Connected());
    EXPECT_EQ(port.PortName(), "/dev/ardulen-no-such-port");
    EXPECT_EQ(port.Open("COM250"), TBTPort::OpenFailed);
    EXPECT_EQ(port.PortName(), "COM250");
}

TEST(BTPort, ReadsAndWritesOnAPty) {
    Pty pty;
    ASSERT_FALSE(pty.path.isEmpty());
    TBTPort port;
    ASSERT_EQ(port.Open(pty.path), TBTPort::Ok);
    EXPECT_TRUE(port.Connected());
    EXPECT_EQ(port.PortName(), pty.path);

    // The buffer is preset so the test can see that Read empties it when nothing has arrived.
    QByteArray got = "stale";
    EXPECT_EQ(port.Read(got), TBTPort::NothingReceived);
    EXPECT_TRUE(got.isEmpty());

    QByteArray written;
    port.OnWrite = [&](TBTPort&, const QByteArray& b) { written = b; };
    // Built with an explicit length, because the frame contains a 0 byte that would otherwise end
    // the data.
    const QByteArray frame("\xFF\x00\x02R\x05", 5);
    EXPECT_EQ(port.Write(frame), TBTPort::Ok);
    EXPECT_EQ(written, frame);
    EXPECT_EQ(pty.receive(5), frame);

    pty.send(QByteArray("\xFF\x00\x02\x00\x37", 5));
    QByteArray answer;
    // Up to 50 reads, since one Read returns only what has arrived so far.
    for (int i = 0; i < 50 && answer.size() < 5; ++i) {
        QByteArray part;
        if (port.Read(part) == TBTPort::Ok)
            answer += part;
    }
    EXPECT_EQ(answer, QByteArray("\xFF\x00\x02\x00\x37", 5));

    // A second opener is refused while we hold the device exclusively (root may override).
    if (::geteuid() != 0) {
        TBTPort second;
        EXPECT_EQ(second.Open(pty.path), TBTPort::OpenFailed);
    }

    // Closing also clears the port name.
    EXPECT_TRUE(port.Close());
    EXPECT_FALSE(port.Connected());
    EXPECT_TRUE(port.PortName().isEmpty());
}

TEST(BTPort, HangUpIsAReadFailureNotAHang) {
    Pty pty;
    TBTPort port;
    ASSERT_EQ(port.Open(pty.path), TBTPort::Ok);
    // Closing the master hangs up the slave side, so the port's read must return instead of
    // blocking.
    pty.closeMaster();
    QByteArray got;
    const auto code = port.Read(got);
    EXPECT_TRUE(code == TBTPort::ReadFailed || code == TBTPort::NothingReceived) << code;
    EXPECT_TRUE(got.isEmpty());
}

TEST(BTPort, UnsupportedLineSettingsAreRejected) {
    Pty pty;
    TBTPort port;
    // An unsupported baud rate makes the open fail with StateTextRejected. SetBTPort then resets
    // the settings to 19200 Bd and a 10 ms read timeout.
    port.BaudRate = 12345;
    EXPECT_EQ(port.Open(pty.path), TBTPort::StateTextRejected);
    EXPECT_FALSE(port.Connected());
    port.SetBTPort();
    port.Parity = QStringLiteral("X");
    EXPECT_EQ(port.Open(pty.path), TBTPort::StateTextRejected);
    port.SetBTPort();
    EXPECT_EQ(port.BaudRate, 19200);
    EXPECT_EQ(port.ReadTimeout, 10);
    EXPECT_EQ(port.Open(pty.path), TBTPort::Ok);
}

TEST(BTPort, ErrorTexts) {
    // Codes appear as four digits after '#', and unknown codes such as 7 and 114 share one text.
    EXPECT_EQ(TBTPort::ErrorToText(0), "TBTPort (#0000): Befehl erfolgreich ausgeführt.");
    EXPECT_EQ(TBTPort::ErrorToText(7), "TBTPort (#0007): Unbekannter Fehler");
    EXPECT_EQ(TBTPort::ErrorToText(107),
              "TBTPort (#0107): Keine Daten empfangen - Grenzzeit überschritten.");
    EXPECT_EQ(TBTPort::ErrorToText(111), "TBTPort (#0111): Anschluß wurde nicht geöffnet.");
    EXPECT_EQ(TBTPort::ErrorToText(113), "TBTPort (#0113): SetCommState fehlgeschlagen.");
    EXPECT_EQ(TBTPort::ErrorToText(114), "TBTPort (#0114): Unbekannter Fehler");
}

TEST(SerialPortList, KeepsFiftyNamesCountsAllAndOrdersNaturally) {
    QStringList paths;
    // Sixty paths are given from ttyS59 down to ttyS0, plus a duplicate and a blank. The expected
    // count of 60 shows that neither is counted.
    for (int i = 59; i >= 0; --i)
        paths << QStringLiteral("/dev/ttyS%1").arg(i);
    paths << QStringLiteral("/dev/ttyS3") << QString(); // duplicates and blanks are not ports
    const SerialPortList list = makeSerialPortList(paths);
    EXPECT_EQ(list.count, 60);
    ASSERT_EQ(list.names.size(), 50);
    EXPECT_EQ(list.names.front(), "COM1");
    EXPECT_EQ(list.names.back(), "COM50");
    // Natural order puts ttyS10 after ttyS9 at index 10. COM numbers are one-based, so COM11 is
    // ttyS10, the name match ignores case, and COM0 and COM51 find nothing because only 50 names
    // are kept.
    EXPECT_EQ(list.devices[2], "/dev/ttyS2");
    EXPECT_EQ(list.devices[10], "/dev/ttyS10");
    EXPECT_EQ(list.deviceOf("COM11"), "/dev/ttyS10");
    EXPECT_EQ(list.deviceOf("com3"), "/dev/ttyS2");
    EXPECT_TRUE(list.deviceOf("COM51").isEmpty());
    EXPECT_TRUE(list.deviceOf("COM0").isEmpty());

    const SerialPortList none = makeSerialPortList({});
    EXPECT_EQ(none.count, 0);
    EXPECT_TRUE(none.names.isEmpty());
}

TEST(SerialPortList, ConfiguredPortPresence) {
    const SerialPortList list =
        makeSerialPortList({QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyACM0")});
    // ttyACM0 sorts before ttyUSB0, so it becomes COM1 and ttyUSB0 becomes COM2.
    EXPECT_EQ(list.deviceOf("COM1"), "/dev/ttyACM0");
    EXPECT_TRUE(serialPortPresent(list, "COM2"));
    EXPECT_FALSE(serialPortPresent(list, "COM3"));
    EXPECT_FALSE(serialPortPresent(list, "ttyUSB0")); // neither COMn nor a path

    QTemporaryDir dir;
    const QString target = dir.filePath("pty-target");
    // A plain file stands in as the target; the check only needs the symbolic link to resolve.
    QFile(target).open(QIODevice::WriteOnly);
    const QString link = dir.filePath("ardulen-sim");
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_TRUE(serialPortPresent(list, link)); // a link to a device counts
    EXPECT_FALSE(serialPortPresent(list, dir.filePath("gone")));
    // A path is returned as given, while a COM name is looked up in the list.
    EXPECT_EQ(resolveSerialDevice(list, link), link);
    EXPECT_EQ(resolveSerialDevice(list, "COM2"), "/dev/ttyUSB0");
    EXPECT_TRUE(resolveSerialDevice(list, "COM9").isEmpty());
    // Surrounding spaces are trimmed; a missing number or trailing characters give 0.
    EXPECT_EQ(comNumberOf(" COM12 "), 12);
    EXPECT_EQ(comNumberOf("COM"), 0);
    EXPECT_EQ(comNumberOf("COM1x"), 0);
}

TEST(SerialPortService, ReceivesOnAPtyAndReportsMissingPorts) {
    SerialPortService port;
    // An empty port list makes every COM name unknown, and the error text must name the port.
    port.portList = [] { return makeSerialPortList({}); };
    EXPECT_FALSE(port.open("COM1", 2400));
    EXPECT_TRUE(port.errorText().contains("COM1"));
    EXPECT_FALSE(port.open("/dev/ardulen-no-such-port", 2400));
    EXPECT_FALSE(port.errorText().isEmpty());

    Pty pty;
    ASSERT_TRUE(port.open(pty.path, 9600)) << port.errorText().toStdString();
    EXPECT_EQ(port.portName(), pty.path);
    int events = 0;
    QByteArray got;
    // Reads exactly the count that was announced and collects it across events.
    port.onReceive = [&](int count) {
        ++events;
        EXPECT_GT(count, 0);
        got += port.read(count);
    };
    pty.send("\x06?");
    // Waits for a real file descriptor, not for a protocol time-out.
    const QDeadlineTimer deadline(5000);
    while (got.size() < 2 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(got, QByteArray("\x06?"));
    EXPECT_GE(events, 1);

    EXPECT_EQ(port.write("W"), 1);
    QCoreApplication::processEvents();
    const QDeadlineTimer flush(5000);
    QByteArray out;
    while (out.isEmpty() && !flush.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The write may be flushed from the event loop, so the loop alternates event processing
        // with short polls of the master.
        out = pty.receive(1, 10);
    }
    EXPECT_EQ(out, QByteArray("W"));
    port.close();
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(setLowLatency(-1));
}
