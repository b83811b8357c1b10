#pragma once

#include "FakeLines.h"
#include "comm/serial/VozuZorTelegram.h"

#include <array>
#include <functional>
#include <vector>

namespace ardulen::test {

// The device side of VozuZor for tests: collects a telegram by its length byte and answers
// after `replyMs`: reads with an answer telegram from its memory, writes with 0x81.
// `answer` replaces the reply to a telegram (an empty reply stays silent).
class MiniVozuZor {
public:
    explicit MiniVozuZor(FakeSerialLine& line) : m_line(line) {
        line.device = [this](std::uint8_t b) { receive(b); };
    }

    std::array<std::uint8_t, 0x10000> memory{};
    std::uint32_t replyMs = 2;
    std::vector<QByteArray> telegrams;
    std::function<QByteArray(const QByteArray& telegram)> answer;

    QByteArray regular(const QByteArray& t) {
        const auto cmd = static_cast<std::uint8_t>(t[1]);
        const int n = cmd & 0x0F;
        const auto area = static_cast<std::uint8_t>(t[2]);
        const int page = (area & 0xE0) == 0x80 ? (area & 0x0F) : 0;
        const int base = page * 256 + static_cast<std::uint8_t>(t[3]);
        if ((cmd & 0xF0) == 0x20) {
            QByteArray out(1, static_cast<char>(n + 1));
            for (int i = 0; i < n; ++i)
                out.append(static_cast<char>(memory[static_cast<std::size_t>(base + i)]));
            Checksum(out);
            return out;
        }
        for (int i = 0; i < n; ++i)
            memory[static_cast<std::size_t>(base + i)] = static_cast<std::uint8_t>(t[4 + i]);
        return QByteArray(1, '\x81');
    }

private:
    void receive(std::uint8_t b) {
        m_rx.append(static_cast<char>(b));
        const int need = static_cast<std::uint8_t>(m_rx[0]) + 1;
        if (m_rx.size() < need)
            return;
        const QByteArray t = m_rx.left(need);
        m_rx.clear();
        telegrams.push_back(t);
        const QByteArray reply = answer ? answer(t) : regular(t);
        if (!reply.isEmpty())
            m_line.deliver(reply, replyMs);
    }

    FakeSerialLine& m_line;
    QByteArray m_rx;
};

} // namespace ardulen::test
