#pragma once

#include "logger/DataSelectModel.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTreeWidget;

namespace ardulen {

class DeviceTableView;
class UserInterface;

// "Datenauswahl": which signals of which device the logger records. Shown modally by the
// logger window; it shows what DataSelectModel holds and forwards the user's ticks.
class TfrmDataSelect : public QDialog {
public:
    static constexpr const char* FormName = "frmDataSelect";

    // `iniPath` is DL.INI, `language` the code of its language keys ("DEU", "ENG", ...).
    // The table and `ui` must outlive the dialog.
    TfrmDataSelect(const QString& iniPath, const QString& language, const DeviceTableView& table,
                   UserInterface& ui, QWidget* parent = nullptr);

    DataSelectModel& model() { return m_model; }
    QTreeWidget& deviceList() const { return *m_devices; }
    QListWidget& signalList() const { return *m_signals; }
    QPushButton& closeButton() const { return *m_close; }
    QPushButton& setAllButton() const { return *m_setAll; }
    QPushButton& resetAllButton() const { return *m_resetAll; }
    QPushButton& acceptButton() const { return *m_accept; }
    QCheckBox& thickLinesBox() const { return *m_thickLines; }
    QCheckBox& tmpFileBox() const { return *m_tmpFile; }

    // Shows the signals of device-list node `node` (0 is the PC, which has none).
    void showDevice(int node);

protected:
    void changeEvent(QEvent* e) override;

private:
    void UpdateStrings();
    void fillSignals();
    void signalChanged(QListWidgetItem* item);
    void setAll(bool on);
    // The accept action; true when the ticks are written.
    bool acceptSelection();
    void closeClicked();

    DataSelectModel m_model;
    UserInterface& m_ui;
    int m_shown = -1; // model device, -1 for none
    QLabel* m_devicesLabel = nullptr;
    QLabel* m_signalsLabel = nullptr;
    QLabel* m_messages = nullptr;
    QTreeWidget* m_devices = nullptr;
    QListWidget* m_signals = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_setAll = nullptr;
    QPushButton* m_resetAll = nullptr;
    QPushButton* m_accept = nullptr;
    QCheckBox* m_thickLines = nullptr;
    QCheckBox* m_tmpFile = nullptr;
};

} // namespace ardulen
