#pragma once

#include <QByteArray>
#include <cstdint>

namespace ardulen {

class TSComProtocol;

// How one VIra2 item travels: the byte handshake on a serial line, a whole frame through a
// Bluetooth adapter that runs the handshake itself, or a telegram over the remote relay. The
// protocol picks the link once per item and otherwise never asks which one it has.
class SComLink {
public:
    virtual ~SComLink() = default;
    // Puts the protocol's current item on its way; `repeat` keeps the error count of a resend.
    virtual void startItem(bool repeat) = 0;
    // The reply time-out fired while an item was under way.
    virtual void replyTimeout() = 0;
    // Whether bytes from the serial line belong to this link's handshake.
    virtual bool takesLineBytes() const = 0;
    // The blocking single access over this link; -1 when it failed.
    virtual int direct(char cmd, std::uint8_t addr, std::uint16_t value) = 0;
};

// The byte handshake with echo over the serial line.
class SComSerialLink final : public SComLink {
public:
    explicit SComSerialLink(TSComProtocol& p) : m_p(p) {}
    void startItem(bool repeat) override;
    void replyTimeout() override;
    bool takesLineBytes() const override { return true; }
    int direct(char cmd, std::uint8_t addr, std::uint16_t value) override;

private:
    TSComProtocol& m_p;
};

// Frames FF kind length command address [value] to the adapter; its answer frame carries a
// result code and the value. Read by the protocol's poll timer.
class SComBluetoothLink final : public SComLink {
public:
    explicit SComBluetoothLink(TSComProtocol& p) : m_p(p) {}
    void startItem(bool repeat) override;
    void replyTimeout() override;
    bool takesLineBytes() const override { return false; }
    int direct(char cmd, std::uint8_t addr, std::uint16_t value) override;
    // One poll: takes what the adapter has and acts on a complete answer frame.
    void poll();

private:
    TSComProtocol& m_p;
    QByteArray m_tx;
    QByteArray m_rx;
    int m_errors = 0;
};

// The 5-byte text command, blank, address, blank, value handed to the main window, which
// sends it to the peer that owns the line; the peer's answer comes back as RelayAnswer.
class SComRelayLink final : public SComLink {
public:
    explicit SComRelayLink(TSComProtocol& p) : m_p(p) {}
    void startItem(bool repeat) override;
    void replyTimeout() override;
    bool takesLineBytes() const override { return false; }
    int direct(char cmd, std::uint8_t addr, std::uint16_t value) override;
    const QByteArray& text() const { return m_text; }

private:
    TSComProtocol& m_p;
    QByteArray m_text;
};

} // namespace ardulen
