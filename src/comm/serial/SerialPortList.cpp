/*
 * Turns the device paths the system reports into a numbered "COMn" list and maps such names back
 * to paths. makeSerialPortList drops empty and duplicate paths, sorts the rest in natural order
 * and numbers them from 1. ListSerialPorts feeds it from QSerialPortInfo. comNumberOf parses a
 * "COMn" name, and deviceOf, serialPortPresent and resolveSerialDevice all go through it to tell a
 * port name from a device path.
 */
#include "comm/serial/SerialPortList.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <algorithm>

namespace ardulen {

namespace {
// Digit runs compare by value, everything else by character.
bool naturalLess(const QString& a, const QString& b) {
    // i and j advance separately because equal numbers can be written with different digit counts,
    // as in "ttyS07" against "ttyS7".
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            const qulonglong na = a.mid(i, ei - i).toULongLong();
            const qulonglong nb = b.mid(j, ej - j).toULongLong();
            // Equal runs such as "07" and "7" fall through, and the comparison goes on after both
            // runs.
            if (na != nb)
                return na < nb;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j])
                return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // When one string runs out, the one with fewer characters left sorts first: "tty" < "ttyS".
    // Two exhausted strings give false, so "ttyS07" and "ttyS7" count as equal.
    return a.size() - i < b.size() - j;
}
} // namespace

QString SerialPortList::deviceOf(const QString& comName) const {
    const int n = comNumberOf(comName);
    // n is 0 for anything that is not "COMn", and that fails the lower bound. With three devices,
    // "COM4" also gives an empty string.
    return (n >= 1 && n <= devices.size()) ? devices[n - 1] : QString();
}

SerialPortList makeSerialPortList(QStringList devicePaths) {
    devicePaths.removeAll(QString());
    devicePaths.removeDuplicates();
    // Natural order keeps ttyS2 before ttyS10, so "COMn" stays stable across listings.
    std::sort(devicePaths.begin(), devicePaths.end(), naturalLess);
    SerialPortList list;
    // count is taken before truncation: 60 paths give count 60 but only the names COM1..COM50.
    list.count = static_cast<int>(devicePaths.size());
    const int kept = std::min(list.count, SerialPortList::MaxNames);
    for (int i = 0; i < kept; ++i) {
        list.names << QStringLiteral("COM") + QString::number(i + 1);
        list.devices << devicePaths[i];
    }
    return list;
}

SerialPortList ListSerialPorts() {
    QStringList paths;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : ports)
        paths << info.systemLocation();
    return makeSerialPortList(paths);
}

int comNumberOf(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^COM([0-9]{1,3})$"),
                                       QRegularExpression::CaseInsensitiveOption);
    // Trimmed and case-insensitive, so " com7 " gives 7. "COM1000" fails the three-digit pattern,
    // and "COM0" and "COM256" fail the range check.
    const auto m = re.match(name.trimmed());
    if (!m.hasMatch())
        return 0;
    const int n = m.captured(1).toInt();
    return n >= 1 && n <= 255 ? n : 0;
}

bool serialPortPresent(const SerialPortList& list, const QString& configured) {
    if (comNumberOf(configured) > 0)
        return !list.deviceOf(configured).isEmpty();
    // A name without a slash, such as "ttyUSB0", is never checked as a path relative to the
    // working directory.
    return configured.contains(QLatin1Char('/')) && QFileInfo::exists(configured);
}

QString resolveSerialDevice(const SerialPortList& list, const QString& name) {
    if (comNumberOf(name) > 0)
        return list.deviceOf(name);
    return name;
}

} // namespace ardulen
