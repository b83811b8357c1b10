// The logger window in virtual time against the simulated burner control: the offer to save
// at close, replay timing, one recording at a time, a language change and the recovery of an
// unsaved DL.tmp; and the main window's entry that opens the windows.
#include "SamplingFixture.h"

#include "app/QtProtocolFactory.h"
#include "app/ui/MainForm.h"
#include "app/ui/ScanConnector.h"
#include "app/ui/Translator.h"
#include "core/Normalize.h"
#include "logger/LogFile.h"
#include "logger/ui/LineListPopup.h"
#include "logger/ui/LogReplay.h"
#include "logger/ui/TfrmDataLogger.h"
#include "logger/ui/TfrmDataSelect.h"
#include "widgets/chart/ChartView.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

using namespace ardulen;
using namespace ardulen::test;

namespace {

// Flame current and the safety chain (a digital signal) of the burner control; replays at ten
// times the recorded pace.
const QByteArray TwoSignals = "[DataLogger]\r\nAbtastrate=1\r\nVideo=1\r\nTurboFactor=10\r\n"
                              "[KLD400]\r\nDatenAuswahlCount=2\r\n"
                              "Legend0=cFlammenstrom+\r\nVarname0=Z_Ion_dmueA\r\n"
                              "DataTyp0=UChar\r\nGain0=0.1\r\nMax0=30\r\n"
                              "Legend1=cSicherheitskette+\r\nVarname1=SK1\r\nDataTyp1=Bit\r\n";

const QString SaveQuestion = "Soll die Protokolldatei des Datenloggers gespeichert werden?";

struct LoggerWindow : SamplingFixture {
    // Each test starts with the burner control on Vira2 and TwoSignals written as the logger's
    // settings.
    void SetUp() override {
        burnerOnVira2();
        writeIni(TwoSignals);
    }
    std::unique_ptr<TfrmDataLogger> open() {
        auto w = std::make_unique<TfrmDataLogger>(
            DataLoggerWindowContext{context(), [] { return QStringLiteral("DEU"); }});
        // Without delete-on-close the unique_ptr keeps ownership, so a test may still use the
        // window after close(), as the replay test does.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->resize(900, 500);
        w->show();
        return w;
    }
    QString file(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // Returns nullopt when the file cannot be opened; otherwise the whole content is parsed with
    // the default format.
    static std::optional<LogReadResult> read(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return readLogFile(f.readAll(), LogFormat{});
    }
    // 0 for a recording without a time base.
    static std::size_t rows(const Recording& r) {
        return r.timeBase() ? r.timeBase()->points.size() : 0;
    }
};

// Runs the close-offer test once for each display name given below.
struct CloseOffer : LoggerWindow, ::testing::WithParamInterface<const char*> {};

} // namespace

// The offer used to depend on which line came second: with a right axis it never came.
TEST_P(CloseOffer, AnUnsavedRecordingIsOfferedAndSavedWithItsPicture) {
    table[1].DisplayName = GetParam();
    auto w = open();
    ASSERT_TRUE(w->start()) << ui.messages.join(" | ").toStdString();
    ASSERT_TRUE(runPasses(w->core(), 5));
    w->stop();
    // The name without "KLD" is the one expected to put a line on the right axis.
    EXPECT_EQ(w->core().recording().hasRightAxis(), !QString(GetParam()).contains("KLD"));
    EXPECT_TRUE(w->unsaved());
    EXPECT_TRUE(TfrmDataLogger::hasUnsavedRecording(tmpPath()));

    ui.answers = {Answer::Yes, Answer::No}; // save it; absolute times
    // Given without an extension; the save writes run.LOG and the picture run.svg beside it.
    ui.inputs = {file("run")};
    w->close();
    ASSERT_EQ(ui.questions.value(0), SaveQuestion);
    const auto saved = read(file("run.LOG"));
    ASSERT_TRUE(saved) << ui.messages.join(" | ").toStdString();
    EXPECT_EQ(rows(saved->recording), 5u);
    EXPECT_EQ(saved->recording.signalLines().size(), 2u);
    EXPECT_TRUE(QFileInfo(file("run.svg")).size() > 0);
    EXPECT_FALSE(TfrmDataLogger::hasUnsavedRecording(tmpPath()));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutRightAxis, CloseOffer,
                         ::testing::Values("KLD400 VELDOR -Fw01", "BCU 460 -Fw01"));

TEST_F(LoggerWindow, ASavedOrEmptyRecordingIsNotOfferedAgain) {
    auto w = open();
    ASSERT_TRUE(w->start());
    ASSERT_TRUE(runPasses(w->core(), 2));
    w->stop();
    ui.answers = {Answer::Yes, Answer::Yes}; // save it with relative times
    // Here the name already ends in .LOG and is read back under that same name.
    ui.inputs = {file("rel.LOG")};
    w->saveLogFile();
    ASSERT_TRUE(read(file("rel.LOG")));
    EXPECT_FALSE(w->unsaved());
    ui.questions.clear();
    w->close();
    EXPECT_TRUE(ui.questions.isEmpty()) << ui.questions.join(" | ").toStdString();

    // A window that never recorded has nothing to offer.
    auto idle = open();
    idle->close();
    EXPECT_TRUE(ui.questions.isEmpty());
}

TEST_F(LoggerWindow, ASecondWindowMayNotRecordWhileTheFirstDoes) {
    auto first = open();
    auto second = open();
    ASSERT_TRUE(first->start());
    // Only one window may record at a time; the refusal is shown as the German text checked below.
    EXPECT_FALSE(second->start());
    EXPECT_TRUE(shown("Ein anderes Datalogger-Fenster zeichnet bereits auf!"));
    ASSERT_TRUE(runPasses(first->core(), 2));
    // The refused window's core ran no passes while the first recorded, and it may start once the
    // first has stopped.
    EXPECT_EQ(passes(second->core()), 0u);
    first->stop();
    EXPECT_TRUE(second->start());
    second->stop();
}

TEST_F(LoggerWindow, CursorTextInThePanelAndTheYellowLabelWhilePausedOrPressed) {
    auto w = open();
    ChartView& chart = w->chart();
    // A time 1.5 s into the chart's span, used for every cursor event below.
    const TimeMs t = chart.timeSpan().from + 1500;
    emit chart.hovered(t, 12.34);
    EXPECT_TRUE(w->panelText(LoggerPanel::Cursor).isEmpty()) << "nothing recorded yet";
    ASSERT_TRUE(w->start());
    ASSERT_TRUE(runPasses(w->core(), 2));
    // 12.34 is shown with one decimal in the current locale, after the time and a "  ,  "
    // separator.
    const QString text =
        TimeText(QDateTime::fromMSecsSinceEpoch(t)) + "  ,  " + QLocale().toString(12.3);
    emit chart.hovered(t, 12.34);
    EXPECT_EQ(w->panelText(LoggerPanel::Cursor), text);
    // Hovering alone fills the panel but shows no label. Pressing shows the text in parentheses
    // until release, and while paused, hovering shows it too.
    EXPECT_FALSE(chart.cursorLabelShown());
    emit chart.pressed(t, 12.34);
    EXPECT_EQ(chart.cursorLabelText(), "(" + text + ")");
    emit chart.released();
    EXPECT_FALSE(chart.cursorLabelShown());
    w->pause();
    emit chart.hovered(t, 12.34);
    EXPECT_TRUE(chart.cursorLabelShown());
    EXPECT_EQ(chart.cursorLabelText(), "(" + text + ")");
    w->stop();
}

TEST_F(LoggerWindow, LanguageChangeKeepsTheLinesTheirPointsAndLooks) {
    auto w = open();
    ASSERT_TRUE(w->start());
    ASSERT_TRUE(runPasses(w->core(), 3));
    ChartView& chart = w->chart();
    w->toggleLineList();
    ASSERT_TRUE(w->lineList().isVisible());
    ASSERT_EQ(w->lineList().count(), 2);
    // Chart series indices of the two list rows, kept so the same series can be checked after the
    // change.
    const int flame = w->lineList().chartLine(0);
    const int chain = w->lineList().chartLine(1);
    // Hides the flame line and recolours the chain line, so the change can be seen to keep both.
    w->lineList().item(0)->setCheckState(Qt::Unchecked);
    chart.setSeriesColour(chain, Qt::magenta);
    const int count = chart.seriesCount();
    const std::size_t points = chart.points(flame).size();
    ASSERT_EQ(chart.style(flame).title, "Flammenstrom");

    Translator translator;
    // After apply(2) the titles read in English; after apply(1) they read in German again. Sending
    // the posted LanguageChange events makes the window retranslate now rather than in a later
    // event loop pass.
    translator.apply(2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(chart.seriesCount(), count);
    EXPECT_EQ(chart.style(flame).title, "Flame current");
    EXPECT_EQ(chart.style(chain).title, ".Safety interlocks");
    EXPECT_EQ(chart.points(flame).size(), points);
    EXPECT_FALSE(chart.style(flame).visible);
    EXPECT_EQ(chart.style(chain).colour, QColor(Qt::magenta));
    // The chain's zero line takes the same colour as the chain.
    EXPECT_EQ(chart.style(*chart.zeroLineOf(chain)).colour, QColor(Qt::magenta));
    EXPECT_EQ(w->action("TBOpenGraphic")->toolTip(), "Read protocol file");
    // Only the first 11 characters, the label before the rate value.
    EXPECT_EQ(w->panelText(LoggerPanel::Rate).left(11), "Sample rate");
    EXPECT_EQ(w->lineList().item(0)->text(), "Flame current");
    translator.apply(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(chart.style(flame).title, "Flammenstrom");
    w->stop();
}

TEST_F(LoggerWindow, AnUnsavedRecordingLeftInTmpIsOfferedOnceItsWindowIsGone) {
    {
        auto w = open();
        ASSERT_TRUE(w->start());
        ASSERT_TRUE(runPasses(w->core(), 4));
        // The window goes without its close, as when the program ends abruptly.
    }
    // The temporary file still holds the unsaved four-pass recording.
    ASSERT_TRUE(TfrmDataLogger::hasUnsavedRecording(tmpPath()));
    auto w = open();
    ui.answers = {Answer::Yes};
    // With Yes the window shows the recovered recording as a file. It has four rows and two
    // signals, recording is disabled, saving is enabled, and it is still unsaved.
    w->offerRecovery();
    ASSERT_EQ(ui.questions.size(), 1);
    EXPECT_TRUE(ui.questions[0].contains("wurde nicht gespeichert"))
        << ui.questions[0].toStdString();
    EXPECT_TRUE(w->showingFile());
    EXPECT_TRUE(w->unsaved());
    EXPECT_EQ(rows(w->shownRecording()), 4u);
    EXPECT_EQ(w->shownRecording().signalLines().size(), 2u);
    EXPECT_FALSE(w->action("tbStart")->isEnabled());
    EXPECT_TRUE(w->action("tbSaveLogFile")->isEnabled());

    ui.questions.clear();
    ui.answers = {Answer::No}; // not worth keeping
    w->close();
    EXPECT_EQ(ui.questions.value(0), SaveQuestion);
    // Declining at close discards it, so a new window offers no recovery afterwards.
    EXPECT_FALSE(TfrmDataLogger::hasUnsavedRecording(tmpPath()));
    ui.questions.clear();
    open()->offerRecovery();
    EXPECT_TRUE(ui.questions.isEmpty());
}

TEST(LogReplayWait, GapsDividedByTheFactorWithinFiveSeconds) {
    const struct {
        WallMs gap;
        int turbo;
        std::uint32_t wait;
    } cases[] = {{1000, 10, 100}, {1500, 10, 150},  {1000, 1, 1000},
                 {1000, 0, 1000}, {1000, -3, 1000}, {0, 10, 0},
                 {-2000, 1, 0},   {60000, 1, 5000}, {60000, 10, 5000}};
    // The wait is the gap divided by the factor. Factors of 1 or below (0, -3) leave the gap as it
    // is, and negative gaps wait 0. Any wait is capped at 5000 ms, so 60000 / 10 = 6000 becomes
    // 5000.
    for (const auto& c : cases)
        EXPECT_EQ(LogReplay::waitFor(c.gap, c.turbo), c.wait) << c.gap << " / " << c.turbo;
}

TEST_F(LoggerWindow, ReplayShowsRowsAtTenTimesTheirPaceAndStopsWithTheWindow) {
    QFile f(file("replay.LOG"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The rows are at 0, 1, 2.5 and 60 s. With TurboFactor=10 they are due 100, 250 and 5250 ms
    // after the first, because the last gap of 57.5 s / 10 = 5750 ms is capped at 5000.
    f.write("Datenaufzeichnung 01.03.2024 10:00:00\r\ndd.MM.yyyy\r\n\t\tFlammenstrom\t.Flamme\t\r\n"
            "01.03.2024  \t10:00:00,000\t1,0\t0\t\r\n"
            "01.03.2024  \t10:00:01,000\t2,0\t1\t\r\n"
            "01.03.2024  \t10:00:02,500\t3,0\t1\t\r\n"
            "01.03.2024  \t10:01:00,000\t4,0\t0\t\r\n");
    f.close();
    auto w = open();
    ASSERT_TRUE(w->action("tbVideo")->isVisible());
    ASSERT_TRUE(w->readLogFile(file("replay.LOG"), true));
    const LogReplay& replay = *w->replay();
    // The first row is shown at once, and recording is disabled while a file is shown.
    EXPECT_EQ(replay.rowsShown(), 1u);
    EXPECT_FALSE(w->action("tbStart")->isEnabled());
    // 1 s at ten times: 100 ms; 1.5 s: 150 ms; the long gap waits five seconds at most.
    const struct {
        std::uint32_t due; // since the first row
        std::size_t rows;
    } steps[] = {{100, 2}, {250, 3}, {5250, 4}};
    const Tick t0 = rt.now();
    for (const auto& s : steps) {
        // Runs to 2 ms before each due time, measured from t0, then 4 ms past it, so each row must
        // appear within 2 ms of its due time.
        rt.runFor(s.due - 2 - (rt.now() - t0));
        EXPECT_EQ(replay.rowsShown(), s.rows - 1) << "before " << s.due;
        rt.runFor(4);
        EXPECT_EQ(replay.rowsShown(), s.rows) << "after " << s.due;
    }
    EXPECT_FALSE(replay.running());
    // All four rows reached the shown recording.
    EXPECT_EQ(w->shownRecording().lines[2].points.size(), 4u);
    EXPECT_TRUE(w->action("tbSaveLogFile")->isEnabled());

    // A new selection puts the file away and lets a recording start.
    w->dataSelection();
    ASSERT_NE(w->selectionDialog(), nullptr);
    EXPECT_FALSE(w->action("TBOpenGraphic")->isEnabled());
    // Closing the dialog puts the file away and enables recording again.
    w->selectionDialog()->closeButton().click();
    EXPECT_FALSE(w->showingFile());
    EXPECT_TRUE(w->action("tbStart")->isEnabled());
    EXPECT_TRUE(w->shownRecording().signalLines().empty());

    // Again, and the window closes half way: nothing is shown after.
    ASSERT_TRUE(w->readLogFile(file("replay.LOG"), true));
    // 120 ms is past the second row at 100 ms but before the third at 250 ms.
    rt.runFor(120);
    ASSERT_EQ(w->replay()->rowsShown(), 2u);
    w->close();
    // Closing stops the replay; the window object is still there because it is not deleted on
    // close.
    EXPECT_FALSE(w->replay()->running());
    rt.runFor(10000);
    EXPECT_EQ(w->replay()->rowsShown(), 2u);
}

TEST(LoggerMenu, EachChoiceOpensAnotherLoggerWindowWhenTheSettingsShowTheEntry) {
    // Runs once with the [Extras] DL=1 entry and once without. Each pass builds its own directory,
    // runtime and main form.
    for (const bool shown : {true, false}) {
        QTemporaryDir dir;
        QFile ini(QDir(dir.path()).filePath("Vyr.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Language]\r\nInstLang=1\r\nLang=1\r\n[Interface]\r\nProtocol=COCO\r\n");
        if (shown)
            ini.write("[Extras]\r\nDL=1\r\n");
        ini.close();
        SimRuntime rt{1000};
        RecordingUserInterface ui;
        QtProtocolFactory factory;
        TMainForm form(rt, ui, factory, dir.path());
        form.showSplashWindow = false;
        form.show();
        form.start();
        rt.runFor(200 + 500 + 1); // splash tick, connect tick
        QAction* entry = form.action("mnuBusGraphic");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->isVisible(), shown);
        // The F4 shortcut is set whether or not the entry is visible.
        EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_F4));
        // Two calls give two logger windows when the entry is shown and none when it is hidden,
        // counted by object name among the MDI subwindows.
        form.scanConnector().openDataLogger();
        form.scanConnector().openDataLogger();
        int loggers = 0;
        for (QMdiSubWindow* sub : form.mdiArea()->subWindowList())
            loggers += sub->widget()->objectName() == "frmDataLogger";
        EXPECT_EQ(loggers, shown ? 2 : 0);
    }
}
