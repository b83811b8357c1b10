#pragma once

#include "cli/CliArgs.h"
#include "comm/EBusAddress.h"
#include "comm/ProtocolHost.h"
#include "core/ConsoleUserInterface.h"
#include "core/QtRuntime.h"
#include "core/Services.h"

#include <QObject>
#include <QString>
#include <memory>

namespace ardulen {
class TXChgBytes;
}

namespace ardulen::cli {

// Different: the command ran to its end and found a difference (a checksum, a read-back, two
// files).
enum class ExitCode { Ok = 0, Failed = 1, BadArgument = 2, Different = 3 };

// Messages about the exchange the command line waits for.
class ExchangeWatcher : public QObject {
public:
    int answered = 0;
    bool done = false;
    bool failed = false;
    bool otherProtocol = false;
    void clear() {
        answered = 0;
        done = failed = otherProtocol = false;
    }

protected:
    bool event(QEvent* e) override;
};

// What every command that talks to a device needs: the Qt runtime, a console user, the
// protocol host with the chosen protocol open on the chosen port, and a way to run one exchange
// to its end.
class CliContext {
public:
    explicit CliContext(GlobalOptions options);
    ~CliContext();
    CliContext(const CliContext&) = delete;
    CliContext& operator=(const CliContext&) = delete;

    const GlobalOptions& options() const { return m_opt; }
    Services& services() { return m_services; }
    ProtocolHost& host() { return m_host; }
    ConsoleUserInterface& ui() { return m_ui; }
    // The window the exchanges of the command line belong to.
    QObject* owner() { return &m_watcher; }
    // The device record items carry to name their eBus device; none for the serial protocols.
    const EBusAddress* itemAddress() const {
        return m_opt.protocol == CliProtocol::EBus ? &m_ebusDevice : nullptr;
    }

    // Options a device command cannot work with (checked before anything opens); empty if fine.
    static QString checkDeviceOptions(const GlobalOptions& options);
    // Opens the protocol on the port; false with a one-line reason.
    bool open(QString& error);
    // Queues `x` (notify window set here) and waits until it has ended; false with a reason.
    bool run(TXChgBytes& x, QString& error);

    // Prints "ardulen-cli: text" on stderr.
    static void fail(const QString& text);

private:
    GlobalOptions m_opt;
    EBusAddress m_ebusDevice;
    QtRuntime m_rt;
    ConsoleUserInterface m_ui{"ardulen-cli"};
    Services m_services{m_rt, m_ui};
    ProtocolHost m_host{m_services};
    ExchangeWatcher m_watcher;
};

} // namespace ardulen::cli
