#include "comm/serial/SerialSettings.h"

#include "comm/SerialLine.h"
#include "core/UserInterface.h"

namespace ardulen {

std::optional<int> serialBaudIndex(std::uint32_t baud) {
    for (std::size_t i = 0; i < SerialBaudRates.size(); ++i)
        if (SerialBaudRates[i] == baud)
            return static_cast<int>(i);
    return std::nullopt;
}

QString serialPortNameOf(const SComSettings& record) {
    if (!record.Device.isEmpty())
        return record.Device;
    return QStringLiteral("COM") + QString::number(record.PortNumber);
}

bool SerialOpen(SerialLine& port, const SComSettings& record, UserInterface& ui) {
    if (!serialBaudIndex(record.BaudRate))
        return false;
    if (port.isOpen())
        port.close();
    if (port.open(serialPortNameOf(record), record.BaudRate)) {
        port.clearErrors();
        port.setDtr(record.DTR);
        port.setRts(record.RTS);
        return true;
    }
    QString text = QStringLiteral("Can not open Com-") + QString::number(record.PortNumber);
    if (const QString why = port.errorText(); !why.isEmpty())
        text += QLatin1Char('\n') + why;
    ui.showError(text);
    return false;
}

} // namespace ardulen
