#pragma once

#include "core/Message.h"

#include <QObject>
#include <QPointer>
#include <cstdint>

namespace ardulen {

class Runtime;

// Decodes value frames on the received byte stream: FE FE, then pairs low byte first. Each
// completed pair is posted as 0x8075 (value, number from 1) to the registered receiver.
class TarnoDecoder {
public:
    explicit TarnoDecoder(Runtime& rt) : m_rt(rt) {}

    // The window that takes the values, and how many values make one frame.
    void setReceiver(QObject* receiver, int valuesPerFrame);
    void feed(std::uint8_t b);
    void reset();

    int state() const { return m_state; }

private:
    Runtime& m_rt;
    QPointer<QObject> m_receiver;
    int m_valuesPerFrame = 0;
    int m_state = 0;
    int m_count = 0;
    std::uint8_t m_low = 0;
};

} // namespace ardulen
