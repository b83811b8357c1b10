// A burst of received bytes into the telegram terminal: how long until everything is shown,
// how often the pane was redrawn, and the longest the event loop was kept from other work.
#include "app/ProtocolFactory.h"
#include "app/ui/SComTerminal.h"
#include "comm/BusProtocol.h"
#include "comm/ProtocolHost.h"
#include "core/QtRuntime.h"
#include "widgets/QtUserInterface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

using namespace ardulen;

namespace {
// Creates no protocol and refuses to open one, so the terminal has no bus and gets bytes only from
// the messages posted below.
class NoProtocols : public ProtocolFactory {
public:
    std::unique_ptr<TBusProtocol> create(ProtocolKind, ProtocolHost&) override { return nullptr; }
    void setSerial(TBusProtocol&, const SComSettings&) override {}
    std::optional<SComSettings> serial(const TBusProtocol&) const override { return {}; }
    void setEBus(TBusProtocol&, const eBusSettings&) override {}
    std::optional<eBusSettings> eBus(const TBusProtocol&) const override { return {}; }
    bool openWithSettings(TBusProtocol&) override { return false; }
    void setup(TBusProtocol&) override {}
    QStringList listSerialPorts() const override { return {}; }
    PolledPort* bluetoothPort(TBusProtocol&) override { return nullptr; }
};
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int bytes = argc > 1 ? std::atoi(argv[1]) : 10000;
    QtRuntime rt;
    QtUserInterface ui;
    Services services{rt, ui};
    ProtocolHost host(services);
    NoProtocols factory;
    QTemporaryDir dir;
    TSComTerminal terminal(services, host, factory, dir.path());
    terminal.resize(1200, 200);
    terminal.show();
    // Timestamps, direction and hex display are all on, so each byte adds as much text as these
    // options allow.
    terminal.model().showTime = true;
    terminal.model().showDirection = true;
    terminal.model().displayMode = DisplayMode::Hex;

    // A 5 ms heartbeat: its longest gap is how long the window could not react.
    QElapsedTimer clock;
    // The clock starts just before the timer, so the first gap is measured from the start.
    qint64 lastBeat = 0;
    qint64 longestGap = 0;
    QTimer beat;
    beat.setInterval(5);
    // The timer fires only while the event loop runs, so a gap well over 5 ms means the loop was
    // busy with other work.
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longestGap = std::max(longestGap, now - lastBeat);
        lastBeat = now;
    });

    clock.start();
    beat.start();
    const int before = terminal.paneUpdates();
    // Every byte is queued before any is handled. Their values cycle 0..255, and the time read
    // next covers only the queueing.
    for (int i = 0; i < bytes; ++i)
        rt.post(&terminal, Message{MsgId::ByteReceived, i & 0xFF, 0});
    const qint64 posted = clock.elapsed();
    // With 10000 bytes the last one is 9999 & 0xFF = 15, so the wait looks for that byte's hex
    // text at the end of the pane.
    const QString last =
        TerminalModel::byteText(static_cast<std::uint8_t>((bytes - 1) & 0xFF), DisplayMode::Hex);
    rt.waitUntil(
        [&] {
            // Needs at least one pane update after the burst and the last byte's text at the end;
            // the wait stops after 10000 at most.
            return terminal.paneUpdates() > before && terminal.pane()->toPlainText().endsWith(last);
        },
        10000);
    const qint64 shown = clock.elapsed();
    // pane_updates subtracts the count taken before posting, so only updates caused by the burst
    // are reported.
    std::printf("bytes=%d post_ms=%lld shown_ms=%lld pane_updates=%d longest_loop_gap_ms=%lld "
                "lines=%zu\n",
                bytes, static_cast<long long>(posted), static_cast<long long>(shown),
                terminal.paneUpdates() - before, static_cast<long long>(longestGap),
                terminal.model().lines().size());
    return 0;
}
