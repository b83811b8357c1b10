/*
 * Widget-free rules of the serial dialogs: the choice lists, the parsing of typed baud rates and
 * port names, and how the echo, USB and Bluetooth boxes interact.
 */
#include "SerialSetupModel.h"

namespace ardulen::SerialSetup {

QStringList baudChoices(SerialDialogKind kind) {
    if (kind == SerialDialogKind::Vira2)
        return {"1200", "2400", "4800", "9600", "19200", "187500"};
    return {"1200", "2400", "4800", "9600", "187500"};
}

QStringList portChoices(const QStringList& reported) {
    QStringList out;
    for (int n = 1; n <= 50; ++n) {
        const QString name = QStringLiteral("COM") + QString::number(n);
        // An empty report means the system listed nothing, so every name from COM1 to COM50 is
        // offered.
        if (reported.isEmpty() || reported.contains(name, Qt::CaseInsensitive))
            out << name;
    }
    return out;
}

std::optional<std::uint32_t> acceptedBaud(const QString& text) {
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok);
    if (!ok || !serialBaudIndex(value))
        return std::nullopt;
    return value;
}

int portNumberOf(const QString& name) {
    QString digits;
    // Collects digits from anywhere in the name: "COM12" gives 12, while "COM300" gives 300, which
    // is out of range and becomes 1.
    for (QChar c : name)
        if (c.isDigit())
            digits += c;
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok && n >= 1 && n <= 255 ? n : 1;
}

void applyBluetoothRule(Boxes& b) {
    b.echoEnabled = !b.bluetooth;
    b.usbEnabled = !b.bluetooth;
    if (!b.usbEnabled)
        b.usb = false;
}

void bluetoothClicked(Boxes& b) {
    // Echo takes the opposite of the new Bluetooth state, so unchecking Bluetooth turns echo back
    // on.
    b.echo = !b.bluetooth;
    applyBluetoothRule(b);
}

void echoClicked(Boxes& b) {
    if (b.bluetooth)
        b.echo = false;
}

bool bluetoothAdapterAnswerOk(const QByteArray& answer) {
    // True when the fixed marker bytes followed by the fixed digit text appear anywhere in the
    // answer; surrounding bytes do not matter.
    return answer.contains(QByteArray("\xFF\xF0\x0B\x00", 4) + "257001");
}

} // namespace ardulen::SerialSetup
