/*
 * Computes the share of system memory in use from the MemTotal and MemAvailable lines of
 * /proc/meminfo. memoryUseOf works on text alone, and systemMemoryUse feeds it the real file.
 */
#include "MemoryStatus.h"

#include <QFile>
#include <cmath>

namespace ardulen {

namespace {

// Only the first line starting with the name and a colon counts, and its first word must be a
// finite, non-negative number.
std::optional<double> field(const QByteArray& text, const QByteArray& name) {
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith(name + ':'))
            continue;
        const QList<QByteArray> words = line.mid(name.size() + 1).simplified().split(' ');
        bool ok = false;
        const double v = words.value(0).toDouble(&ok);
        return ok && std::isfinite(v) && v >= 0 ? std::optional<double>(v) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<int> memoryUseOf(const QByteArray& meminfo) {
    const auto total = field(meminfo, "MemTotal");
    const auto available = field(meminfo, "MemAvailable");
    if (!total || !available || *total <= 0 || *available > *total)
        return std::nullopt;
    // Example: MemTotal 8000000 and MemAvailable 2000000 give 25 % available, and so 75.
    return 100 - static_cast<int>(std::lround(*available / *total * 100));
}

std::optional<int> systemMemoryUse() {
    QFile f(QStringLiteral("/proc/meminfo"));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The file is small; a bound keeps a strange one from costing much.
    return memoryUseOf(f.read(64 * 1024));
}

} // namespace ardulen
