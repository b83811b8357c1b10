// The Bluetooth link of the VIra2 protocol: the adapter runs the byte handshake itself and
// answers each item with one frame.
#include "comm/serial/SComLink.h"
#include "comm/serial/SComPages.h"
#include "comm/serial/SComProtocol.h"

namespace ardulen {

namespace {

// Error frames in a row after which the exchange is given up.
constexpr int MaxBtErrors = 5;

// A view of the array's bytes without a copy; it stays valid only while the array is unchanged.
std::span<const std::uint8_t> bytesOf(const QByteArray& a) {
    return {reinterpret_cast<const std::uint8_t*>(a.constData()),
            static_cast<std::size_t>(a.size())};
}

} // namespace

void SComBluetoothLink::startItem(bool repeat) {
    m_rx.clear();
    // The third byte counts the bytes after it: 2 for a read (command, address), 3 for a write
    // (command, address, value).
    m_tx = m_p.m_read ? QByteArray("\xFF\x00\x02", 3) : QByteArray("\xFF\x01\x03", 3);
    m_tx.append(m_p.m_wireCmd);
    m_tx.append(static_cast<char>(m_p.m_wireAddr));
    if (!m_p.m_read)
        m_tx.append(static_cast<char>(m_p.m_itemValue));
    if (m_p.m_port.adapter().Connected()) {
        m_p.m_port.adapter().Write(m_tx);
        // Repeats keep the error count, so MaxBtErrors limits the attempts at one item.
        if (!repeat)
            m_errors = 0;
        m_p.Log(QStringLiteral("Tx= "), bytesOf(m_tx));
    }
    // The reply time-out is armed even when the adapter is not connected, so the item still ends
    // through frameReplyTimeout.
    m_p.schedule(SComAction::ReplyTimeout, static_cast<std::uint8_t>(m_p.m_wireCmd));
}

void SComBluetoothLink::replyTimeout() {
    m_p.frameReplyTimeout();
}

void SComBluetoothLink::poll() {
    QByteArray in;
    // With no new bytes, a frame already buffered is still checked below.
    if (m_p.m_port.adapter().Read(in) != 0 || in.isEmpty()) {
        if (m_rx.isEmpty())
            return;
    } else {
        m_rx += in;
        // Frames start with 0xFF; anything before it is noise.
        const qsizetype start = m_rx.indexOf('\xFF');
        if (start < 0) {
            m_rx.clear();
            return;
        }
        m_rx.remove(0, start);
        m_p.Log(QStringLiteral("Rx= "), bytesOf(m_rx));
    }
    if (m_rx.size() < 3)
        return;
    // Byte 2 counts the bytes after the header, so the frame is complete at n+3 bytes; n = 2 needs
    // 5.
    const int n = static_cast<std::uint8_t>(m_rx[2]);
    if (m_rx.size() <= n + 2)
        return;
    // Byte 3 carries the adapter's result; a frame without it (n = 0) counts as result 255, an
    // error.
    const int result = m_rx.size() > 3 ? static_cast<std::uint8_t>(m_rx[3]) : 255;
    if (result == 0) {
        // Byte 1 of 0 marks a read answer, whose value sits in byte 4.
        if (m_rx[1] == 0 && m_rx.size() > 4)
            m_p.m_itemValue = static_cast<std::uint8_t>(m_rx[4]);
        m_rx.clear();
        if (m_p.current())
            m_p.ItemDone();
        return;
    }
    m_p.LogText(TSComProtocol::BtResultText(result));
    ++m_errors;
    m_rx.clear();
    if (m_errors < MaxBtErrors && m_p.current()) {
        // An error on 'S' at address 0 finishes the exchange instead of sending the item again.
        if (m_p.m_wireCmd == 'S' && m_p.m_wireAddr == 0)
            m_p.FinishExchange();
        else
            m_p.SendItem(true);
    } else {
        m_p.FailExchange();
    }
}

// Texts for the result byte of an adapter answer frame; codes above 9 share one text.
QString TSComProtocol::BtResultText(int code) {
    switch (code) {
    case 0:
        return QStringLiteral("Okay");
    case 1:
        return QStringLiteral("Cmd gesendet, kein Echo vom Slave");
    case 2:
        return QStringLiteral("Cmd gesendet, Cmd geochet aber unterschiedlich");
    case 3:
        return QStringLiteral("Adr gesendet, kein Echo vom Slave");
    case 4:
        return QStringLiteral("Adr gesendet, Adr geochet aber unterschiedlich");
    case 5:
        return QStringLiteral("Timeout: Value vom Slave (Read Cmd)");
    case 6:
        return QStringLiteral("Timeout: Ack vom Slave");
    case 7:
        return QStringLiteral("Ack erwartet, aber andere daten empfangen");
    case 8:
        return QStringLiteral("Value gesendet, kein Echo vom Slave");
    case 9:
        return QStringLiteral("Value gesendet, Value geochet aber unterschiedlich");
    default:
        return QStringLiteral("unknown response error");
    }
}

} // namespace ardulen
