#pragma once

#include <QString>
#include <QStringList>

namespace ardulen {

// The system's serial ports as the settings and dialogs see them: "COMn" is the n-th port in
// natural order of its device path. At most MaxNames are kept; `count` is the full number.
struct SerialPortList {
    static constexpr int MaxNames = 50;
    int count = 0;
    QStringList names;   // "COM1".."COMk", k = min(count, MaxNames)
    QStringList devices; // the device path behind each name

    // The device path of "COMn", or empty when there is no such port.
    QString deviceOf(const QString& comName) const;
};

// Pure: builds the list from the device paths the system reports, in any order.
SerialPortList makeSerialPortList(QStringList devicePaths);

// The system's list (QSerialPortInfo).
SerialPortList ListSerialPorts();

// "COMn" -> n (1..255), else 0.
int comNumberOf(const QString& name);

// A configured port is present when it is "COMn" with n within the list, or a device path
// that exists (a symlink is followed).
bool serialPortPresent(const SerialPortList& list, const QString& configured);

// What to open for `name`: the device behind "COMn", or `name` itself when it is a path.
// Empty when "COMn" has no port behind it.
QString resolveSerialDevice(const SerialPortList& list, const QString& name);

} // namespace ardulen
