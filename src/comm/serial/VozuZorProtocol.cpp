/*
 * Runs the VozuZor bus protocol on TBusProtocol. Each exchange's items are packed into telegrams
 * of consecutive addresses under one letter and sent through a SerialTransport, and answers are
 * parsed byte by byte to store values or to confirm writes. One action timer, chosen by m_action,
 * drives the repeats when no reply comes, the delayed confirmation of a write's acknowledgement,
 * the retry after a zero byte, and queue processing. The wire echo of the own telegram is stripped
 * before parsing. Over Bluetooth, telegrams carry an adapter header and answers are polled. Raw
 * exchanges send a given telegram and keep the answer.
 */
#include "comm/serial/VozuZorProtocol.h"

#include "comm/TraceLog.h"

namespace ardulen {

namespace {

std::span<const std::uint8_t> bytesOf(const QByteArray& a) {
    return {reinterpret_cast<const std::uint8_t*>(a.constData()),
            static_cast<std::size_t>(a.size())};
}

std::uint8_t at(const QByteArray& a, qsizetype i) {
    return static_cast<std::uint8_t>(a[i]);
}

bool isKnownLetter(char c) {
    // A letter counts as known when CComArea gives an area for address 0.
    return CComArea(c, 0).has_value();
}

} // namespace

TVozuZorProtocol::TVozuZorProtocol(ProtocolHost& host, std::unique_ptr<SerialLine> line,
                                   std::unique_ptr<PolledPort> bt)
    : TBusProtocol(QStringLiteral("CCom"), host),
      m_port(host, std::move(line), std::move(bt), pollTimer()) {
    Settings.Echo = true;
    m_port.onReceive = [this](int count) { onReceive(count); };
    // A lost line only fails the running exchange; with none running nothing happens.
    m_port.onLost = [this] {
        if (current())
            FailExchange();
    };
    m_port.onPoll = [this] { BtPoll(); };
}

TVozuZorProtocol::~TVozuZorProtocol() {
    TVozuZorProtocol::Close();
}

bool TVozuZorProtocol::OpenWithSettings(bool doOpen, const CComSettings& record) {
    // With doOpen false the call only reports the state and leaves Settings alone.
    if (!doOpen)
        return IsOpen();
    Settings = record;
    Echo = record.Echo;
    return m_port.open(record, services().ui);
}

bool TVozuZorProtocol::Open() {
    OpenWithSettings(true, Settings);
    return IsOpen();
}

bool TVozuZorProtocol::Close() {
    // The base class closes first, then the action timer is stopped, so no tick reaches a closed
    // port.
    TBusProtocol::Close();
    stopAction();
    m_port.close();
    return !IsOpen();
}

bool TVozuZorProtocol::IsOpen() const {
    return m_port.isOpen();
}

QString TVozuZorProtocol::PortName() const {
    return m_port.portName(Settings);
}

QString TVozuZorProtocol::StatusText() const {
    if (!IsOpen())
        return QStringLiteral("VozuZor offline");
    // Output is "VozuZor (Com1 2400Baud)" with a port number, or "VozuZor (Com /dev/ttyUSB0
    // 2400Baud)" with a device path.
    const QString port = Settings.Device.isEmpty() ? QString::number(Settings.PortNumber)
                                                   : QLatin1Char(' ') + Settings.Device;
    return QStringLiteral("VozuZor (Com") + port + QLatin1Char(' ') +
           QString::number(Settings.BaudRate) + QStringLiteral("Baud)");
}

QString TVozuZorProtocol::ScheduleText() const {
    if (!actionScheduled())
        return QStringLiteral("Timer nicht eingeplant !! (Action=") +
               QString::number(actionCode()) + QLatin1Char(')');
    return QStringLiteral("eingeplant: Action=") + QString::number(actionCode()) +
           QStringLiteral(" Char=") + QChar(QLatin1Char(static_cast<char>(actionChar())));
}

void TVozuZorProtocol::ShowSetup() {
    if (!SetupDialog)
        return;
    if (const auto chosen = SetupDialog(*this, Settings))
        Settings = *chosen;
}

void TVozuZorProtocol::Setup() {
    ShowSetup();
}

void TVozuZorProtocol::BeginExchange() {
    TBusProtocol::BeginExchange();
    if (!current())
        return;
    // LastIndex holds the last item already sent, and BuildAndSend packs from LastIndex+1, which
    // is the new Position.
    LastIndex = current()->Position;
    ++current()->Position;
    RepeatCount = 0;
    RxTrace.clear();
    BuildAndSend();
}

void TVozuZorProtocol::FinishExchange() {
    TBusProtocol::FinishExchange();
    ScheduleQueue();
}

void TVozuZorProtocol::FailExchange() {
    TBusProtocol::FailExchange();
    ScheduleQueue();
}

void TVozuZorProtocol::Cancel(TXChgBytes* x) {
    // Only the running exchange drops its description and a held acknowledgement.
    if (x && x == current()) {
        Description.clear();
        m_ackHeld = false;
    }
    TBusProtocol::Cancel(x);
}

void TVozuZorProtocol::ScheduleQueue() {
    // Logged only when the action changes to ProcessQueue.
    if (logging() && m_action != CComAction::ProcessQueue)
        LogText(QStringLiteral("TimeOutStart: act=") + QString::number(TBusProtocol::QueueAction));
    m_action = CComAction::ProcessQueue;
    TBusProtocol::ScheduleQueue();
}

void TVozuZorProtocol::schedule(CComAction action, std::uint8_t ch) {
    if (logging() && action != m_action)
        LogText(QStringLiteral("TimeOutStart: act=") + QString::number(static_cast<int>(action)));
    m_action = action;
    // Reply timeout 1000 ms, retry after refusal 330 ms, acknowledgement confirmation the quiet
    // time, any other action 5000 ms.
    const std::uint32_t ms = action == CComAction::ReplyTimeout   ? 1000u
                             : action == CComAction::AfterRefusal ? 330u
                             : action == CComAction::ConfirmAck   ? quietAfterCloseMs(Settings)
                                                                  : 5000u;
    startAction(static_cast<std::uint8_t>(action), ch, ms);
}

void TVozuZorProtocol::ActionTimerTick() {
    switch (m_action) {
    case CComAction::ReplyTimeout:
        // Each tick resends the same Telegram, and Send restarts the timeout, so up to MaxRepeats
        // resends happen before the exchange fails.
        if (current() && RepeatCount < MaxRepeats) {
            ++RepeatCount;
            Send(QStringLiteral("iSendRepeat=") + QString::number(RepeatCount));
            return;
        }
        stopAction();
        // FailReported keeps one exchange from being failed twice.
        if (current() && !current()->FailReported) {
            current()->FailReported = true;
            FailExchange();
        }
        return;
    case CComAction::ConfirmAck:
        stopAction();
        // No further byte came within the quiet time, so the held acknowledgement is taken as the
        // device's.
        if (m_ackHeld) {
            m_ackHeld = false;
            WriteAcknowledged();
        }
        return;
    case CComAction::AfterRefusal:
        if (current())
            Send(QStringLiteral("taoNachNAK"));
        else
            ScheduleQueue();
        return;
    case CComAction::ProcessQueue:
        ProcessQueue();
        return;
    case CComAction::None:
        return;
    }
}

TXChgBytes_CCom* TVozuZorProtocol::rawCurrent() const {
    return current() && current()->IsRaw ? dynamic_cast<TXChgBytes_CCom*>(current()) : nullptr;
}

void TVozuZorProtocol::logBytes(const QString& prefix, const QByteArray& bytes) const {
    Log(prefix, bytesOf(bytes));
}

void TVozuZorProtocol::BuildAndSend() {
    TXChgBytes* x = current();
    if (!x)
        return;
    if (x->IsRaw) {
        TXChgBytes_CCom* raw = rawCurrent();
        if (!raw || raw->RawTelegram.isEmpty()) {
            FailExchange();
            return;
        }
        Telegram = raw->RawTelegram;
        // A raw telegram with RawMode >= 0 waits for one value, otherwise for an acknowledgement.
        if (raw->RawMode >= 0) {
            m_expect = CComAnswer::Values;
            m_expectedValues = 1;
        } else {
            m_expect = CComAnswer::Acknowledge;
        }
        Send(QStringLiteral("start_XChg"));
        return;
    }
    Telegram.clear();
    Description.clear();
    m_expect = CComAnswer::None;
    m_expectedValues = 0;
    if (x->Position >= 0 && x->Position < x->Count()) {
        const int last = std::min(x->Last, x->Count() - 1);
        char letter = 0;
        int high = 0;
        std::uint16_t expected = 0;
        int packed = 0;
        // Packing stops at MaxItemsPerTelegram, MaxTelegramLength, a different letter, a gap in
        // addresses or a new high address byte.
        for (int i = LastIndex + 1; i <= last; ++i) {
            if (packed >= MaxItemsPerTelegram || Telegram.size() >= MaxTelegramLength)
                break;
            const TXChgByte* item = x->at(i);
            if (!Telegram.isEmpty()) {
                // After the first item, each one must continue the same letter at the next address
                // within the same high byte.
                if (item->Cmd != letter || item->Addr != expected || (item->Addr >> 8) != high)
                    break;
                Description += QLatin1Char('+');
                if (x->IsRead) {
                    ++m_expectedValues;
                } else {
                    Telegram.append(static_cast<char>(item->Value));
                    // Byte 0 tracks the length for writes: the 5-byte write header grows to 6 with
                    // one added value, so byte 0 becomes 6. Reads keep 4.
                    Telegram[0] = static_cast<char>(Telegram.size());
                    Description += QStringLiteral(":=") + QString::number(item->Value);
                }
                // Byte 1 rises by one per added item, so 0x21 becomes 0x23 for a read of three
                // addresses.
                Telegram[1] = static_cast<char>(at(Telegram, 1) + 1);
            } else if (isKnownLetter(item->Cmd)) {
                // The area byte comes from CComArea with the full address; the address's low byte
                // follows it.
                const auto area = static_cast<char>(*CComArea(item->Cmd, item->Addr));
                const auto low = static_cast<char>(item->Addr & 0xFF);
                if (x->IsRead) {
                    Telegram = QByteArray("\x04\x21", 2) + area + low;
                    m_expect = CComAnswer::Values;
                    m_expectedValues = 1;
                    Description = QStringLiteral("K3_rd of") + QString::number(item->Addr);
                } else {
                    Telegram =
                        QByteArray("\x05\x31", 2) + area + low + static_cast<char>(item->Value);
                    m_expect = CComAnswer::Acknowledge;
                    Description = QStringLiteral("K4_wr: ") + QString::number(item->Addr) +
                                  QStringLiteral(":=") + QString::number(item->Value);
                }
                letter = item->Cmd;
                high = item->Addr >> 8;
                // Items skipped before the telegram get no value; answers start here.
                x->Position = i;
            } else {
                // Items with an unknown letter before the first packed one are passed over and do
                // not count toward packed.
                continue;
            }
            ++packed;
            LastIndex = i;
            // The next item must have exactly this address to join the telegram.
            expected = static_cast<std::uint16_t>(item->Addr + 1);
        }
    }
    // Nothing could be packed, so the exchange fails rather than waiting for a reply.
    if (Telegram.isEmpty()) {
        FailExchange();
        return;
    }
    Checksum(Telegram);
    Send(QStringLiteral("start_XChg"));
}

void TVozuZorProtocol::Send(const QString& reason, bool keepBtErrors) {
    QByteArray out;
    if (m_port.bluetooth()) {
        if (!keepBtErrors)
            BtErrors = 0;
        // The adapter gets the 0xFF 0x10 header before the telegram.
        out = QByteArray("\xFF\x10", 2) + Telegram;
        m_port.adapter().Write(out);
    } else {
        out = Telegram;
        if (m_port.line().isOpen())
            m_port.line().write(out);
    }
    // The receive state is reset for the new answer. Telegram stays for echo matching and repeats.
    RxBuf.clear();
    m_answerBytes = 0;
    m_ackHeld = false;
    // Without TraceLog, only the byte count goes to the trace window.
    if (!TraceLog)
        rt().send(TraceWindow.data(),
                  Message{MsgId::ByteSent, static_cast<std::intptr_t>(Telegram.size()), 0});
    else
        logBytes(reason + QStringLiteral(": Tx="), out);
    // The adapter runs the line itself, so there is no echo of ours to wait for.
    EchoPending = Echo && !m_port.bluetooth();
    // Every send, repeats included, restarts the reply timeout.
    schedule(CComAction::ReplyTimeout, '0');
}

void TVozuZorProtocol::onReceive(int count) {
    // Reads at least what is available now, even if more arrived since the signal. On Bluetooth
    // the line's bytes are drained and dropped.
    const QByteArray in = m_port.line().read(std::max(count, m_port.line().bytesAvailable()));
    if (m_port.bluetooth())
        return;
    for (char c : in) {
        const auto b = static_cast<std::uint8_t>(c);
        RxBuf.append(c);
        RxTrace +=
            (b >= 32 && b <= 127) ? QString(QChar(QLatin1Char(c))) : QStringLiteral("<%1>").arg(b);
        if (Echo && EchoPending && !Telegram.isEmpty()) {
            // Once RxBuf holds the whole echo, it is cut out together with everything before it. A
            // byte that neither completes nor continues the echo is handed to Evaluate as an
            // answer byte.
            if (const qsizetype pos = RxBuf.indexOf(Telegram); pos >= 0) {
                logBytes(QStringLiteral("Rx=HW_"), RxBuf);
                RxBuf.remove(0, pos + Telegram.size()); // noise before the echo goes too
                EchoPending = false;
                continue;
            } else if (Telegram.startsWith(RxBuf)) {
                continue; // our echo is still coming in; the reply time-out runs from the send
            }
        }
        // m_answerBytes counts the non-echo bytes since the send; a write's acknowledgement is
        // trusted only as the first of them.
        ++m_answerBytes;
        Evaluate();
    }
}

void TVozuZorProtocol::Evaluate() {
    if (RxBuf.isEmpty())
        return;
    // Bytes with no exchange running are dropped and the queue is resumed.
    if (!current()) {
        if (logging())
            LogText(QStringLiteral("Rx=0_") + HexBytes(bytesOf(RxBuf)) +
                    QStringLiteral("- actService=nil !?") + QString::number(rt().now()));
        RxBuf.clear();
        ScheduleQueue();
        return;
    }
    TXChgBytes* x = current();
    TXChgBytes_CCom* raw = rawCurrent();
    const auto first = at(RxBuf, 0);

    // A held acknowledgement followed by another byte is dropped, and the timeout restarts.
    if (m_ackHeld) {
        // More bytes right after the acknowledgement: it was not the device's. The reply
        // time-out sends the telegram again.
        m_ackHeld = false;
        RxBuf.clear();
        schedule(CComAction::ReplyTimeout, '0');
        return;
    }
    // A lone acknowledgement of a non-raw write on the serial line is not taken at once. It is
    // held until the quiet time passes without another byte.
    if (RxBuf.size() == 1 && first == Acknowledge && m_expect == CComAnswer::Acknowledge && !raw &&
        !m_port.bluetooth()) {
        RxBuf.clear();
        // The device answers a write only after our echo, and with nothing before its 0x81.
        if ((Echo && EchoPending) || m_answerBytes != 1)
            return; // doubtful: the reply time-out sends the telegram again
        m_ackHeld = true;
        schedule(CComAction::ConfirmAck, 'A');
        return;
    }
    // Raw exchanges and Bluetooth take an acknowledgement at once.
    if (RxBuf.size() == 1 && first == Acknowledge && m_expect == CComAnswer::Acknowledge) {
        if (raw) {
            raw->RawAnswer = RxBuf;
        } else {
            // For a write, the stored values are the written bytes from index 4 on, after length,
            // command, area and low address. The telegram's last byte is excluded, and Position <=
            // LastIndex limits storing to the items this telegram carried.
            for (qsizetype k = 4; k < Telegram.size() - 1 && x->Position <= LastIndex; ++k)
                x->StoreValue(at(Telegram, k));
        }
        RepeatCount = 0;
        if (!EchoPending)
            logBytes(QStringLiteral("Rx=2_"), RxBuf);
        // Items remain, so the next telegram is packed at once, without going through the queue.
        if (!raw && current() == x && x->Position <= x->Last)
            BuildAndSend();
        else
            FinishExchange();
        return;
    }
    if (RxBuf.size() == 1 && first == Refused) {
        if (raw) {
            raw->RawAnswer = RxBuf;
            const std::uint8_t command = Telegram.size() > 1 ? at(Telegram, 1) : 0;
            const int nibble = command >> 4;
            // A refused raw telegram fails when its command byte is below 0x10 or has 5 or 6 in
            // its high nibble; any other command finishes.
            if (nibble == 5 || nibble == 6 || command < 0x10)
                FailExchange();
            else
                FinishExchange();
        } else if (RepeatCount >= MaxRepeats) {
            // Refused to the end: tell the window instead of leaving it waiting.
            stopAction();
            FailExchange();
        }
        return; // otherwise the reply time-out repeats the telegram
    }

    // Any other answer byte restarts the timeout, with the buffer length in the action character.
    schedule(CComAction::ReplyTimeout, static_cast<std::uint8_t>('0' + RxBuf.size()));
    // A zero first byte counts a repeat and resends after 330 ms, or fails after MaxRepeats.
    if (first == 0) {
        ++RepeatCount;
        if (RepeatCount < MaxRepeats)
            schedule(CComAction::AfterRefusal, 'W');
        else
            FailExchange();
        return;
    }
    // The first byte is n, and the answer is n+1 bytes with the check byte last. For n = 3 it is
    // [3, v1, v2, check], giving two values.
    const int n = first;
    if (RxBuf.size() < n + 1)
        return; // more to come
    const QByteArray answer = RxBuf.left(n + 1);
    // A damaged answer is not taken: the reply time-out repeats the telegram.
    const bool intact = CComCheck(answer.left(n)) == at(answer, n);
    if (raw) {
        // A raw exchange whose echo never came gets a complete answer: the telegram counts as one
        // of the other protocol, and the queue resumes.
        if (Echo && EchoPending) {
            // An answer without the echo of our telegram: the device speaks the other protocol.
            raw->RawAnswer = answer;
            logBytes(QStringLiteral("Rx=3_"), RxBuf);
            FailOtherProtocol();
            ScheduleQueue();
        } else if (!intact) {
            RxBuf.clear();
        } else {
            raw->RawAnswer = answer;
            logBytes(QStringLiteral("Rx=2_"), RxBuf);
            FinishExchange();
        }
        return;
    }
    // Without our echo, or not the answer this telegram asked for: the time-out repeats.
    if ((Echo && EchoPending) || !intact || m_expect != CComAnswer::Values ||
        n - 1 < m_expectedValues) {
        RxBuf.clear();
        return;
    }
    // Values are stored from byte 1 on, but only for the items this telegram carried.
    for (int k = 1; k <= n - 1 && x->Position <= LastIndex; ++k)
        x->StoreValue(at(answer, k));
    RepeatCount = 0;
    if (current() == x && x->Position <= x->Last) {
        logBytes(QStringLiteral("Rx=1_"), RxBuf);
        BuildAndSend();
    } else {
        logBytes(QStringLiteral("Rx=2_"), RxBuf);
        FinishExchange();
    }
}

void TVozuZorProtocol::WriteAcknowledged() {
    TXChgBytes* x = current();
    if (!x)
        return;
    // As in Evaluate, the written values stand for the device's acknowledgement.
    for (qsizetype k = 4; k < Telegram.size() - 1 && x->Position <= LastIndex; ++k)
        x->StoreValue(at(Telegram, k));
    RepeatCount = 0;
    // The trace shows the held acknowledgement byte that is now accepted.
    logBytes(QStringLiteral("Rx=2_"), QByteArray(1, static_cast<char>(Acknowledge)));
    if (current() == x && x->Position <= x->Last)
        BuildAndSend();
    else
        FinishExchange();
}

void TVozuZorProtocol::BtPoll() {
    QByteArray in;
    // New bytes are appended, then everything before the first 0xFF is dropped; with no 0xFF at
    // all the buffer is cleared.
    if (m_port.adapter().Read(in) == 0 && !in.isEmpty()) {
        RxBuf += in;
        const qsizetype start = RxBuf.indexOf('\xFF'); // the adapter's header starts with 0xFF
        if (start < 0)
            RxBuf.clear();
        else
            RxBuf.remove(0, start);
    }
    // Nothing is parsed until the 4-byte adapter header is complete.
    if (RxBuf.size() < 4)
        return;
    const int n = at(RxBuf, 2);
    // With payload beyond the header, the header and any passed-on echo are dropped, the rest is
    // evaluated, and the buffer is cleared afterwards in every case.
    if (RxBuf.size() > 4 && RxBuf.size() > n + 2) {
        RxBuf.remove(0, 4);
        if (Echo && RxBuf.startsWith(Telegram) && RxBuf.size() > Telegram.size())
            RxBuf.remove(0, Telegram.size()); // an adapter that passes the line echo on
        Evaluate();
        RxBuf.clear();
    } else if (RxBuf.size() == 4 && n + 3 == 4) {
        logBytes(QStringLiteral("BT-Message "), RxBuf);
        ++BtErrors;
        if (BtErrors > 4) {
            RxBuf.clear();
            FailExchange();
        } else if (current()) {
            Send(QString(), true);
        } else {
            RxBuf.clear();
        }
    }
}

std::int32_t OpenVozuZorProt(ProtocolHost& host) {
    // A current protocol of another kind or class is removed before a VozuZor one is reused or
    // made.
    if (TBusProtocol* p = host.CurrentProtocol();
        p && (p->kind() != ProtocolKind::CCom || !dynamic_cast<TVozuZorProtocol*>(p)))
        host.setProtocol(nullptr);
    auto* v = dynamic_cast<TVozuZorProtocol*>(host.CurrentProtocol());
    if (!v) {
        auto made = std::make_unique<TVozuZorProtocol>(host);
        v = made.get();
        host.setProtocol(std::move(made));
    }
    // The open always uses COM1 and clears any device path, whatever the settings held.
    v->Settings.PortNumber = 1;
    v->Settings.Device.clear();
    v->Open();
    // Returns -1 when the port is open and 0 when it is not.
    return v->IsOpen() ? -1 : 0;
}

} // namespace ardulen
