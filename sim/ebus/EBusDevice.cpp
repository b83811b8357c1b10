/*
 * Plays one eBus participant on an EBusBus. It hears every byte, parses a telegram after each SYN,
 * and answers identification (0x07 0x04), memory read (0x50 0x00) and value (0x09 0x02) requests
 * sent to its slave address. It takes memory writes (0x50 0x01) sent to its master address and can
 * then queue an acknowledgement telegram, which it sends after a later SYN by arbitrating with its
 * master address. A single state machine orders all of this: every send enters Echo, so the
 * device's own bytes heard back are swallowed. Public counters such as nakCommands and
 * corruptAnswers each spend one count per faulty reply.
 */
#include "EBusDevice.h"

#include <array>

namespace ardulen::sim {

namespace {

// Inside a telegram, Esc followed by 0x00 stands for Esc and Esc followed by 0x01 stands for Syn,
// so a bare Syn only ever marks the bus cycle.
constexpr std::uint8_t Syn = 0xAA;
constexpr std::uint8_t Esc = 0xA9;

// crc' = T[crc] ^ byte, T the MSB-first table of x^8+x^7+x^4+x^3+x+1.
const std::array<std::uint8_t, 256>& crcTable() {
    // Built once on first use. Entry i is register value i shifted through eight steps, so the CRC
    // advances a whole byte per lookup.
    static const std::array<std::uint8_t, 256> table = [] {
        std::array<std::uint8_t, 256> t{};
        for (int i = 0; i < 256; ++i) {
            std::uint8_t v = static_cast<std::uint8_t>(i);
            for (int bit = 0; bit < 8; ++bit)
                v = static_cast<std::uint8_t>((v & 0x80) ? (v << 1) ^ 0x9B : v << 1);
            t[static_cast<std::size_t>(i)] = v;
        }
        return t;
    }();
    return table;
}

bool isMasterNibble(int n) {
    return n == 0 || n == 1 || n == 3 || n == 7 || n == 0xF;
}
bool isMaster(std::uint8_t a) {
    return isMasterNibble(a & 0x0F) && isMasterNibble(a >> 4);
}

// The payload check of the memory service: shift-in with the constant 0x5C.
std::uint8_t payloadCheck(const std::vector<std::uint8_t>& data, std::size_t from) {
    // Each data bit is shifted in at the bottom, and whenever a 1 falls out of the top the
    // register is XORed with 0x5C. The range starts at `from`, so data[0], the check itself, is
    // excluded.
    std::uint8_t reg = 0;
    for (std::size_t i = from; i < data.size(); ++i)
        for (int bit = 7; bit >= 0; --bit) {
            const bool out = reg & 0x80;
            reg = static_cast<std::uint8_t>((reg << 1) | ((data[i] >> bit) & 1));
            if (out)
                reg ^= 0x5C;
        }
    return reg;
}

// Maps the kind numbers of the memory service to memory spaces. Any other kind gives None, which
// memoryRead refuses.
DeviceMemory::Space spaceOfKind(int kind) {
    switch (kind) {
    case 1:
        return DeviceMemory::Space::Ram;
    case 2:
        return DeviceMemory::Space::Eeprom;
    case 3:
        return DeviceMemory::Space::Xram;
    case 4:
        return DeviceMemory::Space::Sfr;
    case 5:
        return DeviceMemory::Space::Code;
    default:
        return DeviceMemory::Space::None;
    }
}

} // namespace

// Runs over escaped wire bytes, so a logical 0xAA counts as 0xA9 0x01.
std::uint8_t simEBusCrc(const std::vector<std::uint8_t>& wire) {
    std::uint8_t crc = 0;
    for (std::uint8_t b : wire)
        crc = crcTable()[crc] ^ b;
    return crc;
}

// Example: {0x10, 0xAA, 0xA9} becomes {0x10, 0xA9, 0x01, 0xA9, 0x00}.
std::vector<std::uint8_t> simEBusEscape(const std::vector<std::uint8_t>& logical) {
    std::vector<std::uint8_t> out;
    for (std::uint8_t b : logical) {
        if (b == Esc || b == Syn) {
            out.push_back(Esc);
            out.push_back(b == Esc ? 0x00 : 0x01);
        } else {
            out.push_back(b);
        }
    }
    return out;
}

EBusDevice::EBusDevice(EBusBus& bus, DeviceMemory& memory, std::uint8_t master)
    : m_bus(bus), m_mem(memory), m_master(master) {
    // The listener captures `this`; the destructor detaches it before the object goes away.
    m_id = m_bus.attach([this](std::uint8_t b) { onByte(b); });
}

EBusDevice::~EBusDevice() {
    *m_alive = false;
    m_bus.detach(m_id);
}

void EBusDevice::send(const std::vector<std::uint8_t>& wire, State after) {
    m_bus.write(m_id, wire);
    // One echo is expected per wire byte, and `after` takes effect only once all of them have been
    // heard. An empty wire switches at once.
    m_echoLeft = static_cast<int>(wire.size());
    m_afterEcho = after;
    m_state = m_echoLeft > 0 ? State::Echo : after;
}

void EBusDevice::onByte(std::uint8_t b) {
    // While echoes are pending, every byte counts as one, even a SYN.
    if (m_state == State::Echo) {
        if (--m_echoLeft <= 0)
            m_state = m_afterEcho;
        return;
    }
    if (b == Syn) {
        onSyn();
        return;
    }
    switch (m_state) {
    case State::Idle:
    case State::Echo:
        return;
    case State::Command:
        commandByte(b);
        return;
    case State::MasterAck:
        // The first NAK (0xFF) of our answer resends it without the ACK byte. The answer is built
        // again, so a remaining corruptAnswers count is spent again.
        if (b == 0xFF && !m_answerRepeated) {
            m_answerRepeated = true;
            send(answerWire(), State::MasterAck);
            return;
        }
        m_state = State::Idle; // ACK (or a second NAK): the master ends with SYN
        return;
    case State::Arbitrate: {
        // The heard byte is the AND of every master that started at this SYN. Only our own address
        // unchanged means we won; otherwise it is the first byte of another master's telegram and
        // is parsed as such.
        if (b != m_master) { // lost: this is someone else's telegram
            m_state = State::Command;
            m_cmd.clear();
            m_cmdWire.clear();
            m_cmdEsc = false;
            commandByte(b);
            return;
        }
        // The CRC must cover the full telegram, address included, but the address byte itself is
        // not resent.
        std::vector<std::uint8_t> wire = simEBusEscape(m_outbox.front().logical);
        const auto crc = simEBusEscape({simEBusCrc(wire)});
        wire.insert(wire.end(), crc.begin(), crc.end());
        wire.erase(wire.begin()); // the address is on the bus already
        send(wire, State::OwnAck);
        return;
    }
    case State::OwnAck: {
        Outgoing& out = m_outbox.front();
        // The target acknowledged: the telegram leaves the outbox and SYN closes the cycle. m_lock
        // then skips the next two SYNs before arbitrating again.
        if (b == 0x00) {
            m_outbox.pop_front();
            ++m_stats.acksSent;
            m_lock = 2;
            send({Syn}, State::Idle);
            return;
        }
        // After a first NAK, the whole telegram, address included, goes out again directly,
        // without new arbitration.
        if (b == 0xFF && out.tries == 0) {
            ++out.tries; // repeat the whole telegram once
            std::vector<std::uint8_t> wire = simEBusEscape(out.logical);
            const auto crc = simEBusEscape({simEBusCrc(wire)});
            wire.insert(wire.end(), crc.begin(), crc.end());
            send(wire, State::OwnAck);
            return;
        }
        // Any other reply, or a NAK after the repeat, counts a try. The telegram is dropped after
        // three tries, and the next SYN is skipped.
        if (++out.tries >= 3)
            m_outbox.pop_front();
        m_lock = 1;
        send({Syn}, State::Idle);
        return;
    }
    }
}

void EBusDevice::onSyn() {
    // A SYN while waiting for the target's ACK means no reply came, which also counts as a try.
    if (m_state == State::OwnAck && !m_outbox.empty() && ++m_outbox.front().tries >= 3)
        m_outbox.pop_front(); // nobody acknowledges: give up after three tries
    m_state = State::Command;
    m_cmd.clear();
    m_cmdWire.clear();
    m_cmdEsc = false;
    m_cmdNaked = false;
    if (m_lock > 0) {
        --m_lock;
        return;
    }
    if (!m_outbox.empty()) {
        // Arbitration starts by sending our master address right after the SYN; the next heard
        // byte decides the outcome.
        m_bus.write(m_id, m_master);
        m_state = State::Arbitrate;
    }
}

void EBusDevice::commandByte(std::uint8_t b) {
    m_cmdWire.push_back(b);
    // After Esc, only 0x00 or 0x01 is valid; anything else aborts until the next SYN.
    if (m_cmdEsc) {
        m_cmdEsc = false;
        if (b > 0x01) {
            m_state = State::Idle; // broken escape: wait for the next SYN
            return;
        }
        m_cmd.push_back(b == 0x00 ? Esc : Syn);
    } else if (b == Esc) {
        m_cmdEsc = true;
        return;
    } else {
        m_cmd.push_back(b);
    }
    // QQ, the sender, must be a master address.
    if (m_cmd.size() == 1 && !isMaster(m_cmd[0])) {
        m_state = State::Idle;
        return;
    }
    // Only telegrams to our slave address, our master address or broadcast 0xFE are parsed
    // further.
    if (m_cmd.size() == 2 && m_cmd[1] != slaveAddress() && m_cmd[1] != m_master &&
        m_cmd[1] != 0xFE) {
        m_state = State::Idle; // not for us
        return;
    }
    // QQ ZZ PB SB NN, then NN data bytes, then the CRC makes 6 + NN logical bytes. For example, NN
    // = 3 completes at 9 bytes.
    if (m_cmd.size() >= 5 && m_cmd.size() == 6u + m_cmd[4])
        commandComplete();
}

void EBusDevice::commandComplete() {
    const std::uint8_t crc = m_cmd.back();
    // The CRC byte itself may be escaped on the wire; the body it is checked against excludes
    // those one or two bytes.
    const std::size_t crcWire = (crc == Esc || crc == Syn) ? 2 : 1;
    const std::vector<std::uint8_t> body(m_cmdWire.begin(), m_cmdWire.end() - crcWire);
    const bool crcOk = simEBusCrc(body) == crc;
    const std::uint8_t qq = m_cmd[0];
    const std::uint8_t zz = m_cmd[1];
    const std::uint8_t pb = m_cmd[2];
    const std::uint8_t sb = m_cmd[3];
    const std::vector<std::uint8_t> data(m_cmd.begin() + 5, m_cmd.end() - 1);
    m_cmd.clear();
    m_cmdWire.clear();

    // Checked after the CRC has been read, and no ACK is sent.
    if (zz == 0xFE) {
        m_state = State::Idle; // broadcasts carry nothing for this device
        return;
    }
    // nakCommands makes the device refuse a good telegram once; m_cmdNaked, reset only at SYN,
    // lets the repeated telegram through. The counter falls only for telegrams whose CRC was good.
    const bool refuse = !crcOk || (nakCommands > 0 && !m_cmdNaked);
    if (refuse) {
        if (crcOk)
            --nakCommands;
        const bool again = !m_cmdNaked;
        m_cmdNaked = true;
        // After a first NAK the device stays in Command for the repeat; after a second one it
        // waits for SYN.
        send({0xFF}, again ? State::Command : State::Idle); // the master repeats once
        return;
    }
    if (zz == slaveAddress()) {
        const std::vector<std::uint8_t> answer = answerFor(pb, sb, data);
        // An unknown service gets no ACK either, so the master hears nothing.
        if (answer.empty()) {
            m_state = State::Idle; // unknown service: no answer
            return;
        }
        m_answer = answer;
        m_answerRepeated = false;
        std::vector<std::uint8_t> wire = answerWire();
        // The ACK and the answer go out in one send, so their echoes are counted together.
        wire.insert(wire.begin(), 0x00); // ACK, then the answer
        send(wire, State::MasterAck);
        return;
    }
    // To our master address.
    send({0x00}, State::Idle);
    // Only the write service acts here; other services sent to the master address are just
    // acknowledged. The write is applied even when acknowledgeWrites is off. When it is on, an
    // acknowledgement to sender qq is queued writeAckDelayMs later and goes out after a later SYN.
    if (pb == 0x50 && sb == 0x01) {
        ++m_stats.writes;
        const bool accepted = memoryWrite(data);
        if (!acknowledgeWrites)
            return;
        std::weak_ptr<bool> alive = m_alive;
        m_bus.runtime().callAfter(writeAckDelayMs, [this, alive, qq, accepted] {
            if (alive.lock())
                queueAck(qq, accepted);
        });
    }
}

std::vector<std::uint8_t> EBusDevice::answerWire() {
    // The answer telegram is NN followed by the data, with its CRC taken over the escaped bytes.
    // corruptAnswers flips that CRC with 0x55 for one answer per count.
    std::vector<std::uint8_t> logical{static_cast<std::uint8_t>(m_answer.size())};
    logical.insert(logical.end(), m_answer.begin(), m_answer.end());
    std::vector<std::uint8_t> wire = simEBusEscape(logical);
    std::uint8_t crc = simEBusCrc(wire);
    if (corruptAnswers > 0) {
        --corruptAnswers;
        crc ^= 0x55;
    }
    const auto crcWire = simEBusEscape({crc});
    wire.insert(wire.end(), crcWire.begin(), crcWire.end());
    return wire;
}

std::vector<std::uint8_t> EBusDevice::answerFor(std::uint8_t pb, std::uint8_t sb,
                                                const std::vector<std::uint8_t>& data) {
    if (pb == 0x07 && sb == 0x04) {
        ++m_stats.identifications;
        return identification;
    }
    if (pb == 0x50 && sb == 0x00)
        return memoryRead(data);
    if (pb == 0x09 && sb == 0x02)
        return valueAnswer(data);
    return {};
}

std::vector<std::uint8_t> EBusDevice::valueAnswer(const std::vector<std::uint8_t>& data) {
    // The request must be three bytes: a little-endian value number, then a 2. An unknown number
    // answers 0xFFFF. Example: {0x03, 0x00, 0x02} on the boiler answers {0xE2, 0xFF}.
    if (silentValues || data.size() != 3 || data[2] != 2)
        return {};
    ++m_stats.valueRequests;
    const auto number = static_cast<std::uint16_t>(data[0] | data[1] << 8);
    const auto found = values.find(number);
    const std::uint16_t v = found == values.end() ? 0xFFFF : found->second;
    std::vector<std::uint8_t> answer{static_cast<std::uint8_t>(v),
                                     static_cast<std::uint8_t>(v >> 8)};
    if (wrongLengthValues > 0) {
        --wrongLengthValues;
        answer.push_back(0x00);
    }
    return answer;
}

std::vector<std::uint8_t> EBusDevice::memoryRead(const std::vector<std::uint8_t>& data) {
    ++m_stats.reads;
    // The payload is a check byte followed by pairs. A (0x06, P) pair sets page P. Any other pair
    // has the kind in its low nibble and count-1 in its high nibble, followed by the low address
    // byte. For example, (0x32, 0x10) reads 4 EEPROM bytes from (page << 8) | 0x10. The first
    // answer byte is 0x00 with data, 0x01 from busyAnswers, or 0x02 for a refused request.
    if (data.size() < 3 || payloadCheck(data, 1) != data[0]) {
        ++m_stats.badChecks;
        return {0x02};
    }
    std::vector<std::uint8_t> values;
    int page = 0;
    for (std::size_t i = 1; i < data.size();) {
        if (i + 1 >= data.size())
            return {0x02};
        if (data[i] == 0x06) {
            page = data[i + 1];
            i += 2;
            continue;
        }
        const DeviceMemory::Space space = spaceOfKind(data[i] & 0x0F);
        const int count = (data[i] >> 4) + 1;
        const int addr = (page << 8) | data[i + 1];
        // A read totalling more than 15 bytes is refused as a whole.
        if (space == DeviceMemory::Space::None || values.size() + count > 15)
            return {0x02};
        for (int k = 0; k < count; ++k)
            values.push_back(m_mem.read(space, static_cast<std::uint16_t>(addr + k)));
        i += 2;
    }
    if (busyAnswers > 0) {
        --busyAnswers;
        // The busy answer has the same length as a good one, filled with zeros.
        std::vector<std::uint8_t> busy(values.size() + 1, 0);
        busy[0] = 0x01;
        return busy;
    }
    values.insert(values.begin(), 0x00);
    // shortReads drops the last data byte from one answer per count.
    if (shortReads > 0) {
        --shortReads;
        values.pop_back();
    }
    return values;
}

bool EBusDevice::memoryWrite(const std::vector<std::uint8_t>& data) {
    // Same layout as a read, except that the page marker is 0x05 and each pair is followed by its
    // count data bytes. A malformed later pair returns false after the earlier pairs have already
    // been written.
    if (data.size() < 4 || payloadCheck(data, 1) != data[0]) {
        ++m_stats.badChecks;
        return false;
    }
    int page = 0;
    for (std::size_t i = 1; i < data.size();) {
        if (i + 1 >= data.size())
            return false;
        if (data[i] == 0x05) {
            page = data[i + 1];
            i += 2;
            continue;
        }
        const int kind = data[i] & 0x0F;
        const std::size_t count = static_cast<std::size_t>((data[i] >> 4) + 1);
        const int addr = (page << 8) | data[i + 1];
        i += 2;
        if (i + count > data.size())
            return false;
        // Kind 6 is a protected area this device does not have: accepted, nothing stored.
        const DeviceMemory::Space space = kind == 5 ? DeviceMemory::Space::None : spaceOfKind(kind);
        for (std::size_t k = 0; k < count; ++k)
            m_mem.write(space, static_cast<std::uint16_t>(addr + static_cast<int>(k)), data[i + k]);
        i += count;
    }
    return true;
}

void EBusDevice::queueAck(std::uint8_t writer, bool accepted) {
    Outgoing out;
    out.target = writer;
    // Sent from our master address to the writer with service 0x50 0x02 and one data byte: 0 if
    // the write was accepted, 1 if not.
    out.logical = {m_master, writer, 0x50, 0x02, 0x01, static_cast<std::uint8_t>(accepted ? 0 : 1)};
    m_outbox.push_back(std::move(out));
}

} // namespace ardulen::sim
