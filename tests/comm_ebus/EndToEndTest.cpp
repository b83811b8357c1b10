// End to end: our adapter library, loaded as the program loads it, on the pseudo-terminal of
// the simulator process, as on a plain USB adapter. Runs in real time at 2400 Bd.
#include "comm/BusProtocol.h"
#include "comm/ProtocolHost.h"
#include "comm/ebus/EBusOpen.h"
#include "core/QtRuntime.h"
#include "support/MessageRecorder.h"
#include "support/RecordingUserInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <gtest/gtest.h>

using namespace ardulen;

namespace {

class Devsim {
public:
    Devsim() {
        m_link = QDir::temp().filePath(
            QStringLiteral("ardulen-ebus-e2e-%1").arg(QCoreApplication::applicationPid()));
        m_proc.setProgram(QStringLiteral(ARDULEN_DEVSIM));
        m_proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_proc.setArguments({"--protocol", "ebus", "--link", m_link});
        m_proc.start();
        for (int i = 0; i < 500 && !QFileInfo(m_link).isSymLink(); ++i) {
            if (m_proc.state() == QProcess::NotRunning)
                break;
            QThread::msleep(10);
        }
    }
    ~Devsim() {
        m_proc.terminate();
        if (!m_proc.waitForFinished(5000))
            m_proc.kill();
        m_proc.waitForFinished(2000);
    }
    bool ready() const { return QFileInfo(m_link).isSymLink(); }
    // A simulator that does not know the option ends at once with exit code 2.
    bool refusedOption() const {
        return m_proc.state() == QProcess::NotRunning && m_proc.exitCode() == 2;
    }
    const QString& link() const { return m_link; }

private:
    QProcess m_proc;
    QString m_link;
};

struct EBusEndToEnd : ::testing::Test {
    QtRuntime rt;
    test::RecordingUserInterface ui;
    Services services{rt, ui};
    ProtocolHost host{services};
    test::MessageRecorder window{&rt};

    void SetUp() override {}
    void TearDown() override { host.setProtocol(nullptr); }
    // Opens our library on `device`, writes four bytes through the device's acknowledged
    // write (two of them need escaping on the wire) and reads them back in one payload.
    void writeAndReadBack(const QString& device) {
        QString error;
        ASSERT_TRUE(
            openEBusProtocol(host, device, error, 0xFF, QStringLiteral(ARDULEN_EBUS_LIBRARY_PATH)))
            << error.toStdString() << " " << ui.messages.join('|').toStdString();
        TXChgBytes write(services, &window);
        for (std::uint8_t i = 0; i < 4; ++i)
            write.Add('W', static_cast<std::uint16_t>(0x300 + i),
                      static_cast<std::uint8_t>(0xA9 + i));
        ASSERT_TRUE(run(write));
        EXPECT_EQ(window.count(MsgId::ItemAnswered), 4);

        TXChgBytes back(services, &window);
        back.AddRange('R', 0x300, 0x303, nullptr);
        ASSERT_TRUE(run(back));
        for (int i = 0; i < back.Count(); ++i)
            EXPECT_EQ(back.at(i)->Value, 0xA9 + i) << i;
    }
    bool run(TXChgBytes& x) {
        window.clear();
        x.NotifyWindow = &window;
        x.SetRange(0, 0);
        x.ScheduleIn(0);
        if (!host.CurrentProtocol()->Enqueue(&x))
            return false;
        rt.waitUntil(
            [&] {
                return window.count(MsgId::ExchangeDone) + window.count(MsgId::ExchangeFailed) > 0;
            },
            20000);
        return window.count(MsgId::ExchangeDone) == 1;
    }
};

} // namespace

TEST_F(EBusEndToEnd, ReadAndWriteThroughTheLibraryOnAPty) {
    Devsim devsim;
    ASSERT_FALSE(devsim.refusedOption()) << "ardulen-devsim refused --protocol ebus";
    ASSERT_TRUE(devsim.ready());
    writeAndReadBack(devsim.link());
}

// The same byte stream as a network adapter: host:port in place of a device.
TEST_F(EBusEndToEnd, ReadAndWriteThroughTheLibraryOverTcp) {
    QProcess sim;
    sim.setProgram(QStringLiteral(ARDULEN_EBUSSIM));
    sim.setArguments({"--tcp", "0"});
    sim.start();
    ASSERT_TRUE(sim.waitForReadyRead(10000));
    const QString banner = QString::fromUtf8(sim.readLine());
    const QString port = banner.section(QLatin1Char(' '), -1).trimmed();
    ASSERT_GT(port.toInt(), 0) << banner.toStdString();
    writeAndReadBack(QStringLiteral("127.0.0.1:") + port);
    host.setProtocol(nullptr);
    sim.terminate();
    sim.waitForFinished(5000);
}

// The command line in its own process, as production testers run it.
TEST_F(EBusEndToEnd, CommandLineWritesAndReads) {
    Devsim devsim;
    ASSERT_FALSE(devsim.refusedOption()) << "ardulen-devsim refused --protocol ebus";
    ASSERT_TRUE(devsim.ready());
    auto cli = [&](const QStringList& args) {
        QProcess p;
        p.setProgram(QStringLiteral(ARDULEN_CLI));
        p.setArguments(QStringList{"--protocol", "ebus", "--port", devsim.link()} + args);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ARDULEN_EBUS_LIBRARY"),
                   QStringLiteral(ARDULEN_EBUS_LIBRARY_PATH));
        p.setProcessEnvironment(env);
        p.start();
        p.waitForFinished(30000);
        return std::make_pair(p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()));
    };
    EXPECT_EQ(cli({"write", "W", "0x310", "0xAA", "7"}).first, 0);
    const auto [code, out] = cli({"read", "R", "0x310", "0x311"});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out, QStringLiteral("784 170\n785 7\n"));
}
