// A day's recording as the sampling makes it: 24 signals of the simulated boiler controller
// over VozuZor at the rate "500 ms", in virtual time. Prints, per virtual hour and at the end,
// the peak resident memory and the wall time each pass costs the sampling and the window's
// share of it (the view callbacks, here reading what a chart would append).
//
// Usage: logger_day_bench [HOURS] (default 24)
#include "comm/serial/VozuZorProtocol.h"
#include "identify/DeviceTable.h"
#include "identify/DeviceTableView.h"
#include "logger/DataLoggerCore.h"
#include "logger/DataLoggerRegistry.h"
#include "logger/DataLoggerView.h"
#include "logger/TmpFile.h"
#include "sim/core/SimRig.h"
#include "sim/firmware/BoilerProgram.h"
#include "sim/firmware/Firmware.h"
#include "support/HostRig.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

using namespace ardulen;
using Clock = std::chrono::steady_clock;

namespace {

// Recording wall times are this value plus the virtual clock's now(), so a pass at virtual time t
// is stamped Wall0 + t.
constexpr WallMs Wall0 = 1'709'287'200'000; // 2024-03-01 10:00:00
// One virtual hour in milliseconds. Each loop iteration below runs the runtime this long, so hour
// h ends at h * 3,600,000 virtual ms.
constexpr std::uint32_t HourMs = 3'600'000;

// ru_maxrss is the process's high-water mark, counted in kilobytes on Linux. It never falls, so
// each printed value is the peak so far, not the current use.
long peakRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The window's side of a pass: the newest point of every line, as a chart appends it.
class AppendingView final : public DataLoggerView {
public:
    void recordingChanged(const Recording&) override {}
    // Times only its own loop with the steady clock and adds the nanoseconds into m_ns, counting
    // one call per notification. Lines with no points are skipped, so back() is never called on an
    // empty vector.
    void pointsAdded(const Recording& recording) override {
        const auto t0 = Clock::now();
        for (const RecordingLine& line : recording.lines)
            if (!line.points.empty())
                m_sink = m_sink + line.points.back().value;
        m_ns += std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - t0).count();
        ++m_calls;
    }
    void setPanel(LoggerPanel, const QString&) override {}
    void setTimeAxis(WallMs, WallMs) override {}
    void setAxes(const AxisSettings&) override {}
    void setCommands(const LoggerCommands&) override {}

    // Total nanoseconds over all calls. The table divides it by the number of passes, not by
    // calls().
    long long ns() const { return m_ns; }
    long long calls() const { return m_calls; }

private:
    long long m_ns = 0;
    long long m_calls = 0;
    volatile double m_sink = 0; // keeps the reads
};

// 12 bytes of the telegram as values and 12 status bits: the chart's 24 colours and dashes.
QByteArray daySignals() {
    // The text uses CR LF line ends, and its device section is named with the same string that
    // main sets as the device's TypeName.
    QByteArray ini = "[DataLogger]\r\nAbtastrate=0\r\ntmpFile=1\r\n"
                     "[RGT7xx]\r\nDatenAuswahlCount=-1\r\nDatenK1=24\r\n";
    // Signals 0..11 are UChar values at telegram addresses 1..8, cycling by n % 8 (n = 8 gives 1,
    // n = 11 gives 4). Their gain is 1 below n = 8 and 0.5 from 8 to 11.
    for (int n = 0; n < 12; ++n)
        ini += QStringLiteral("Legend%1=Wert %1+\r\nTelAdr%1=%2\r\nDataTyp%1=UChar\r\n"
                              "Max%1=255\r\nGain%1=%3\r\n")
                   .arg(n)
                   .arg(1 + n % 8)
                   .arg(n < 8 ? 1.0 : 0.5)
                   .toLatin1();
    // Signals 12..23 are UMask bits: address 6 for n up to 19 and 5 after that. The mask is 1 <<
    // ((n - 12) % 8), so n = 12 gives 1, n = 19 gives 128, and n = 20 starts again at 1.
    for (int n = 12; n < 24; ++n)
        ini +=
            QStringLiteral("Legend%1=.Bit %1+\r\nTelAdr%1=%2\r\nDataTyp%1=UMask\r\nMask%1=%3\r\n")
                .arg(n)
                .arg(n < 20 ? 6 : 5)
                .arg(1 << ((n - 12) % 8))
                .toLatin1();
    return ini;
}

// Uses capacity rather than size, so the figure includes the slack that vectors reserve as they
// grow. It counts only the point arrays.
std::size_t recordingBytes(const Recording& recording) {
    std::size_t bytes = 0;
    for (const RecordingLine& line : recording.lines)
        bytes += line.points.capacity() * sizeof(RecordingPoint);
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Anything outside 1..168 hours is refused with exit code 2; a non-numeric argument reads as 0
    // and lands there too.
    const int hours = argc > 1 ? std::atoi(argv[1]) : 24;
    if (hours < 1 || hours > 24 * 7) {
        std::fprintf(stderr, "usage: logger_day_bench [HOURS 1..168]\n");
        return 2;
    }
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("DL.INI"));
    {
        QFile f(ini);
        // The QFile lives only inside this block, so it is closed before the logger opens the INI.
        if (!f.open(QIODevice::WriteOnly) || f.write(daySignals()) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(ini));
            return 1;
        }
    }

    test::HostRig rig(0);
    const auto fw = sim::builtinFirmware(QStringLiteral("rgt760"));
    if (!fw) {
        std::fprintf(stderr, "no built-in firmware rgt760\n");
        return 1;
    }
    sim::DeviceMemory memory;
    sim::loadIntoMemory(*fw, memory);
    sim::RigOptions o;
    o.protocol = sim::WireProtocol::VozuZor;
    o.baud = 19200;
    sim::SimRig device(rig.rt, o, memory);
    sim::BoilerProgram boiler(device.memory(), *fw);
    // tick moves the boiler program on 100 ms and schedules itself again 100 ms later, so the
    // simulated controller keeps changing values for as long as the runtime runs. It captures
    // itself by reference, so it has to live as long as the runtime can still call it, which it
    // does because it stays until main returns.
    std::function<void()> tick = [&] {
        boiler.step(100);
        rig.rt.callAfter(100, tick);
    };
    rig.rt.callAfter(100, tick);

    CComSettings s;
    s.Device = QStringLiteral("/dev/sim");
    s.BaudRate = o.baud;
    // The protocol runs over the simulated device's serial line and is handed to the host only
    // after it opens.
    auto protocol = std::make_unique<TVozuZorProtocol>(rig.host, device.makeSerialLine());
    if (!protocol->OpenWithSettings(true, s)) {
        std::fprintf(stderr, "the simulated line did not open\n");
        return 1;
    }
    rig.host.setProtocol(std::move(protocol));
    // Describes a single device in slot 1. The logger receives it through view, a reference to the
    // table.
    DeviceTable table;
    DeviceTableRef view(table);
    table[1].DisplayName = QStringLiteral("RGT 760 Fw 01");
    table[1].TypeName = QStringLiteral("RGT7xx");
    table.DeviceCount = 1;

    DataLoggerRegistry registry;
    AppendingView window;
    const QString tmp = dir.filePath(QStringLiteral("DL.tmp"));
    // Read after the simulation is set up but before the logger starts, so the first printed line
    // shows the baseline without the recording.
    const long rssBefore = peakRssKb();
    int result = 0;
    {
        // The clock callback ties recording times to virtual time, so an hour of runUntil gives an
        // hour of timestamps however long it takes on the wall clock. core lives only in this
        // block, so it is destroyed before the protocol is removed below.
        DataLoggerCore core(DataLoggerContext{rig.host,
                                              view,
                                              registry,
                                              ini,
                                              tmp,
                                              QStringLiteral("DEU"),
                                              [&] { return Wall0 + rig.rt.now(); },
                                              [] { return std::optional<int>(40); },
                                              {}},
                            window);
        // On failure, every message the rig's UI collected is printed, joined by " | ".
        if (!core.Start()) {
            std::fprintf(stderr, "the recording did not start: %s\n",
                         qPrintable(rig.ui.messages.join(QStringLiteral(" | "))));
            return 1;
        }
        std::printf("%d signals, pass delay %u ms, DL.tmp every %d rows; peak RSS before %ld MB\n",
                    int(core.recording().signalLines().size()), core.passDelay(), core.flushCount(),
                    rssBefore / 1024);
        std::printf("hour  passes  wall s  us/pass  view us/pass  peak RSS MB  points MB\n");
        const auto start = Clock::now();
        std::size_t passes = 0;
        for (int h = 1; h <= hours; ++h) {
            // The predicate never returns true, so the HourMs argument alone decides when the call
            // returns.
            rig.rt.runUntil([] { return false; }, HourMs);
            // passes counts the time base's points, one per pass, and is 0 while there is no time
            // base.
            passes = core.recording().timeBase() ? core.recording().timeBase()->points.size() : 0;
            const double wall = std::chrono::duration<double>(Clock::now() - start).count();
            // Both per-pass columns are cumulative since the start. For example, 7200 passes after
            // 3.6 s of wall time print 500.0 us/pass, and 7200 passes with 72,000,000 ns spent in
            // the view print 10.000 view us/pass.
            std::printf("%4d  %6zu  %6.1f  %7.1f  %12.3f  %11ld  %9.1f\n", h, passes, wall,
                        passes ? wall * 1e6 / double(passes) : 0.0,
                        passes ? double(window.ns()) / 1e3 / double(passes) : 0.0,
                        peakRssKb() / 1024, double(recordingBytes(core.recording())) / 1048576.0);
            std::fflush(stdout);
        }
        // The recording is closed before the final peak and the size of DL.tmp are read.
        core.Close();
        const long peakMb = peakRssKb() / 1024;
        std::printf("result: %zu passes in %d h virtual; peak RSS %ld MB (limit 200): %s; "
                    "DL.tmp %.1f MB; messages %lld\n",
                    passes, hours, peakMb, peakMb <= 200 ? "ok" : "OVER",
                    double(QFileInfo(tmp).size()) / 1048576.0,
                    static_cast<long long>(rig.ui.messages.size()));
        if (!rig.ui.messages.isEmpty())
            std::printf("first message: %s\n", qPrintable(rig.ui.messages.first()));
        // A peak above 200 MB makes the exit code 1. It is returned only after core has been
        // destroyed at the end of this block.
        if (peakMb > 200)
            result = 1;
    }
    // Destruction runs in reverse order of declaration, so device would go before rig; removing
    // the protocol here comes first.
    rig.host.setProtocol(nullptr); // its line belongs to the simulated device
    return result;
}
