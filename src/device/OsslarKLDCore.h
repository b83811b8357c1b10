#pragma once

#include "comm/XChgBytes.h"
#include "core/Crc8.h"
#include "symbols/ViewList.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

namespace ardulen {

class BusDeviceList;
class OsslarKLDView;
class ProtocolHost;
class TBusDevice;
class TBusProtocol;
struct DeviceEntry;

// What the device window is given by the main window.
struct DeviceWindowContext {
    ProtocolHost& host;
    BusDeviceList& busDevices;
    QString startDirectory; // where symbol files are looked for
};

// The logic of the burner control unit's service window, free of widgets: creation from the
// device table entry, the shared state of all pages, the enabling rule, first visits and the
// cyclic read of the process values. It is the notify window of the window's exchanges.
class OsslarKLDCore : public QObject {
public:
    static constexpr std::uint32_t ProcessPeriod = 500;
    static constexpr std::uint32_t RetryDelay = 1000;
    static constexpr int PageCount = 8;

    // Runs the creation steps; `entry` may lose its symbol base name (see DeviceLabel).
    OsslarKLDCore(const DeviceWindowContext& context, DeviceEntry& entry, OsslarKLDView& view);
    ~OsslarKLDCore() override;
    OsslarKLDCore(const OsslarKLDCore&) = delete;
    OsslarKLDCore& operator=(const OsslarKLDCore&) = delete;

    void FormActivate();
    // On showing the window and on every page change.
    void FormShow();
    void TbShtBurnerShow();
    void TbShtBurnerHide();
    // Cancels and frees the exchanges; safe to call twice.
    void FormClose();

    bool online() const;
    bool symbolsLoaded() const { return m_symbolsLoaded; }
    const QString& caption() const { return m_caption; }
    const QString& DeviceLabel() const { return m_deviceLabel; }
    int FirmwareGeneration() const { return m_firmwareGeneration; }
    TBusDevice* busDevice() const { return m_device; }

    TXChgBytes* XchgProcess() const { return m_xchgProcess.get(); }
    const TViewList& ViewProcess() const { return m_viewProcess; }

    std::array<bool, PageCount> PageVisited{};
    ParamImage DeviceImage{};
    ParamImage EditImage{};
    QStringList ProtocolLines;
    int RecorderPeriod = 1000;
    bool ServiceBusy = false;
    bool FailSafeBusy = false;
    bool StatisticBusy = false;
    bool VariantBusy = false;

protected:
    bool event(QEvent* e) override;

private:
    void FormCreate(DeviceEntry& entry);
    void fillViewProcess();
    void onItemAnswered(TXChgBytes* x, int index);
    void onDone(TXChgBytes* x);
    void onFailed(TXChgBytes* x);
    void showDerivedOutputs();
    void showPassValues();
    void queueProcess(std::uint32_t delayMs);
    std::unique_ptr<TXChgBytes> makeExchange();
    TBusProtocol* protocol() const;

    ProtocolHost& m_host;
    BusDeviceList& m_busDevices;
    QString m_startDirectory;
    OsslarKLDView& m_view;

    QString m_caption;
    QString m_deviceLabel;
    int m_firmwareGeneration = 0;
    bool m_symbolsLoaded = false;
    TBusDevice* m_device = nullptr; // kept by the bus device list
    bool m_processShown = false;
    bool m_closed = false;

    std::unique_ptr<TXChgBytes> m_xchgFailSafe;
    std::unique_ptr<TXChgBytes> m_xchgService;
    std::unique_ptr<TXChgBytes> m_xchgStatistic;
    std::unique_ptr<TXChgBytes> m_xchgGraphic;
    std::unique_ptr<TXChgBytes> m_xchgProcess;
    std::unique_ptr<TXChgBytes> m_xchgVariant;

    TViewList m_viewFailSafe;
    TViewList m_viewServiceOpt;
    TViewList m_viewServiceEdit;
    TViewList m_viewStatistic;
    TViewList m_viewGraphic;
    TViewList m_viewProcess;
    TViewList m_viewVariant;
};

} // namespace ardulen
