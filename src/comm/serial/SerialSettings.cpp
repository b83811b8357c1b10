/*
 * Ties an SComSettings record to a SerialLine: checking the rate against the table, the port name
 * to open, the error text and the quiet time after a closing byte. SerialOpen uses these in order:
 * check the rate, open, then set the line state.
 */
#include "comm/serial/SerialSettings.h"

#include "comm/SerialLine.h"
#include "core/UserInterface.h"

#include <algorithm>

namespace ardulen {

std::optional<int> serialBaudIndex(std::uint32_t baud) {
    for (std::size_t i = 0; i < SerialBaudRates.size(); ++i)
        if (SerialBaudRates[i] == baud)
            return static_cast<int>(i);
    return std::nullopt;
}

std::uint32_t quietAfterCloseMs(const SComSettings& record) {
    // Beyond the two bytes on the wire: the device's turnaround and the adapter's latency.
    constexpr std::uint32_t SlackMs = 20;
    // The clamp keeps 0 from dividing and stretches 110 baud to the 300 figure.
    const std::uint32_t baud = std::max<std::uint32_t>(record.BaudRate, 300);
    // Two 10-bit bytes, rounded up: at 2400 baud (20000+2399)/2400 = 9, plus 20 gives 29 ms. At
    // 115200 baud it gives 1 + 20 = 21 ms.
    return (2 * 10'000 + baud - 1) / baud + SlackMs;
}

QString serialPortNameOf(const SComSettings& record) {
    if (!record.Device.isEmpty())
        return record.Device;
    return QStringLiteral("COM") + QString::number(record.PortNumber);
}

QString serialOpenErrorText(const SComSettings& record, const QString& reason) {
    // A device path is named alone: the port number beside it means nothing then.
    if (!record.Device.isEmpty()) {
        // SerialPortService's messages already begin with "device:", so the path is not named
        // twice.
        if (reason.startsWith(record.Device + QLatin1Char(':')))
            return QStringLiteral("Can not open ") + reason;
        QString text = QStringLiteral("Can not open ") + record.Device;
        if (!reason.isEmpty())
            text += QStringLiteral(": ") + reason;
        return text;
    }
    QString text = QStringLiteral("Can not open Com-") + QString::number(record.PortNumber);
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    return text;
}

bool SerialOpen(SerialLine& port, const SComSettings& record, UserInterface& ui) {
    // An unknown rate returns false without a message.
    if (!serialBaudIndex(record.BaudRate))
        return false;
    if (port.isOpen())
        port.close();
    if (port.open(serialPortNameOf(record), record.BaudRate)) {
        // Errors are cleared before DTR and RTS are set from the record, so no error from opening
        // remains.
        port.clearErrors();
        port.setDtr(record.DTR);
        port.setRts(record.RTS);
        return true;
    }
    ui.showError(serialOpenErrorText(record, port.errorText()));
    return false;
}

} // namespace ardulen
