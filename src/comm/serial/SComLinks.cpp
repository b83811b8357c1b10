// The serial and relay links of the VIra2 protocol.
#include "comm/serial/SComLink.h"
#include "comm/serial/SComProtocol.h"

namespace ardulen {

void SComSerialLink::startItem(bool) {
    m_p.SendByte(static_cast<std::uint8_t>(m_p.m_wireCmd), true);
    m_p.m_hsState = SComState::Cmd;
}

void SComSerialLink::replyTimeout() {
    m_p.serialReplyTimeout();
}

int SComSerialLink::direct(char cmd, std::uint8_t addr, std::uint16_t value) {
    return m_p.DirectSerial(cmd, addr, value);
}

void SComRelayLink::startItem(bool) {
    m_text = QByteArray(1, m_p.m_wireCmd) + ' ' + static_cast<char>(m_p.m_wireAddr) + ' ' +
             static_cast<char>(m_p.m_itemValue);
    m_p.LogText(QStringLiteral("Tx= ") + QString::fromLatin1(m_text));
    m_p.schedule(SComAction::ReplyTimeout, static_cast<std::uint8_t>(m_p.m_wireCmd));
    m_p.rt().send(m_p.host().MainWindowHandle.data(), Message{MsgId::RelaySend, 0, 0});
}

void SComRelayLink::replyTimeout() {
    m_p.frameReplyTimeout();
}

int SComRelayLink::direct(char cmd, std::uint8_t addr, std::uint16_t value) {
    // The relay has no blocking access of its own; the line's dialogue answers as before.
    return m_p.DirectSerial(cmd, addr, value);
}

} // namespace ardulen
