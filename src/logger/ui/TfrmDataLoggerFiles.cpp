// The logger window's files: protocol files read, saved and replayed, the chart and the
// recording exported, and the recovery of a recording DL.tmp still holds.
#include "TfrmDataLogger.h"

#include "comm/ProtocolHost.h"
#include "core/AtomicWrite.h"
#include "core/FileFilter.h"
#include "core/UserInterface.h"
#include "logger/CsvExport.h"
#include "logger/DataLoggerRegistry.h"
#include "logger/DataLoggerTexts.h"
#include "logger/LogFile.h"
#include "logger/SamplingTables.h"
#include "logger/ui/LogReplay.h"
#include "logger/ui/TfrmDataSelect.h"
#include "widgets/chart/ChartView.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace ardulen {

namespace {

// The file texts every window shares, in their own context.
class FileTexts {
    // Gives FileTexts a static tr() whose lookups use TextFileChannel as their context, not
    // FileTexts, so these prompts are translated wherever that context is translated.
    Q_DECLARE_TR_FUNCTIONS(TextFileChannel)
};

// Beside DL.tmp while it holds a recording nobody has saved or declined to save.
QString markerOf(const QString& tmpPath) {
    // For the usual temporary file the mark is "DL.tmp.unsaved". Only whether the file exists
    // matters, never its content.
    return tmpPath + QStringLiteral(".unsaved");
}

// A file's remarks, at most this many in one message.
constexpr int MaxWarningsShown = 10;

// Joins one line per warning, at most MaxWarningsShown of them. With 13 warnings, the eleventh
// pass finds 10 lines, adds "... und 3 weitere" and stops. Exactly 10 warnings give 10 lines and
// no summary.
QString warningsText(const std::vector<LogWarning>& warnings, const QString& fileName) {
    QStringList lines;
    for (const LogWarning& w : warnings) {
        if (lines.size() == MaxWarningsShown) {
            lines << DataLoggerTexts::tr("... und %1 weitere")
                         .arg(qsizetype(warnings.size()) - MaxWarningsShown);
            break;
        }
        lines << w.text(fileName);
    }
    return lines.join(QLatin1Char('\n'));
}

// True once any signal line has at least one point. Other lines and empty signal lines don't
// count, so an empty recording gives false.
bool hasPoints(const Recording& r) {
    for (const RecordingLine& l : r.lines)
        if (l.isSignal() && !l.points.empty())
            return true;
    return false;
}

} // namespace

// A replay wins over a loaded file, and a loaded file wins over the live recording. Save and
// export always act on what the chart shows.
const Recording& TfrmDataLogger::shownRecording() const {
    if (m_replay)
        return m_replay->shown();
    if (m_fileShown)
        return m_file;
    return m_core->recording();
}

// Both the mark and a non-empty DL.tmp are needed. QFileInfo reports size 0 for a missing file, so
// a mark left without DL.tmp offers nothing.
bool TfrmDataLogger::hasUnsavedRecording(const QString& tmpPath) {
    return QFileInfo::exists(markerOf(tmpPath)) && QFileInfo(tmpPath).size() > 0;
}

// Clearing removes the mark; removing a missing mark just fails quietly. Setting it creates an
// empty file, or truncates an existing one.
void TfrmDataLogger::setUnsavedMark(bool on) {
    const QString marker = markerOf(m_context.tmpPath);
    if (!on) {
        QFile::remove(marker);
        return;
    }
    // Without the mark (a folder without write access) only the offer at the next start is
    // lost: DL.tmp itself says so.
    QFile f(marker);
    if (f.open(QIODevice::WriteOnly))
        f.close();
}

// Converts the "text|pattern" filter pairs into dialog name filters joined by ";;". A cancelled or
// empty choice gives nullopt. The overwrite question is asked about the name after
// withDefaultExtension, so it names the file that will really be written. Answering anything but
// Yes gives nullopt.
std::optional<QString> TfrmDataLogger::chooseTarget(const QString& title, const QString& filter,
                                                    const QString& defaultExt) {
    UserInterface& ui = m_context.host.services().ui;
    const auto chosen =
        ui.chooseSaveFile(title, dialogNameFilters(filter).join(QStringLiteral(";;")), defaultExt);
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    const QString name = withDefaultExtension(*chosen, defaultExt);
    if (QFileInfo::exists(name) &&
        ui.askYesNo(FileTexts::tr("Datei ") + name + FileTexts::tr(" existiert bereits!") +
                    QLatin1Char('\n') + FileTexts::tr("Überschreiben?")) != Answer::Yes)
        return std::nullopt;
    return name;
}

// ---- save ----

void TfrmDataLogger::saveLogFile() {
    // The result is dropped here; only offerSavingAtClose needs to know whether the user declined
    // or cancelled.
    hidePopups();
    saveShown();
}

TfrmDataLogger::SaveResult TfrmDataLogger::saveShown() {
    UserInterface& ui = m_context.host.services().ui;
    if (shownRecording().signalLines().empty())
        return SaveResult::Cancelled;
    if (ui.askYesNo(DataLoggerTexts::tr(
            "Soll die Protokolldatei des Datenloggers gespeichert werden?")) != Answer::Yes)
        return SaveResult::Declined;
    const auto name =
        chooseTarget(DataLoggerTexts::tr("Graphik-Datei speichern"),
                     DataLoggerTexts::tr("LOG-Datei (*.LOG)|*.LOG"), QStringLiteral("*.LOG"));
    if (!name)
        return SaveResult::Cancelled;
    // Asked after the file is chosen. Yes writes times relative to the recording's start instead
    // of wall-clock times.
    const bool relative =
        ui.askYesNo(DataLoggerTexts::tr("Relative Zeit in Datei?")) == Answer::Yes;
    if (!writeShown(*name, relative))
        return SaveResult::Cancelled;
    m_unsaved = false;
    if (m_shownInTmp)
        setUnsavedMark(false);
    return SaveResult::Saved;
}

// Builds the log bytes and writes them atomically; either failure shows one error and returns
// false. A picture of the chart is then written beside the log. Its failure only warns, and the
// log still counts as saved.
bool TfrmDataLogger::writeShown(const QString& path, bool relative) {
    UserInterface& ui = m_context.host.services().ui;
    LogWriteOptions options;
    // The format follows the system locale, as readLogFile does, so a file is read back under the
    // locale it was written with.
    options.format = logFormatFor(QLocale());
    options.relative = relative;
    // A loaded file keeps its own millisecond setting. A live recording derives it from the pass
    // delay of the current sample rate.
    options.milliseconds =
        m_fileShown ? m_fileMilliseconds : millisecondsFor(int(passDelayOf(m_core->sampleRate())));
    QString error;
    const auto bytes = writeLogFile(shownRecording(), options, &error);
    if (!bytes || !writeFileAtomically(path, *bytes, &error)) {
        ui.showError(DataLoggerTexts::tr("Error while writing file!") + QLatin1Char('\n') + path +
                     QLatin1Char('\n') + error);
        return false;
    }
    const QString picture = pictureNameFor(path);
    if (!m_chart->exportTo(picture, ExportFormat::Svg, &error))
        ui.showWarning(DataLoggerTexts::tr("Error while writing file!") + QLatin1Char('\n') +
                       picture + QLatin1Char('\n') + error);
    return true;
}

void TfrmDataLogger::offerSavingAtClose() {
    if (!m_unsaved)
        return;
    // Whether saved or declined, DL.tmp's recording is dealt with; only a cancelled file
    // choice leaves it to be offered again.
    if (!hasPoints(shownRecording()) || saveShown() != SaveResult::Cancelled)
        if (m_shownInTmp)
            setUnsavedMark(false);
}

void TfrmDataLogger::closeEvent(QCloseEvent* e) {
    // m_closed makes the cleanup run once, even if close events repeat. The base handler still
    // runs each time.
    if (!m_closed) {
        m_closed = true;
        hidePopups();
        stopReplay();
        if (m_select)
            m_select->reject();
        m_core->Close();
        // Comes last, after the replay, the selection dialog and the core have stopped, so the
        // recording asked about no longer changes.
        offerSavingAtClose();
    }
    QWidget::closeEvent(e);
}

// ---- export ----

void TfrmDataLogger::exportChart() {
    // Any extension may be typed in the dialog. The export format is taken from the chosen name,
    // not from the selected filter.
    const auto name = chooseTarget(
        DataLoggerTexts::tr("Grafik exportieren"),
        DataLoggerTexts::tr(
            "SVG-Grafik (*.svg)|*.svg|PNG-Bild (*.png)|*.png|PDF-Dokument (*.pdf)|*.pdf"),
        QStringLiteral("*.svg"));
    if (!name)
        return;
    UserInterface& ui = m_context.host.services().ui;
    const auto format = exportFormatFor(*name);
    QString error;
    // An unknown extension and a failed export both fall through to the same error box; only a
    // successful export returns early.
    if (!format)
        error = DataLoggerTexts::tr("Unbekanntes Bildformat");
    else if (m_chart->exportTo(*name, *format, &error))
        return;
    ui.showError(DataLoggerTexts::tr("Error while writing file!") + QLatin1Char('\n') + *name +
                 QLatin1Char('\n') + error);
}

void TfrmDataLogger::exportCsv() {
    const auto name =
        chooseTarget(DataLoggerTexts::tr("Aufzeichnung als CSV exportieren"),
                     DataLoggerTexts::tr("CSV-Datei (*.csv)|*.csv"), QStringLiteral("*.csv"));
    if (!name)
        return;
    QString error;
    // The CSV is built from shownRecording(), so a loaded file or a replay is exported instead of
    // the live data.
    if (!writeFileAtomically(*name, writeCsv(shownRecording()), &error))
        m_context.host.services().ui.showError(DataLoggerTexts::tr("Error while writing file!") +
                                               QLatin1Char('\n') + *name + QLatin1Char('\n') +
                                               error);
}

// ---- read and replay ----

void TfrmDataLogger::openLogFile() {
    hidePopups();
    const auto name = m_context.host.services().ui.chooseOpenFile(
        DataLoggerTexts::tr("Grafik-Datei öffnen"),
        dialogNameFilters(DataLoggerTexts::tr("LOG-Datei (*.LOG)|*.LOG"))
            .join(QStringLiteral(";;")),
        QStringLiteral("*.LOG"));
    // Shows the file whole, without replay.
    if (name)
        readLogFile(*name, false);
}

void TfrmDataLogger::replayLogFile() {
    hidePopups();
    const auto name = m_context.host.services().ui.chooseOpenFile(
        DataLoggerTexts::tr("Grafik-Datei öffnen"),
        dialogNameFilters(DataLoggerTexts::tr("LOG-Datei (*.LOG)|*.LOG"))
            .join(QStringLiteral(";;")),
        QStringLiteral("*.LOG"));
    // A successful replay calls applyCommands itself, so it is called here only when nothing was
    // chosen or reading failed.
    if (!name || !readLogFile(*name, true))
        applyCommands(); // the toggle goes up again
}

bool TfrmDataLogger::readLogFile(const QString& path, bool replay) {
    UserInterface& ui = m_context.host.services().ui;
    // Refused without a message while recording runs or is paused, so live data is never replaced
    // by a file.
    if (running() || m_core->passState() == PassState::Paused)
        return false;
    if (!QFileInfo::exists(path)) {
        ui.showInformation(FileTexts::tr("Datei ") + path + FileTexts::tr("existiert nicht!"));
        return false;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ui.showMessage(FileTexts::tr("Fehler beim Öffnen der Datei") + QLatin1Char('\n') + path);
        return false;
    }
    // The size is shown in whole megabytes, rounded down: 25,165,824 bytes show as 24 MB.
    if (f.size() > MaxFileBytes) {
        ui.showMessage(DataLoggerTexts::tr("%1: die Datei ist zu groß (%2 MB).")
                           .arg(path)
                           .arg(f.size() / (1024 * 1024)));
        return false;
    }
    ui.setBusy(true);
    LogWarning error;
    // A fatal problem leaves result empty and fills error. Problems the reader can tolerate come
    // back as warnings beside the recording.
    auto result = ardulen::readLogFile(f.readAll(), logFormatFor(QLocale()), &error);
    ui.setBusy(false);
    if (!result) {
        ui.showWarning(error.text(path));
        return false;
    }
    if (!result->warnings.empty())
        ui.showWarning(warningsText(result->warnings, QFileInfo(path).fileName()));
    if (!replay) {
        showFile(std::move(result->recording), result->milliseconds, false);
        return true;
    }
    // For a replay, m_file is emptied because LogReplay owns the recording. m_unsaved and
    // m_shownInTmp go false: the data is already on disk and closing must not touch the DL.tmp
    // mark.
    stopReplay();
    m_fileShown = true;
    m_file = Recording{};
    m_fileMilliseconds = result->milliseconds;
    m_unsaved = false;
    m_shownInTmp = false;
    // replayRow runs for each row the replay adds, and replayDone runs at its end.
    m_replay = std::make_unique<LogReplay>(
        m_context.host.services().rt, std::move(result->recording), m_core->settings().turboFactor,
        [this] { replayRow(); }, [this] { replayDone(); });
    m_plot.show(m_replay->shown(), lineWidth());
    refreshLineList();
    // The first view spans one display range from the replay's current last time.
    const WallMs first = m_replay->lastTime();
    showSpan(first, first + displayRangeMs(m_core->displayRange()));
    setPanel(LoggerPanel::Range, displayRangeCaption(m_core->displayRange()));
    // Started only after the plot, line list and span are set, since each replayRow syncs m_plot
    // and scrolls m_chart.
    m_replay->start();
    applyCommands();
    return true;
}

void TfrmDataLogger::showFile(Recording recording, bool milliseconds, bool fromTmp) {
    // Unlike stopReplay, this also drops the replay object, so shownRecording() falls through to
    // m_file.
    stopReplay();
    m_replay.reset();
    m_fileShown = true;
    m_file = std::move(recording);
    m_fileMilliseconds = milliseconds;
    // Only a recording from DL.tmp counts as unsaved. Closing then offers to save it and settles
    // the DL.tmp mark.
    m_unsaved = fromTmp;
    m_shownInTmp = fromTmp;
    m_plot.show(m_file, lineWidth());
    refreshLineList();
    showWholeRecording();
    applyCommands();
}

void TfrmDataLogger::replayRow() {
    m_plot.sync(m_replay->shown());
    // The window moves on as it does while recording: the newest row at four fifths.
    const TimeMs t = m_plot.toChart(m_replay->lastTime());
    const TimeMs r = displayRangeMs(m_core->displayRange());
    if (t > m_chart->timeSpan().to)
        m_chart->setTimeSpan({t - r * 8 / 10, t + r * 2 / 10});
    setPanel(LoggerPanel::Counter,
             QStringLiteral("%1 / %2").arg(m_replay->rowsShown()).arg(m_replay->rowCount()));
}

// A last sync picks up the final rows; applyCommands then updates the replay controls for the
// finished replay.
void TfrmDataLogger::replayDone() {
    m_plot.sync(m_replay->shown());
    applyCommands();
}

void TfrmDataLogger::stopReplay() {
    // The replay object is kept, so its recording stays on screen after stopping.
    if (!m_replay || !m_replay->running())
        return;
    m_replay->stop();
    applyCommands();
}

void TfrmDataLogger::offerRecovery() {
    const QString tmp = m_context.tmpPath;
    // Nothing is offered while the registry reports a recording in progress; that recording is
    // using DL.tmp.
    if (!hasUnsavedRecording(tmp) || m_context.registry.recording())
        return;
    QFile f(tmp);
    std::optional<LogReadResult> result;
    // A file that can't be opened or exceeds MaxFileBytes leaves result empty, so the mark is
    // cleared below without a question.
    if (f.open(QIODevice::ReadOnly) && f.size() <= MaxFileBytes)
        result = ardulen::readLogFile(f.readAll(), logFormatFor(QLocale()));
    // Rows cut short by the end of the program are left out without a word.
    if (!result || !result->recording.firstTime() || result->recording.signalLines().empty()) {
        setUnsavedMark(false);
        return;
    }
    UserInterface& ui = m_context.host.services().ui;
    if (ui.askYesNo(DataLoggerTexts::tr("Die Aufzeichnung \"%1\" wurde nicht gespeichert.\n"
                                        "Soll sie aus %2 angezeigt werden?")
                        .arg(result->recording.title, QFileInfo(tmp).fileName())) != Answer::Yes) {
        // Declining ends the offer for good: the mark goes and the next start asks nothing.
        setUnsavedMark(false);
        return;
    }
    // The mark stays, so the recovered recording is offered for saving when the window closes.
    showFile(std::move(result->recording), true, true);
}

} // namespace ardulen
