// Loading a large 78K linker map and looking names up in it.
//   bench_symbols [SYMBOLS] [LOOKUPS]     (defaults 200000 and 10000)
#include "core/AtomicWrite.h"
#include "sim/firmware/FirmwareFiles.h"
#include "symbols/ArrayExpansion.h"
#include "symbols/BusDevice.h"
#include "symbols/MapFiles.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>

using namespace ardulen;
using Clock = std::chrono::steady_clock;

namespace {

// Elapsed milliseconds on the steady clock, with fractions.
double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Index i becomes a name like sym_000042_UC, zero-padded to six digits, ending in UC when i is a
// multiple of 3 and UI otherwise. Of every 20 indexes, one goes to Ram (value 0..255), one to Xram
// (0xFB00..0xFDFF), and the other 18 to Const (below 0xFB00). The seed 42 is fixed.
SymbolTables bigTables(int count) {
    SymbolTables t;
    std::mt19937 rng(42);
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("sym_%1_%2")
                                 .arg(i, 6, 10, QLatin1Char('0'))
                                 .arg(QLatin1String(i % 3 == 0 ? "UC" : "UI"));
        switch (i % 20) {
        case 0:
            t.Ram.Add(name, static_cast<std::uint16_t>(rng() & 0xFF));
            break;
        case 1:
            t.Xram.Add(name, static_cast<std::uint16_t>(0xFB00 + rng() % 0x300));
            break;
        default:
            t.Const.Add(name, static_cast<std::uint16_t>(rng() % 0xFB00));
            break;
        }
    }
    return t;
}

// Mean time of `lookups` case-insensitive lookups spread over the whole list.
double lookupNs(const TBusDevice& dev, int symbols, int lookups) {
    // The names are built before the clock starts, so only the lookups are timed. They use the
    // upper-case prefix SYM_ and the lower-case suffix uc, so any hit depends on case-insensitive
    // matching, and only indexes that are multiples of 3 exist with that suffix.
    std::vector<QString> names;
    std::mt19937 rng(7);
    for (int i = 0; i < lookups; ++i)
        names.push_back(QStringLiteral("SYM_%1_%2")
                            .arg(static_cast<int>(rng() % symbols), 6, 10, QLatin1Char('0'))
                            .arg(QLatin1String("uc")));
    // Adding every result into a volatile keeps the IndexOf calls from being dropped as unused.
    volatile unsigned sink = 0;
    const auto t0 = Clock::now();
    for (const QString& n : names)
        sink =
            sink + static_cast<unsigned>(dev.Symbols.Const.IndexOf(n) + dev.Symbols.Ram.IndexOf(n));
    // Each counted lookup is two IndexOf calls, one in Const and one in Ram. For example, 5 ms for
    // 10000 lookups gives 500 ns.
    return msSince(t0) * 1e6 / lookups;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int symbols = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int lookups = argc > 2 ? std::atoi(argv[2]) : 10000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.MAP"));

    auto t0 = Clock::now();
    // The map is written to disk because TBusDevice::Create below reads it from the path; the
    // steps just after it work on text, already in memory.
    const QByteArray text = sim::mapFileText(bigTables(symbols));
    if (!writeFileAtomically(path, text)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("generated %d symbols, %lld bytes in %.1f ms\n", symbols,
                static_cast<long long>(text.size()), msSince(t0));

    // The steps of a device load, one by one, on the text already in memory.
    SymbolTables parsed;
    t0 = Clock::now();
    readMapBytes(text, parsed);
    std::printf("  parse:            %8.1f ms (%d symbols)\n", msSince(t0), parsed.totalCount());
    t0 = Clock::now();
    QString error;
    expandArrays(parsed, nullptr, &error);
    std::printf("  arrays:           %8.1f ms\n", msSince(t0));
    t0 = Clock::now();
    for (TSymbsColl* l : {&parsed.Ram, &parsed.Bit, &parsed.Xram, &parsed.Const})
        l->Sort(QLatin1Char('N'));
    std::printf("  sort by name:     %8.1f ms\n", msSince(t0));
    t0 = Clock::now();
    for (TSymbsColl* l : {&parsed.Ram, &parsed.Bit, &parsed.Xram, &parsed.Const})
        l->IndexOf(QStringLiteral("warm"));
    std::printf("  name indexes:     %8.1f ms\n", msSince(t0));

    t0 = Clock::now();
    const std::clock_t c0 = std::clock();
    // Timed with both the wall clock and std::clock, from reading the file to a finished load.
    auto dev = TBusDevice::Create(QStringLiteral("bench"), path, BusDeviceContext{});
    const double loadMs = msSince(t0);
    // CPU time too: on a shared machine the wall clock also counts other people's work.
    const double loadCpuMs = 1000.0 * static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
    // Stops when Create returns nothing or the device reports it is not loaded.
    if (!dev || !dev->Loaded) {
        std::fprintf(stderr, "load failed\n");
        return 1;
    }
    std::printf("device load (read, parse, expand, sort): %8.1f ms wall, %8.1f ms CPU, goal <= "
                "100 ms\n",
                loadMs, loadCpuMs);

    t0 = Clock::now();
    // Builds the indexes for just the two lists that lookupNs queries, so the first timed lookup
    // does not pay for them.
    dev->Symbols.Const.IndexOf(QStringLiteral("warm"));
    dev->Symbols.Ram.IndexOf(QStringLiteral("warm"));
    std::printf("name index build:       %8.1f ms\n", msSince(t0));

    std::printf("%d lookups in %d symbols: %6.0f ns each\n", lookups, symbols,
                lookupNs(*dev, symbols, lookups));
    // O(1): a list ten times smaller costs the same per lookup.
    const QString small = dir.filePath(QStringLiteral("small.MAP"));
    writeFileAtomically(small, sim::mapFileText(bigTables(symbols / 10)));
    auto smallDev = TBusDevice::Create(QStringLiteral("bench"), small, BusDeviceContext{});
    // The small device's indexes are built before timing too, so both lookup figures exclude the
    // build.
    smallDev->Symbols.Const.IndexOf(QStringLiteral("warm"));
    smallDev->Symbols.Ram.IndexOf(QStringLiteral("warm"));
    std::printf("%d lookups in %d symbols: %6.0f ns each\n", lookups, symbols / 10,
                lookupNs(*smallDev, symbols / 10, lookups));
    return 0;
}
