#pragma once

#include "logger/DataLoggerCore.h"
#include "logger/DataLoggerView.h"
#include "logger/Recording.h"
#include "logger/ui/RecordingPlot.h"
#include "logger/ui/TfrmDataSelect.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QStatusBar;
class QToolBar;

namespace ardulen {

class ChartView;
class LineListPopup;
class LogReplay;

// What the main window gives a logger window.
struct DataLoggerWindowContext {
    DataLoggerContext logger;
    // The code of the current language's legend keys, asked at each data selection.
    std::function<QString()> languageCode;
};

// The data logger window ("Datalogger"): the recording of the signals ticked in DL.INI as a
// chart with its toolbar and status bar, the protocol files, replay and export. The sampling
// is DataLoggerCore's; this shows what it reports and forwards the user's commands.
class TfrmDataLogger : public QWidget, private DataLoggerView {
public:
    static constexpr const char* FormName = "frmDataLogger";
    // Protocol files larger than this are refused rather than read.
    static constexpr qint64 MaxFileBytes = qint64{512} * 1024 * 1024;

    // The host, device table, registry and user interface must outlive the window.
    explicit TfrmDataLogger(const DataLoggerWindowContext& context, QWidget* parent = nullptr);
    ~TfrmDataLogger() override;

    // Call when the window becomes the active child.
    void FormActivate();

    // The toolbar's commands.
    void dataSelection();
    bool start();
    void stop();
    void pause();
    void saveLogFile();
    void openLogFile();
    void replayLogFile();
    void exportChart();
    void exportCsv();
    void preview();
    void minMax();
    void scrollPages(int pages);
    void showWholeRecording();
    void chooseSampleRate(int index);
    void chooseDisplayRange(int index);
    void toggleLineList();

    // Reads a protocol file (or DL.tmp) into the chart; with `replay` row by row at the
    // recorded pace. False (the user was told why) when nothing could be read.
    bool readLogFile(const QString& path, bool replay = false);
    // An unsaved recording left in DL.tmp (the program ended before it was saved) is offered
    // to be shown. Call once the window is shown, when no other logger window is open.
    void offerRecovery();
    // The temporary file holds a recording nobody has saved or declined to save yet.
    static bool hasUnsavedRecording(const QString& tmpPath);

    DataLoggerCore& core() const { return *m_core; }
    ChartView& chart() const { return *m_chart; }
    LineListPopup& lineList() const { return *m_lineList; }
    QAction* action(const QString& objectName) const;
    QMenu& sampleRateMenu() const { return *m_rateMenu; }
    QMenu& displayRangeMenu() const { return *m_rangeMenu; }
    QString panelText(LoggerPanel panel) const;
    TfrmDataSelect* selectionDialog() const { return m_select; }
    const LogReplay* replay() const { return m_replay.get(); }
    // What the chart shows: the sampling's recording, a file read, or the replay so far.
    const Recording& shownRecording() const;
    // The shown recording was neither saved nor declined to be saved.
    bool unsaved() const { return m_unsaved; }
    bool showingFile() const { return m_fileShown; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    enum class SaveResult { Saved, Declined, Cancelled };

    // DataLoggerView
    void recordingChanged(const Recording& recording) override;
    void pointsAdded(const Recording& recording) override;
    void setPanel(LoggerPanel panel, const QString& text) override;
    void setTimeAxis(WallMs from, WallMs to) override;
    void setAxes(const AxisSettings& axes) override;
    void setCommands(const LoggerCommands& commands) override;

    void buildToolBar();
    void buildMenus();
    void retranslate();
    void applyCommands();
    void refreshLineList();
    void placeLineList();
    void hidePopups();
    int lineWidth() const;
    bool running() const;
    void showSpan(WallMs from, WallMs to);

    // The cursor display.
    bool cursorActive() const;
    QString cursorText(TimeMs t, double value) const;
    // "Δt = ..." between the two time cursors, empty unless both are set.
    QString spanText() const;
    void onHover(TimeMs t, double value);
    void onPress(TimeMs t, double value);
    void onRelease();

    // Files (TfrmDataLoggerFiles.cpp).
    SaveResult saveShown();
    bool writeShown(const QString& path, bool relative);
    void showFile(Recording recording, bool milliseconds, bool fromTmp);
    void replayRow();
    void replayDone();
    void stopReplay();
    void offerSavingAtClose();
    void setUnsavedMark(bool on);
    std::optional<QString> chooseTarget(const QString& title, const QString& filter,
                                        const QString& defaultExt);

    DataLoggerContext m_context;
    std::function<QString()> m_languageCode;
    QToolBar* m_toolBar = nullptr;
    ChartView* m_chart = nullptr;
    QStatusBar* m_statusBar = nullptr;
    std::array<QLabel*, 4> m_panels{};
    LineListPopup* m_lineList = nullptr;
    QMenu* m_rateMenu = nullptr;
    QMenu* m_rangeMenu = nullptr;
    QMenu* m_exportMenu = nullptr;
    QActionGroup* m_rates = nullptr;
    QActionGroup* m_ranges = nullptr;
    RecordingPlot m_plot;
    std::unique_ptr<DataLoggerCore> m_core;
    QPointer<TfrmDataSelect> m_select;

    LoggerCommands m_commands;
    AxisSettings m_axes;
    bool m_pressed = false;

    // A file shown instead of the sampling's recording.
    bool m_fileShown = false;
    Recording m_file;
    bool m_fileMilliseconds = true;
    std::unique_ptr<LogReplay> m_replay;
    bool m_unsaved = false;
    // The shown recording is the one DL.tmp holds (recorded here or recovered from it).
    bool m_shownInTmp = false;
    bool m_closed = false;
};

} // namespace ardulen
