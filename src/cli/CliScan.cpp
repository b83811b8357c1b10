/*
 * Runs the shared bus scan from the command line. CliScanShell stands in for the window side of
 * the scan: it supplies the protocol name and message texts, and it ignores the tree and progress
 * calls. It records the identified table entry and any switch to the other serial protocol.
 * RunCliScan wires the exchange builders into BusScan, starts it, waits, then reads those recorded
 * values back.
 */
#include "cli/CliScan.h"

#include "cli/CliContext.h"
#include "cli/IdentityOutput.h"
#include "comm/BusProtocol.h"
#include "identify/BusScan.h"
#include "identify/VariantAddress.h"

#include <QDir>

namespace ardulen::cli {

namespace {

// The identification of the scan takes a few exchanges; each one ends in a failure by itself
// within seconds when nothing answers.
constexpr std::uint32_t ScanLimitMs = 30000;

class CliScanShell : public ScanShell {
public:
    explicit CliScanShell(const GlobalOptions& o) : m_options(o) {}
    QString protocolText() const override {
        switch (m_options.protocol) {
        case CliProtocol::VozuZor:
            return QStringLiteral("CCom");
        case CliProtocol::EBus:
            return QStringLiteral("eBUS");
        default:
            return QStringLiteral("SCom");
        }
    }
    QString messageText(int slot) const override {
        switch (slot) {
        case BusScan::NoDevice:
            return QStringLiteral("No device found!\nPlease check connection!");
        case BusScan::AddressNotFound:
            return QStringLiteral("ZV-Address not found");
        case BusScan::Scanning:
            return QStringLiteral("Scanning...");
        default:
            return {};
        }
    }
    void resetBusTree() override {}
    void addDeviceNode(const QString&) override {}
    void setDeviceMenuEnabled(bool) override {}
    void setScanProgress(int, bool) override {}
    void switchSerialProtocol() override { otherProtocol = true; }
    // The lookup is relative to the process's current directory.
    int variantAddress(const QString& symbolBase) override {
        return VariantAddressOf(symbolBase, QDir::currentPath());
    }
    void deviceIdentified(int index) override { identified = index; }

    bool otherProtocol = false;
    int identified = 0;

private:
    // Holds a reference to the caller's options, so the shell must not outlive them; in RunCliScan
    // the context outlives the shell.
    const GlobalOptions& m_options;
};

} // namespace

CliScanResult RunCliScan(CliContext& ctx, DeviceTable& table) {
    CliScanShell shell(ctx.options());
    BusScan scan(ctx.host(), shell, table);
    scan.makeCComIdentExchange = &MakeCComIdentRequest;
    scan.ccomReply = &CComIdentReply;
    scan.makeEBusScanExchange = &MakeEBusScanExchange;
    scan.Scan();
    // The result of the wait is ignored: after 30 s the values gathered so far are returned, and
    // identified stays 0 when no device was reported.
    ctx.services().rt.waitUntil([&] { return !scan.ScanActive() || shell.otherProtocol; },
                                ScanLimitMs);
    // "Other protocol" follows the failure as a posted message.
    DelayMs(ctx.services().rt, 20);
    return {shell.identified, shell.otherProtocol, scan.LastIdentity};
}

} // namespace ardulen::cli
