/*
 * Two test doubles for the comm layer. FakeSerialLine is a SerialLine in SimRuntime virtual time:
 * each byte written is logged with its tick, echoed back when lineEcho is set, and handed to the
 * device callback 1 ms later. Replies reach the PC through deliver, which appends to the receive
 * buffer and then calls onReceive. FakePolledPort is a PolledPort that stores written frames,
 * calls onWrite, and answers Read with whatever is in pending. It returns 0 on success and a
 * nonzero code for the other outcomes.
 */
#pragma once

#include "comm/SerialLine.h"
#include "sim/runtime/SimRuntime.h"

#include <QByteArray>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace ardulen::test {

// A scripted serial line in virtual time: records what the PC writes, optionally echoes it
// (as half-duplex adapters do) and hands every byte to `device` 1 ms later.
class FakeSerialLine final : public SerialLine {
public:
    explicit FakeSerialLine(SimRuntime& rt) : m_rt(rt) {}

    // Every call counts toward opens and records the name and baud, even when it fails. Clearing
    // present makes open return false.
    bool open(const QString& name, std::uint32_t baud) override {
        ++opens;
        m_name = name;
        this->baud = baud;
        m_open = present;
        return m_open;
    }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    void setDtr(bool on) override { dtr = on; }
    void setRts(bool on) override { rts = on; }
    int bytesAvailable() const override { return static_cast<int>(m_rx.size()); }
    // Takes up to max bytes from the front, so a later read continues where this one stopped.
    QByteArray read(int max) override {
        QByteArray out = m_rx.left(max);
        m_rx.remove(0, out.size());
        return out;
    }
    // A closed line returns -1 and logs nothing. An echoed byte and the device's copy both arrive
    // 1 ms after the write.
    int write(const QByteArray& bytes) override {
        if (!m_open)
            return -1;
        for (char c : bytes) {
            const auto b = static_cast<std::uint8_t>(c);
            written.push_back({m_rt.now(), b});
            if (lineEcho)
                deliver(QByteArray(1, c), 1);
            if (device)
                m_rt.callAfter(1, [this, b] { device(b); });
        }
        return static_cast<int>(bytes.size());
    }
    void purge() override { m_rx.clear(); }
    QString portName() const override { return m_name; }
    QString errorText() const override { return present ? QString() : QStringLiteral("gone"); }

    // Bytes reach the PC `afterMs` from now.
    void deliver(const QByteArray& bytes, std::uint32_t afterMs) {
        // Bytes due after the line was closed are dropped. onReceive gets the total number of
        // bytes now buffered, not just the new ones.
        m_rt.callAfter(afterMs, [this, bytes] {
            if (!m_open)
                return;
            m_rx += bytes;
            if (onReceive)
                onReceive(static_cast<int>(m_rx.size()));
        });
    }

    struct Sent {
        Tick at;
        std::uint8_t byte;
    };
    QByteArray writtenBytes() const {
        QByteArray out;
        for (const Sent& s : written)
            out.append(static_cast<char>(s.byte));
        return out;
    }

    bool present = true;
    bool lineEcho = true;
    bool dtr = false;
    bool rts = false;
    int opens = 0;
    std::uint32_t baud = 0;
    std::vector<Sent> written;
    std::function<void(std::uint8_t)> device;

private:
    SimRuntime& m_rt;
    bool m_open = false;
    QString m_name;
    QByteArray m_rx;
};

// A Bluetooth adapter port: records frames written, returns scripted frames on Read.
class FakePolledPort final : public PolledPort {
public:
    // Returns 0 and connects when present is set. Otherwise it returns 100 and stays disconnected.
    std::uint16_t Open(const QString& name) override {
        m_name = name;
        connected = present;
        return connected ? 0 : 100;
    }
    bool Close() override {
        m_name.clear();
        connected = false;
        return true;
    }
    // pending is emptied even when not connected, but that case reports 111.
    std::uint16_t Purge() override {
        pending.clear();
        return connected ? 0 : 111;
    }
    std::uint16_t Write(const QByteArray& bytes) override {
        if (!connected)
            return 111;
        frames.push_back(bytes);
        if (onWrite)
            onWrite(bytes);
        return 0;
    }
    // Hands over all of pending at once and empties it. An empty result returns 107, so callers
    // can tell no data from no connection (111).
    std::uint16_t Read(QByteArray& bytes) override {
        if (!connected)
            return 111;
        bytes = pending;
        pending.clear();
        return bytes.isEmpty() ? 107 : 0;
    }
    std::uint16_t SetRTS(int) override { return 0; }
    bool Connected() const override { return connected; }
    QString PortName() const override { return m_name; }
    void setBaudRate(std::uint32_t) override {}

    bool present = true;
    bool connected = false;
    QByteArray pending;
    std::vector<QByteArray> frames;
    std::function<void(const QByteArray&)> onWrite;

private:
    QString m_name;
};

} // namespace ardulen::test
