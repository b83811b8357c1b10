/*
 * Finds frames with a three-state machine: state 0 waits for FE, state 1 needs a second FE, and
 * state 2 collects data bytes in low/high pairs and posts each value, numbered from 1, to the
 * receiver.
 */
#include "TarnoDecoder.h"

#include "core/Runtime.h"

namespace ardulen {

void TarnoDecoder::setReceiver(QObject* receiver, int valuesPerFrame) {
    m_receiver = receiver;
    m_valuesPerFrame = valuesPerFrame < 0 ? 0 : valuesPerFrame;
}

void TarnoDecoder::reset() {
    m_state = 0;
    m_count = 0;
    m_low = 0;
}

void TarnoDecoder::feed(std::uint8_t b) {
    switch (m_state) {
    case 0:
        if (b == 0xFE)
            m_state = 1;
        return;
    case 1:
        m_state = b == 0xFE ? 2 : 0;
        m_count = 0;
        return;
    default:
        break;
    }
    ++m_count;
    if (m_count % 2 == 1) {
        m_low = b;
    } else if (m_receiver) {
        // Example: the bytes 34 12 post the value 0x1234 with number 1.
        m_rt.post(m_receiver.data(), Message{MsgId::DecodedValue, b * 256 + m_low, m_count / 2});
    }
    // Without a receiver there is no frame length: the frame ends after its first pair.
    if (m_count >= 2 * (m_valuesPerFrame > 0 ? m_valuesPerFrame : 1))
        reset();
}

} // namespace ardulen
