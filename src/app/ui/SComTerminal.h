#pragma once

#include "app/TarnoDecoder.h"
#include "app/TerminalLog.h"
#include "app/TerminalModel.h"
#include "comm/TraceLog.h"
#include "comm/XChgBytes.h"
#include "core/Services.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

class QPlainTextEdit;
class QMenu;

namespace ardulen {

class ProtocolHost;
class ProtocolFactory;

// The telegram terminal: every byte the protocol sends and receives, the protocols' log
// lines, raw typing onto a VIra2 line and rotating log files.
class TSComTerminal : public QWidget, public TraceLogPane {
    Q_OBJECT
public:
    static constexpr int BatchMs = 25;

    TSComTerminal(Services& services, ProtocolHost& host, ProtocolFactory& factory,
                  QString startDirectory, QWidget* parent = nullptr);
    ~TSComTerminal() override;

    int tag() const override { return m_model.tag(); }
    void appendLine(const QString& line) override;

    TerminalModel& model() { return m_model; }
    QPlainTextEdit* pane() const { return m_pane; }
    // Shows what is pending at once (the display otherwise catches up after BatchMs).
    void flush();
    // How often the pane has been redrawn.
    int paneUpdates() const { return m_paneUpdates; }
    // The window that takes the decoded values, and how many make a frame.
    void setTarnoReceiver(QObject* receiver, int valuesPerFrame);

    // Called when the window goes, so that the protocol stops logging into it.
    std::function<void()> onClosing;

    // The context menu's commands.
    void setDisplayMode(DisplayMode mode) { m_model.displayMode = mode; }
    void toggleStopped();
    void clearPane();
    void saveToFile();
    void toggleLogFile();
    void askLineCount();
    void askSComAddress();
    void sendPing();
    void typeByte(std::uint8_t b);
    void setTarnoOn(bool on);
    bool logFileRunning() const { return m_log.running(); }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void showContextMenu(const QPoint& pos);
    void scheduleUpdate();
    void retranslate();
    void saveTick();
    bool isVozuZor() const;
    void detach();

    Services& m_services;
    ProtocolHost& m_host;
    ProtocolFactory& m_factory;
    TerminalModel m_model;
    TarnoDecoder m_tarno;
    bool m_tarnoOn = false;
    TerminalLog m_log;
    QTimer m_saveTimer;
    QTimer m_batch;
    std::uint64_t m_shownRevision = 0;
    int m_lastAddress = 0;
    TXChgBytes m_ping;
    QPlainTextEdit* m_pane = nullptr;
    bool m_vozuZorMenu = false;
    bool m_detached = false;
    int m_paneUpdates = 0;
};

} // namespace ardulen
