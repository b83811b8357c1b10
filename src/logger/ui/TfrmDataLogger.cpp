/*
 * Builds the logger window: a toolbar whose actions are looked up by object name, drop-down menus
 * for sample rate, display range and export, a four-panel status bar, and the chart. The
 * DataLoggerCore is created last and reports back through the DataLoggerView overrides. While
 * m_fileShown is set, those reports leave the chart alone and paging, range and whole-span
 * commands act on the shown file instead. applyCommands turns the core's LoggerCommands into
 * enabled and checked states, overriding them during a replay or while a file is shown. The
 * chart's mouse signals feed the cursor text in the status bar and an on-chart label.
 */
#include "TfrmDataLogger.h"

#include "comm/ProtocolHost.h"
#include "core/Normalize.h"
#include "core/UserInterface.h"
#include "logger/DataLoggerTexts.h"
#include "logger/SamplingTables.h"
#include "logger/ui/LineListPopup.h"
#include "logger/ui/LogReplay.h"
#include "logger/ui/TfrmDataSelect.h"
#include "widgets/chart/ChartView.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace ardulen {

namespace {

// The toolbar's buttons: name, text (also the hint) and picture.
struct Button {
    const char* name;
    const char* text;
    int icon; // a QStyle::StandardPixmap, or -1 for a text button
};

// A null name marks a separator; every other entry becomes one toolbar action, in order, and its
// name is the key action() finds it by. The texts are only marked for translation here;
// retranslate() translates and applies them.
constexpr Button Buttons[] = {
    {"tbPreview", QT_TRANSLATE_NOOP("TfrmDataLogger", "Druckvorschau"), -1},
    {"TBOpenGraphic", QT_TRANSLATE_NOOP("TfrmDataLogger", "Protokolldatei einlesen"),
     QStyle::SP_DialogOpenButton},
    {"tbSaveLogFile", QT_TRANSLATE_NOOP("TfrmDataLogger", "Protokolldatei speichern"),
     QStyle::SP_DialogSaveButton},
    {nullptr, nullptr, -1},
    {"tbStart", QT_TRANSLATE_NOOP("TfrmDataLogger", "Start"), QStyle::SP_MediaPlay},
    {"tbStop", QT_TRANSLATE_NOOP("TfrmDataLogger", "Stop"), QStyle::SP_MediaStop},
    {"tbPause", QT_TRANSLATE_NOOP("TfrmDataLogger", "Pause"), QStyle::SP_MediaPause},
    {nullptr, nullptr, -1},
    {"tbFirstPage", QT_TRANSLATE_NOOP("TfrmDataLogger", "10 Seiten zurück scrollen"),
     QStyle::SP_MediaSeekBackward},
    {"tbPrevPage", QT_TRANSLATE_NOOP("TfrmDataLogger", "1 Seite zurück scrollen"),
     QStyle::SP_ArrowLeft},
    {"tbNextPage", QT_TRANSLATE_NOOP("TfrmDataLogger", "1 Seite vor scrollen"),
     QStyle::SP_ArrowRight},
    {"tbLastPage", QT_TRANSLATE_NOOP("TfrmDataLogger", "10 Seiten vor scrollen"),
     QStyle::SP_MediaSeekForward},
    {nullptr, nullptr, -1},
    {"tbAbtastrate", QT_TRANSLATE_NOOP("TfrmDataLogger", "Abtastrate"), -1},
    {"tbBereich", QT_TRANSLATE_NOOP("TfrmDataLogger", "Anzeigebereich"), -1},
    {"tbDatenAuswahl", QT_TRANSLATE_NOOP("TfrmDataLogger", "Datenauswahl"), -1},
    {"tbStartStop", QT_TRANSLATE_NOOP("TfrmDataLogger", "Start ... Stop"), -1},
    {"tbMinMax", QT_TRANSLATE_NOOP("TfrmDataLogger", "Min ... Max"), -1},
    {"tbVisibleLines", QT_TRANSLATE_NOOP("TfrmDataLogger", "Linien"), -1},
    {"tbVideo", QT_TRANSLATE_NOOP("TfrmDataLogger", "Wiedergabe"), -1},
    {"tbExport", QT_TRANSLATE_NOOP("TfrmDataLogger", "Export"), -1},
};

// These titles are indexed by AxisSettings::leftTitle; an index past the end leaves the left axis
// without a title.
const char* const LeftTitles[] = {
    QT_TRANSLATE_NOOP("TfrmDataLogger", "Temperatur [°C]"),
    QT_TRANSLATE_NOOP("TfrmDataLogger", "Position"),
    QT_TRANSLATE_NOOP("TfrmDataLogger", "Flammenstrom"),
    QT_TRANSLATE_NOOP("TfrmDataLogger", "Digital signals"),
};

// These are the minimum widths of the four status panels; 0 marks the panel that stretches over
// the remaining width.
constexpr int PanelWidths[] = {190, 170, 70, 0};

} // namespace

TfrmDataLogger::TfrmDataLogger(const DataLoggerWindowContext& context, QWidget* parent)
    : QWidget(parent), m_context(context.logger), m_languageCode(context.languageCode),
      m_chart(new ChartView(context.logger.host.services().rt, this)), m_plot(*m_chart) {
    // OpenDataLogger finds other logger windows by this name, comparing without regard to case.
    setObjectName(QLatin1String(FormName));
    setFocusPolicy(Qt::StrongFocus);
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBarDataLogger"));
    m_toolBar->setIconSize(QSize(20, 20));
    buildToolBar();
    // The menus come after the toolbar because dropDown looks up the toolbar actions through
    // action().
    buildMenus();
    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("stbDataLogger"));
    m_statusBar->setSizeGripEnabled(false);
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        auto* label = new QLabel(m_statusBar);
        label->setObjectName(QStringLiteral("stbPanel%1").arg(i));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (PanelWidths[i] > 0)
            label->setMinimumWidth(PanelWidths[i]);
        // Panels with a width get stretch 0 and the width-0 panel gets stretch 1, so the last
        // panel takes the slack.
        m_statusBar->addWidget(label, PanelWidths[i] > 0 ? 0 : 1);
        m_panels[i] = label;
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_chart, 1);
    layout->addWidget(m_statusBar);

    m_chart->setMinimumSize(320, 200);
    connect(m_chart, &ChartView::hovered, this, &TfrmDataLogger::onHover);
    connect(m_chart, &ChartView::pressed, this, &TfrmDataLogger::onPress);
    connect(m_chart, &ChartView::released, this, &TfrmDataLogger::onRelease);
    // The cursor label stays up while a button is held, even after the mouse leaves the chart.
    connect(m_chart, &ChartView::hoverLeft, this, [this] {
        if (!m_pressed)
            m_chart->hideCursorLabel();
    });
    // Two time cursors (left and right click) measure a span.
    connect(m_chart, &ChartView::timeCursorsChanged, this,
            [this] { setPanel(LoggerPanel::Cursor, spanText().trimmed()); });
    m_lineList = new LineListPopup(*m_chart, this);

    // The sampling reports to this window from its first step on.
    m_core = std::make_unique<DataLoggerCore>(m_context, static_cast<DataLoggerView&>(*this));
    const DataLoggerSettings& s = m_core->settings();
    // The menu checks mirror the indices the core holds, so action order in each group must equal
    // the index.
    m_rates->actions().at(m_core->sampleRate())->setChecked(true);
    m_ranges->actions().at(m_core->displayRange())->setChecked(true);
    action(QStringLiteral("tbVideo"))->setVisible(s.video);
    // retranslate() needs m_rates, m_ranges, the export actions and m_lineList, all of which are
    // created by this point.
    retranslate();
    applyCommands();
}

TfrmDataLogger::~TfrmDataLogger() {
    // The replay is stopped first so it drives no further rows into a window being torn down.
    if (m_replay)
        m_replay->stop();
    // The sampling goes first: it may still report to this window while it ends.
    m_core.reset();
}

void TfrmDataLogger::buildToolBar() {
    for (const Button& b : Buttons) {
        if (!b.name) {
            m_toolBar->addSeparator();
            continue;
        }
        // The action starts with empty text; retranslate() fills in text, icon text and tooltip.
        QAction* a = m_toolBar->addAction(QString());
        a->setObjectName(QLatin1String(b.name));
        if (b.icon >= 0)
            a->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(b.icon)));
    }
    // Connects the named toolbar action's triggered signal to a slot on this window.
    const auto on = [this](const char* name, auto slot) {
        connect(action(QLatin1String(name)), &QAction::triggered, this, slot);
    };
    on("tbPreview", [this] { preview(); });
    on("TBOpenGraphic", [this] { openLogFile(); });
    on("tbSaveLogFile", [this] { saveLogFile(); });
    on("tbStart", [this] { start(); });
    on("tbStop", [this] { stop(); });
    on("tbPause", [this] { pause(); });
    on("tbFirstPage", [this] { scrollPages(-10); });
    on("tbPrevPage", [this] { scrollPages(-1); });
    on("tbNextPage", [this] { scrollPages(1); });
    on("tbLastPage", [this] { scrollPages(10); });
    on("tbDatenAuswahl", [this] { dataSelection(); });
    on("tbStartStop", [this] { showWholeRecording(); });
    on("tbMinMax", [this] { minMax(); });
    on("tbVisibleLines", [this] { toggleLineList(); });
    // The video button toggles: it stops a running replay, otherwise it starts one.
    on("tbVideo", [this] {
        if (m_replay && m_replay->running())
            stopReplay();
        else
            replayLogFile();
    });
    action(QStringLiteral("tbDatenAuswahl"))->setCheckable(true);
    action(QStringLiteral("tbVisibleLines"))->setCheckable(true);
    action(QStringLiteral("tbVideo"))->setCheckable(true);
}

void TfrmDataLogger::buildMenus() {
    // InstantPopup makes a click on the button open its menu directly, rather than first
    // triggering the action.
    const auto dropDown = [this](const char* name, QMenu* menu) {
        QAction* a = action(QLatin1String(name));
        a->setMenu(menu);
        if (auto* button = qobject_cast<QToolButton*>(m_toolBar->widgetForAction(a)))
            button->setPopupMode(QToolButton::InstantPopup);
    };
    m_rateMenu = new QMenu(this);
    m_rateMenu->setObjectName(QStringLiteral("mnuAbtastrate"));
    m_rates = new QActionGroup(this);
    for (int i = 0; i < SampleRateCount; ++i) {
        QAction* a = m_rateMenu->addAction(QString());
        a->setCheckable(true);
        m_rates->addAction(a);
        // Each menu entry captures its own index, matching its position in the action group.
        connect(a, &QAction::triggered, this, [this, i] { chooseSampleRate(i); });
    }
    dropDown("tbAbtastrate", m_rateMenu);
    m_rangeMenu = new QMenu(this);
    m_rangeMenu->setObjectName(QStringLiteral("mnuBereich"));
    m_ranges = new QActionGroup(this);
    for (int i = 0; i < DisplayRangeCount; ++i) {
        QAction* a = m_rangeMenu->addAction(QString());
        a->setCheckable(true);
        m_ranges->addAction(a);
        connect(a, &QAction::triggered, this, [this, i] { chooseDisplayRange(i); });
    }
    dropDown("tbBereich", m_rangeMenu);
    m_exportMenu = new QMenu(this);
    m_exportMenu->setObjectName(QStringLiteral("mnuExport"));
    QAction* chart = m_exportMenu->addAction(QString());
    chart->setObjectName(QStringLiteral("actExportChart"));
    connect(chart, &QAction::triggered, this, [this] { exportChart(); });
    QAction* csv = m_exportMenu->addAction(QString());
    csv->setObjectName(QStringLiteral("actExportCsv"));
    connect(csv, &QAction::triggered, this, [this] { exportCsv(); });
    dropDown("tbExport", m_exportMenu);
}

// Searches the toolbar first, then the export menu, and returns null for an unknown name. The
// callers here use the result without checking, so every name they pass must exist in Buttons or
// the export menu.
QAction* TfrmDataLogger::action(const QString& objectName) const {
    for (QAction* a : m_toolBar->actions())
        if (a->objectName() == objectName)
            return a;
    if (m_exportMenu)
        for (QAction* a : m_exportMenu->actions())
            if (a->objectName() == objectName)
                return a;
    return nullptr;
}

void TfrmDataLogger::retranslate() {
    // The window title is the same in every language.
    setWindowTitle(QStringLiteral("Datalogger"));
    for (const Button& b : Buttons) {
        if (!b.name)
            continue;
        QAction* a = action(QLatin1String(b.name));
        const QString text = DataLoggerTexts::tr(b.text);
        a->setText(text);
        a->setIconText(text); // as it stands: "Start ... Stop" keeps its dots
        a->setToolTip(text);
    }
    const auto rates = m_rates->actions();
    // Rate and range captions are looked up by the entry's position in its group.
    for (int i = 0; i < rates.size(); ++i)
        rates[i]->setText(sampleRateCaption(i));
    const auto ranges = m_ranges->actions();
    for (int i = 0; i < ranges.size(); ++i)
        ranges[i]->setText(displayRangeCaption(i));
    action(QStringLiteral("actExportChart"))
        ->setText(DataLoggerTexts::tr("Grafik exportieren (SVG, PNG, PDF)..."));
    action(QStringLiteral("actExportCsv"))
        ->setText(DataLoggerTexts::tr("Aufzeichnung als CSV exportieren..."));
    m_lineList->retranslate();
    // Reapplies the stored axis settings so the axis titles appear in the new language.
    setAxes(m_axes);
}

void TfrmDataLogger::changeEvent(QEvent* e) {
    // A language change that arrives before the core exists, during construction, is ignored.
    if (e->type() == QEvent::LanguageChange && m_core) {
        retranslate();
        m_core->languageChanged();
        // A file keeps its own titles; its range caption stays what it was.
        refreshLineList();
    }
    QWidget::changeEvent(e);
}

void TfrmDataLogger::FormActivate() {
    m_core->FormActivate();
}

// ---- what the sampling reports ----

void TfrmDataLogger::recordingChanged(const Recording& recording) {
    // While a file is shown, the sampling's recording does not replace it on the chart.
    if (m_fileShown)
        return;
    m_plot.show(recording, lineWidth());
    refreshLineList();
    applyCommands();
}

void TfrmDataLogger::pointsAdded(const Recording& recording) {
    if (!m_fileShown)
        m_plot.sync(recording);
}

void TfrmDataLogger::setPanel(LoggerPanel panel, const QString& text) {
    const auto i = static_cast<std::size_t>(panel);
    // Panel indices beyond the four labels are ignored.
    if (i < m_panels.size())
        m_panels[i]->setText(text);
}

QString TfrmDataLogger::panelText(LoggerPanel panel) const {
    const auto i = static_cast<std::size_t>(panel);
    return i < m_panels.size() ? m_panels[i]->text() : QString();
}

void TfrmDataLogger::setTimeAxis(WallMs from, WallMs to) {
    if (!m_fileShown)
        showSpan(from, to);
}

void TfrmDataLogger::showSpan(WallMs from, WallMs to) {
    // Wall times become chart times with the plot's current offset.
    m_chart->setTimeSpan({m_plot.toChart(from), m_plot.toChart(to)});
}

void TfrmDataLogger::setAxes(const AxisSettings& axes) {
    // The settings are kept so retranslate() can reapply the titles later.
    m_axes = axes;
    const auto title = static_cast<std::size_t>(axes.leftTitle);
    m_chart->setAxisTitle(ValueAxis::Left, title < std::size(LeftTitles)
                                               ? DataLoggerTexts::tr(LeftTitles[title])
                                               : QString());
    m_chart->setTickLabelsVisible(ValueAxis::Left, axes.leftLabels);
    m_chart->setRightAxisVisible(axes.rightAxis);
    m_chart->setAxisTitle(ValueAxis::Right, DataLoggerTexts::tr("Drehzahl [U/min]"));
    // The value range is changed only when leftRange is set; otherwise the chart keeps its current
    // range.
    if (axes.leftRange)
        m_chart->setValueRange({double(axes.leftRange->first), double(axes.leftRange->second)});
}

void TfrmDataLogger::setCommands(const LoggerCommands& commands) {
    m_commands = commands;
    applyCommands();
}

bool TfrmDataLogger::running() const {
    return m_core && m_core->passState() == PassState::Running;
}

void TfrmDataLogger::applyCommands() {
    // Existing comment covers it.
    if (!m_core)
        return; // the sampling reports while it is made; the end of the making applies it
    LoggerCommands c = m_commands;
    const bool replaying = m_replay && m_replay->running();
    if (replaying) {
        // During a replay every command from the core is replaced by a default-constructed
        // LoggerCommands.
        c = LoggerCommands{};
    } else if (m_fileShown) {
        // A file is shown: it may be saved, previewed and looked through; a recording starts
        // after a new selection.
        c.start = c.stop = c.pause = c.pauseToggle = c.pauseDown = false;
        c.saveFile = c.wholeRange = c.preview = true;
    }
    const auto set = [this](const char* name, bool enabled) {
        action(QLatin1String(name))->setEnabled(enabled);
    };
    set("tbDatenAuswahl", c.dataSelect);
    set("tbStart", c.start);
    set("tbStop", c.stop);
    set("tbPause", c.pause);
    QAction* pause = action(QStringLiteral("tbPause"));
    pause->setCheckable(c.pauseToggle);
    pause->setChecked(c.pauseToggle && c.pauseDown);
    set("TBOpenGraphic", c.openFile);
    set("tbSaveLogFile", c.saveFile);
    set("tbStartStop", c.wholeRange);
    set("tbPreview", c.preview);
    QAction* video = action(QStringLiteral("tbVideo"));
    // Enabled during a replay so the same button can stop it; otherwise it is enabled only when a
    // file may be opened.
    video->setEnabled(replaying || c.openFile);
    video->setChecked(replaying);
    const bool anySignal = !shownRecording().signalLines().empty();
    set("tbExport", anySignal && !replaying);
    // Paging is disabled while recording or replaying, because the time axis is being driven then.
    const bool paging = !running() && !replaying;
    for (const char* name : {"tbFirstPage", "tbPrevPage", "tbNextPage", "tbLastPage"})
        set(name, paging);
    set("tbVisibleLines", shownRecording().signalLines().size() > 1);
}

int TfrmDataLogger::lineWidth() const {
    // Width 1 only when the settings ask for exactly 1; any other value, or a missing core, gives
    // 2.
    return m_core && m_core->settings().lineWidth == 1 ? 1 : 2;
}

// ---- commands ----

void TfrmDataLogger::dataSelection() {
    QAction* toggle = action(QStringLiteral("tbDatenAuswahl"));
    // The check state is restored because the click has already toggled the checkable action; it
    // stays checked only if a dialog is open.
    if (m_select || running() || (m_replay && m_replay->running())) {
        toggle->setChecked(bool(m_select));
        return;
    }
    hidePopups();
    m_core->DataSelectionBegin();
    toggle->setChecked(true);
    // The callback, when one is given, wins over the language fixed in the context.
    const QString language = m_languageCode ? m_languageCode() : m_context.language;
    auto* dialog = new TfrmDataSelect(m_context.iniPath, language, m_context.table,
                                      m_context.host.services().ui, this);
    // Deleting the dialog on close clears m_select through QPointer.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_select = dialog;
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        // Once: the dialog deletes itself later and may be told to finish again meanwhile.
        if (m_select != dialog)
            return;
        m_select = nullptr;
        action(QStringLiteral("tbDatenAuswahl"))->setChecked(false);
        // A file shown gives way to the lines of the new selection.
        m_fileShown = false;
        m_file = Recording{};
        m_replay.reset();
        // The file, its replay and its unsaved state are dropped before the core ends the
        // selection and the chart shows the core's recording again.
        m_unsaved = false;
        m_shownInTmp = false;
        m_core->DataSelectionEnd();
        m_plot.show(m_core->recording(), lineWidth());
        refreshLineList();
        applyCommands();
    });
    // open() shows the dialog window-modal and returns at once; the work continues in the finished
    // handler.
    dialog->open();
}

bool TfrmDataLogger::start() {
    // Start is refused while a file is shown or a replay runs, and also when the core's Start()
    // fails.
    if (m_fileShown || (m_replay && m_replay->running()))
        return false;
    hidePopups();
    if (!m_core->Start())
        return false;
    m_unsaved = true;
    // A fresh recording counts as unsaved and as the one DL.tmp holds.
    m_shownInTmp = true;
    setUnsavedMark(true);
    return true;
}

void TfrmDataLogger::stop() {
    // The stop button also ends a running replay, and in that case it does not reach the core.
    if (m_replay && m_replay->running()) {
        stopReplay();
        return;
    }
    m_core->Stop();
}

void TfrmDataLogger::pause() {
    m_core->Pause();
}

void TfrmDataLogger::preview() {
    hidePopups();
    m_chart->openPrintPreview();
}

void TfrmDataLogger::minMax() {
    UserInterface& ui = m_context.host.services().ui;
    const ValueRange now = m_chart->valueRange();
    // The prompt is prefilled with the rounded current range, for example 0;100.
    const QString initial =
        QStringLiteral("%1;%2").arg(std::lround(now.min)).arg(std::lround(now.max));
    const auto text = ui.inputBox(DataLoggerTexts::tr("Grenzen der Y-Achse"),
                                  QStringLiteral("Min;Max:"), initial);
    if (!text)
        return;
    const QStringList parts = text->split(QLatin1Char(';'));
    bool okMin = false;
    bool okMax = false;
    // The input must split into exactly two parts; for example "10; 250" gives 10 and 250 after
    // trimming, while anything else leaves the ok flags false and shows the error message.
    const int min = parts.size() == 2 ? parts[0].trimmed().toInt(&okMin) : 0;
    const int max = parts.size() == 2 ? parts[1].trimmed().toInt(&okMax) : 0;
    // The core may still refuse the pair, which also shows the message.
    if (!okMin || !okMax || !m_core->setLeftAxis(min, max))
        ui.showMessage(DataLoggerTexts::tr("Incorrect input!"));
}

void TfrmDataLogger::scrollPages(int pages) {
    if (running() || (m_replay && m_replay->running()))
        return;
    if (!m_fileShown) {
        m_core->scrollPages(pages);
        return;
    }
    // For example, if displayRangeMs returns 60000 and pages is -10, the file's view moves 600000
    // ms earlier.
    const TimeMs shift = displayRangeMs(m_core->displayRange()) * pages;
    const TimeSpan span = m_chart->timeSpan();
    m_chart->setTimeSpan({span.from + shift, span.to + shift});
}

void TfrmDataLogger::showWholeRecording() {
    if (!m_fileShown) {
        m_core->showWholeRecording();
        return;
    }
    const Recording& r = shownRecording();
    if (const auto first = r.firstTime())
        showSpan(*first, std::max(*r.lastTime(), *first + 1));
    setPanel(LoggerPanel::Range, DataLoggerTexts::tr("Start...Stop"));
}

void TfrmDataLogger::chooseSampleRate(int index) {
    m_core->setSampleRate(index);
    // The check follows the index the core reports after the call, not the one that was clicked.
    m_rates->actions().at(m_core->sampleRate())->setChecked(true);
}

void TfrmDataLogger::chooseDisplayRange(int index) {
    m_core->setDisplayRange(index);
    m_ranges->actions().at(m_core->displayRange())->setChecked(true);
    // For a file shown without a running replay, the view jumps to latestSpan over the file's
    // first and last times at the new range's length.
    if (!m_fileShown || (m_replay && m_replay->running()))
        return;
    const Recording& r = shownRecording();
    if (const auto first = r.firstTime()) {
        const TimeSpan span =
            latestSpan(*first, *r.lastTime(), displayRangeMs(m_core->displayRange()));
        showSpan(span.from, span.to);
    }
}

// ---- the line list ----

void TfrmDataLogger::refreshLineList() {
    m_lineList->fill(m_plot.signalLines());
    // With at most one signal line the popup is hidden, matching applyCommands, which disables its
    // button.
    if (m_plot.signalLines().size() <= 1)
        m_lineList->hide();
    action(QStringLiteral("tbVisibleLines"))->setChecked(m_lineList->isVisible());
    applyCommands();
}

void TfrmDataLogger::toggleLineList() {
    if (m_lineList->isVisible() || m_plot.signalLines().size() <= 1) {
        m_lineList->hide();
    } else {
        m_lineList->fill(m_plot.signalLines());
        placeLineList();
        m_lineList->show();
        m_lineList->raise();
        m_lineList->setFocus();
    }
    action(QStringLiteral("tbVisibleLines"))->setChecked(m_lineList->isVisible());
}

void TfrmDataLogger::placeLineList() {
    QWidget* button = m_toolBar->widgetForAction(action(QStringLiteral("tbVisibleLines")));
    const int x = button ? button->mapTo(this, QPoint(0, 0)).x() : 0;
    const int y = m_chart->geometry().top();
    // x is clamped so the popup stays inside the window. For example, with width 800, popup width
    // 200 and the button at 700, x becomes 600; a popup wider than the window goes to 0.
    m_lineList->move(std::max(0, std::min(x, width() - m_lineList->width())), y);
}

void TfrmDataLogger::hidePopups() {
    m_lineList->hide();
    // The checkable button is unchecked to match the hidden popup.
    action(QStringLiteral("tbVisibleLines"))->setChecked(false);
    m_rateMenu->hide();
    m_rangeMenu->hide();
    m_exportMenu->hide();
}

// ---- keys and the cursor ----

void TfrmDataLogger::keyPressEvent(QKeyEvent* e) {
    // Left and Right page by ten, Down and Up by one, going through the same checks as the
    // toolbar.
    switch (e->key()) {
    case Qt::Key_Left:
        scrollPages(-10);
        return;
    case Qt::Key_Down:
        scrollPages(-1);
        return;
    case Qt::Key_Up:
        scrollPages(1);
        return;
    case Qt::Key_Right:
        scrollPages(10);
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

bool TfrmDataLogger::cursorActive() const {
    // The cursor works on a shown file, or on the recording in any state except Selecting.
    return m_fileShown || (m_core && m_core->passState() != PassState::Selecting);
}

QString TfrmDataLogger::cursorText(TimeMs t, double value) const {
    const WallMs w = m_plot.toWall(t);
    // The value is rounded to one decimal, so 12.345 shows as 12.3.
    const double rounded = std::round(value * 10) / 10;
    return TimeText(QDateTime(wallDate(w), wallTime(w))) + QStringLiteral("  ,  ") +
           QLocale().toString(rounded);
}

QString TfrmDataLogger::spanText() const {
    const auto delta = m_chart->cursorDelta();
    if (!delta)
        return {};
    // The delta in ms is shown in seconds to three places, so 1500 shows as 1.500 with the
    // locale's decimal sign; the leading spaces separate it from the cursor text.
    return QStringLiteral("     \u0394t = %1 s").arg(QLocale().toString(*delta / 1000.0, 'f', 3));
}

void TfrmDataLogger::onHover(TimeMs t, double value) {
    if (!cursorActive())
        return;
    const QString text = cursorText(t, value);
    setPanel(LoggerPanel::Cursor, text + spanText());
    // The on-chart label follows the mouse only while a button is held or the pass is paused.
    if (m_pressed || m_core->passState() == PassState::Paused)
        m_chart->showCursorLabel(QLatin1Char('(') + text + QLatin1Char(')'));
}

void TfrmDataLogger::onPress(TimeMs t, double value) {
    hidePopups();
    if (!cursorActive())
        return;
    m_pressed = true;
    m_chart->showCursorLabel(QLatin1Char('(') + cursorText(t, value) + QLatin1Char(')'));
}

void TfrmDataLogger::onRelease() {
    m_pressed = false;
    // When paused, the label stays after the release and onHover keeps updating it.
    if (m_core->passState() != PassState::Paused)
        m_chart->hideCursorLabel();
}

} // namespace ardulen
