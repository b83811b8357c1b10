/*
 * Holds what a device command uses and runs its exchanges to an end. open checks the options,
 * installs the chosen protocol into the host and opens it on the port. run then queues one
 * exchange and points its notifications at the ExchangeWatcher. It spins the Qt runtime until the
 * watcher reports an end, the exchange stays idle, or a time limit passes.
 */
#include "cli/CliContext.h"

#include "comm/BusProtocol.h"
#include "comm/XChgBytes.h"
#include "comm/ebus/EBusOpen.h"
#include "comm/serial/SComProtocol.h"
#include "comm/serial/SerialSettings.h"
#include "comm/serial/VozuZorProtocol.h"

#include <QFileInfo>
#include <cstdio>

namespace ardulen::cli {

namespace {
// Every stuck byte ends in a failure within a few seconds; this only guards against an
// exchange that ends without telling anyone.
constexpr std::uint32_t QuietEndMs = 300;
constexpr std::uint32_t PerItemLimitMs = 4000;
} // namespace

// Events without a Message go to QObject, and every message is consumed, including ids that are
// not counted.
bool ExchangeWatcher::event(QEvent* e) {
    const Message* m = messageOf(e);
    if (!m)
        return QObject::event(e);
    switch (m->id) {
    case MsgId::ItemAnswered:
        ++answered;
        break;
    case MsgId::ExchangeDone:
        done = true;
        break;
    case MsgId::ExchangeFailed:
        failed = true;
        break;
    case MsgId::OtherProtocol:
        otherProtocol = true;
        break;
    default:
        break;
    }
    return true;
}

// m_ebusDevice reads m_opt, which works because m_opt is declared first and is already moved in.
CliContext::CliContext(GlobalOptions options)
    : m_opt(std::move(options)), m_ebusDevice{0, m_opt.ebusMaster, m_opt.ebusSlave} {}

CliContext::~CliContext() {
    // Runs before any member is destroyed, so the protocol is released while the watcher, console
    // and runtime still exist.
    m_host.setProtocol(nullptr);
}

void CliContext::fail(const QString& text) {
    std::fprintf(stderr, "ardulen-cli: %s\n", text.simplified().toLocal8Bit().constData());
}

QString CliContext::checkDeviceOptions(const GlobalOptions& options) {
    // Only the serial protocols need a rate known to serialBaudIndex; for eBus any parsed rate
    // passes.
    if (options.protocol != CliProtocol::EBus && !serialBaudIndex(options.baud))
        return QStringLiteral("bad argument: baud rate %1 is not supported").arg(options.baud);
    return {};
}

bool CliContext::open(QString& error) {
    error = checkDeviceOptions(m_opt);
    if (!error.isEmpty())
        return false;
    const bool comName = m_opt.port.startsWith(QLatin1String("COM"), Qt::CaseInsensitive);
    // A network eBus adapter is named host:port, not by a file.
    const bool network =
        m_opt.protocol == CliProtocol::EBus && !m_opt.port.contains(QLatin1Char('/'));
    // COM names and network adapter names are not files, so only other ports must exist on disk.
    if (!comName && !network && !QFileInfo::exists(m_opt.port)) {
        error = QStringLiteral("port missing: %1").arg(m_opt.port);
        return false;
    }
    SComSettings record;
    record.Device = comName ? QString() : m_opt.port;
    // The digits after COM become the port number: "COM7" gives 7.
    if (comName)
        record.PortNumber = static_cast<std::uint8_t>(m_opt.port.mid(3).toUInt());
    record.BaudRate = m_opt.baud;
    // A Bluetooth adapter answers with whole frames and echoes nothing.
    record.Echo = m_opt.echo && !m_opt.bluetooth;
    record.Bluetooth = m_opt.bluetooth;

    const int printedBefore = m_ui.linesPrinted();
    bool opened = false;
    switch (m_opt.protocol) {
    case CliProtocol::Vira2: {
        auto p = std::make_unique<TSComProtocol>(m_host);
        TSComProtocol* raw = p.get();
        m_host.setProtocol(std::move(p));
        raw->Settings = record;
        opened = raw->OpenWithSettings(true, record);
        break;
    }
    case CliProtocol::VozuZor: {
        auto p = std::make_unique<TVozuZorProtocol>(m_host);
        TVozuZorProtocol* raw = p.get();
        m_host.setProtocol(std::move(p));
        raw->Settings = record;
        opened = raw->OpenWithSettings(true, record);
        break;
    }
    case CliProtocol::EBus:
        // Our adapter library, with this port as its port 1.
        opened = openEBusProtocol(m_host, m_opt.port, error);
        // With no printed lines, the reason openEBusProtocol put in `error` is kept. With printed
        // lines, the code below clears it, so false with an empty error means the reason is
        // already on the console.
        if (!opened && m_ui.linesPrinted() == printedBefore)
            return false;
        break;
    }
    if (!opened) {
        // The protocol has said why already when it printed something.
        error = m_ui.linesPrinted() > printedBefore
                    ? QString()
                    : QStringLiteral("port missing: %1").arg(m_opt.port);
        return false;
    }
    return true;
}

bool CliContext::run(TXChgBytes& x, QString& error) {
    TBusProtocol* p = m_host.CurrentProtocol();
    if (!p || !p->IsOpen()) {
        error = QStringLiteral("port not open");
        return false;
    }
    // Clearing keeps flags from an earlier exchange from ending this one at once.
    m_watcher.clear();
    x.NotifyWindow = &m_watcher;
    x.ScheduleIn(0);
    if (!p->Enqueue(&x)) {
        error = QStringLiteral("exchange refused by the protocol");
        return false;
    }
    Tick idleSince = 0;
    bool idle = false;
    auto ended = [&] {
        if (m_watcher.done || m_watcher.failed)
            return true;
        // An exchange may end silently; give posted messages time to arrive first.
        if (x.State != XchgState::Idle) {
            idle = false;
            return false;
        }
        if (!idle) {
            idle = true;
            idleSince = m_rt.now();
        }
        return tickElapsed(m_rt.now(), idleSince) >= QuietEndMs;
    };
    // Example: x.Count() of 3 gives 10,000 + 3 × 4,000 = 22,000 ms.
    const std::uint32_t limit = 10'000 + PerItemLimitMs * static_cast<std::uint32_t>(x.Count());
    const bool finished = m_rt.waitUntil(ended, limit);
    // A failure wins even when the wait finished in time.
    if (m_watcher.failed) {
        // The other-protocol note is posted right after the failure.
        DelayMs(m_rt, 20);
        error = m_watcher.otherProtocol
                    ? QStringLiteral("no answer: the device speaks the other serial protocol")
                    : QStringLiteral("no answer from the device");
        return false;
    }
    // Reached on a timeout, or on a quiet idle end without ExchangeDone; the exchange is cancelled
    // before returning.
    if (!finished || !m_watcher.done) {
        p->Cancel(&x);
        error = QStringLiteral("no answer from the device (exchange ended without result)");
        return false;
    }
    return true;
}

} // namespace ardulen::cli
