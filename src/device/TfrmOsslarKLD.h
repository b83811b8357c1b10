#pragma once

#include "device/OsslarKLDView.h"

#include <QWidget>
#include <memory>

class QTabWidget;

namespace ardulen {

class BusDeviceList;
class OsslarKLDCore;
class ProcessPage;
class ProtocolHost;
struct DeviceEntry;

// The service window of the burner control unit: a notebook of the pages built so far. It
// shows what its logic (OsslarKLDCore) decides and forwards what the user does.
class TfrmOsslarKLD : public QWidget, private OsslarKLDView {
public:
    static constexpr const char* FormName = "frmOsslarKLD";

    // `entry` is the current device table entry; it is read here and may lose its symbol base
    // name. The protocol host, the bus device list and the user interface of the host's
    // services must outlive the window. Deletes itself when closed.
    TfrmOsslarKLD(ProtocolHost& host, DeviceEntry& entry, BusDeviceList& busDevices,
                  const QString& startDirectory, QWidget* parent = nullptr);
    ~TfrmOsslarKLD() override;

    // Call when the window becomes the active child.
    void FormActivate();

    OsslarKLDCore& core() const { return *m_core; }
    ProcessPage& processPage() const { return *m_processPage; }
    QTabWidget& pages() const { return *m_pages; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void UpdateStrings();

    // OsslarKLDView
    void setCaption(const QString& caption) override;
    ControlBinding* inletBox(int i) override;
    ControlBinding* outletBox(int i) override;
    void setOutletEnabled(int i, bool enabled) override;
    void showFlameCurrent(const QString& text) override;
    void showCounters(const QString& burningTime, const QString& offPeriod) override;
    void selectProgramStatus(int index) override;
    void selectFault(int index) override;
    void selectLastStep(int index) override;
    void selectLastError(int index) override;
    void useLastErrorList() override;
    void setOnline(bool online) override;
    void setSaveAllEnabled(bool enabled) override;
    int activePage() const override;

    QTabWidget* m_pages = nullptr;
    ProcessPage* m_processPage = nullptr;
    std::unique_ptr<OsslarKLDCore> m_core;
    bool m_placed = false;
};

} // namespace ardulen
