/*
 * Implements a test protocol that serves exchange reads from a simulated device memory, one byte
 * per timer step in virtual time. It also defines the test firmware's symbol layout and writes its
 * symbol file. Each BeginExchange records a pass, then either fails at once when failNext is set
 * or schedules step. step reads one byte and reschedules itself until it passes the exchange's
 * last position, then finishes and lets the queue go on. A generation counter makes steps
 * scheduled for a cancelled or replaced exchange return without effect.
 */
#include "DeviceFixture.h"

#include "comm/ProtocolHost.h"
#include "symbols/SycFile.h"

#include <QDir>
#include <QFile>

namespace ardulen::test {

SimMemoryProtocol::SimMemoryProtocol(ProtocolHost& host, SimRuntime& rt, sim::DeviceMemory& memory,
                                     std::uint32_t byteMs)
    : TBusProtocol(QStringLiteral("Sim"), host), m_rt(rt), m_memory(memory), m_byteMs(byteMs) {}

void SimMemoryProtocol::BeginExchange() {
    TBusProtocol::BeginExchange();
    // Every start records a pass, failed or not, so tests can measure the gaps between passes.
    passes.push_back({current(), m_rt.now()});
    // The counter rises with each exchange, so steps scheduled for an earlier exchange see another
    // generation and stop.
    const std::uint64_t generation = ++m_generation;
    if (failNext > 0) {
        --failNext;
        passes.back().failed = true;
        passes.back().ended = m_rt.now();
        // Fails the exchange without reading a byte and moves the queue on, with ended equal to
        // begun.
        FailExchange();
        ScheduleQueue();
        return;
    }
    m_rt.callAfter(m_byteMs, [this, generation] { step(generation); });
}

void SimMemoryProtocol::Cancel(TXChgBytes* x) {
    if (x && x == current())
        ++m_generation; // the byte in flight is dropped
    TBusProtocol::Cancel(x);
}

void SimMemoryProtocol::step(std::uint64_t generation) {
    TXChgBytes* x = current();
    // A stale generation or a missing current exchange means the pass was cancelled; nothing is
    // done, so that pass keeps ended at zero.
    if (generation != m_generation || !x)
        return;
    // Reading starts at First if Position lies before it.
    if (x->Position < x->First)
        x->Position = x->First;
    // The memory space is chosen from the item's command. The position test is repeated after
    // StoreValue, which must move Position on for the pass to end; while it stays within Last,
    // another byte follows after m_byteMs.
    if (const TXChgByte* item = x->at(x->Position); item && x->Position <= x->Last) {
        x->StoreValue(m_memory.read(sim::DeviceMemory::spaceOf(item->Cmd), item->Addr));
        if (x->Position <= x->Last) {
            m_rt.callAfter(m_byteMs, [this, generation] { step(generation); });
            return;
        }
    }
    // Also reached when the position has no item, which ends the pass.
    passes.back().ended = m_rt.now();
    FinishExchange();
    ScheduleQueue();
}

const std::map<QString, int>& TestFirmware::bytes() {
    // Six byte variables at consecutive RAM addresses 0x40 to 0x45.
    static const std::map<QString, int> m = {{"Z_Ion_dmueA", 0x40}, {"T_CNT_0007", 0x41},
                                             {"T_CNT_0009", 0x42},  {"S5Step", 0x43},
                                             {"F_Code", 0x44},      {"S5StepVorFC", 0x45}};
    return m;
}

const std::map<QString, int>& TestFirmware::bits() {
    // Sixteen bits numbered 0 to 15, which fill the two bytes at RAM 32 and 33.
    static const std::map<QString, int> m = {
        {"SK1", 0},    {"eFE", 1},        {"tFE", 2},   {"Th", 3},    {"eDeltaP", 4}, {"Z_FL", 5},
        {"eKL", 6},    {"ePP", 7},        {"eLV", 8},   {"Zuend", 9}, {"V1ZG", 10},   {"aABK", 11},
        {"mk_ZG", 12}, {"mS_Relais", 13}, {"maLV", 14}, {"aPPA", 15}};
    return m;
}

void TestFirmware::setBit(sim::DeviceMemory& m, const QString& name, bool on) {
    const int bit = bits().at(name);
    // Bit n lives in RAM byte 32 + n / 8 at position n % 8; for example, bit 13 is bit 5 of byte
    // 33.
    std::uint8_t& cell = m.ram[static_cast<std::size_t>(32 + bit / 8)];
    const auto mask = static_cast<std::uint8_t>(1u << (bit % 8));
    cell = static_cast<std::uint8_t>(on ? (cell | mask) : (cell & ~mask));
}

void TestFirmware::setByte(sim::DeviceMemory& m, const QString& name, std::uint8_t value) {
    m.ram[static_cast<std::size_t>(bytes().at(name))] = value;
}

bool writeTestSymbolFile(const QString& dir, const QString& base) {
    // The base must have exactly seven characters, because the identity words below use all of
    // them.
    if (base.size() != 7)
        return false;
    auto word = [](QChar hi, QChar lo) {
        // Packs two characters into one 16-bit word, the first in the high byte.
        return static_cast<std::uint16_t>((hi.unicode() << 8) | lo.unicode());
    };
    SymbolTables t;
    for (const auto& [name, addr] : TestFirmware::bytes())
        t.Ram.Add(name, static_cast<std::uint16_t>(addr));
    for (const auto& [name, bit] : TestFirmware::bits())
        t.Bit.Add(name, static_cast<std::uint16_t>(bit));
    t.Const.Add(QStringLiteral("EEA_VARIANTE"), TestFirmware::VariantAddress);
    // Identity "0001AA240A" for base "0001240".
    t.Const.Add(QStringLiteral("FW_1FIRMW_H"), word(base[0], base[1]));
    t.Const.Add(QStringLiteral("FW_2FIRMW_L"), word(base[2], base[3]));
    // The release word is always two 'A's; the seventh base character is paired with 'A' in the
    // last word.
    t.Const.Add(QStringLiteral("FW_3RELEASE"), word('A', 'A'));
    t.Const.Add(QStringLiteral("FW_4APPL_H"), word(base[4], base[5]));
    t.Const.Add(QStringLiteral("FW_5APPL_L"), word(base[6], 'A'));
    QFile f(QDir(dir).filePath(base + QStringLiteral(".syc")));
    // Fails when the file can't be opened or nothing was written.
    return f.open(QIODevice::WriteOnly) && f.write(writeSycBytes(t)) > 0;
}

} // namespace ardulen::test
