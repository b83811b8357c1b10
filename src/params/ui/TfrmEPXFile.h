#pragma once

#include "params/EpxView.h"

#include <QWidget>
#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace ardulen {

class EpxCore;
class TBusDevice;
struct DeviceEntry;
struct EpxWindowContext;

// The special-access window ("&Sonderzugriff"): an editable EEPROM listing with its commands.
// It shows what its logic (EpxCore) decides and forwards what the user does.
class TfrmEPXFile : public QWidget, private EpxView {
public:
    static constexpr const char* FormName = "frmEPXFile";

    // `entry` is the current device table entry and `entryDevice` its bus device, if any;
    // without one the window asks for a symbol file. The host, the bus device list and the
    // user interface must outlive the window. Deletes itself when closed.
    TfrmEPXFile(const EpxWindowContext& context, const DeviceEntry& entry,
                std::weak_ptr<TBusDevice> entryDevice, QWidget* parent = nullptr);
    ~TfrmEPXFile() override;

    // Call when the window becomes the active child.
    void FormActivate();

    EpxCore& core() const { return *m_core; }
    QPlainTextEdit& listingEdit() const { return *m_listing; }
    QPushButton* button(EpxAction action) const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void UpdateStrings();

    // EpxView
    void setCaption(const QString& caption) override;
    QStringList listing() const override;
    void setListing(const QStringList& lines) override;
    void appendListingLine(const QString& line) override;
    void setCrcField(EpxCrcField field, const QString& text) override;
    void setProgress(int value, int maximum) override;
    void setActionEnabled(EpxAction action, bool enabled) override;
    void showMasterAddress(int index) override;
    void closeWindow() override;

    std::array<QPushButton*, EpxActionCount> m_buttons{};
    QLabel* m_busAdrLabel = nullptr;
    QComboBox* m_busAdr = nullptr;
    QGroupBox* m_crcGroup = nullptr;
    std::array<QLabel*, EpxCrcFieldCount> m_crcLabels{};
    std::array<QLineEdit*, EpxCrcFieldCount> m_crcFields{};
    QProgressBar* m_progress = nullptr;
    QPlainTextEdit* m_listing = nullptr;
    std::unique_ptr<EpxCore> m_core;
};

} // namespace ardulen
