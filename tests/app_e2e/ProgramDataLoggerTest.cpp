// The program records the burner control's signals as a technician does: the main window
// connects to the simulator over a pseudo-terminal, opens a logger window through its own
// command, records a few seconds in real time, saves the protocol file with its chart picture,
// and the file reads back with the section's signals and the flame current's values.
#include "app/QtProtocolFactory.h"
#include "app/ui/MainForm.h"
#include "app/ui/ScanConnector.h"
#include "core/QtRuntime.h"
#include "logger/LogFile.h"
#include "logger/LoggerCatalogue.h"
#include "logger/ui/TfrmDataLogger.h"
#include "support/RecordingUserInterface.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace ardulen;

namespace {

// The demo's logger settings and its burner control's section.
constexpr const char* DlIni = "[DataLogger]\r\nLineWidth=1\r\ntmpFile=1\r\nAbtastrate=2\r\n"
                              "Bereich=1\r\nMin=-24\r\nMax=100\r\n"
                              "[KLD40]\r\nDatenAuswahlCount=4\r\n"
                              "Legend0=cFlammenstrom+\r\nVarname0=Z_Ion_dmueA\r\nDataTyp0=UChar\r\n"
                              "Offset0=0\r\nGain0=0.1\r\n"
                              "Legend1=cThermostat+\r\nVarname1=Th\r\nDataTyp1=Bit\r\n"
                              "Legend2=cFlamme+\r\nVarname2=Z_FL\r\nDataTyp2=Bit\r\n"
                              "Legend3=cZuendung\r\nVarname3=Zuend\r\nDataTyp3=Bit\r\n";

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

struct ProgramDataLoggerTest : ::testing::Test {
    QTemporaryDir dir;
    QString link;
    QProcess devsim;
    QtRuntime rt;
    test::RecordingUserInterface ui;
    QtProtocolFactory factory;
    std::unique_ptr<TMainForm> form;

    void SetUp() override {
        link = dir.filePath("ttySIM");
        devsim.start(QStringLiteral(ARDULEN_DEVSIM), {"--protocol", "vira2", "--baud", "19200",
                                                      "--firmware", "kld400", "--link", link});
        for (int i = 0; i < 500 && !QFileInfo(link).isSymLink(); ++i)
            QThread::msleep(10);
        ASSERT_TRUE(QFileInfo(link).isSymLink()) << "simulator did not start";
        QFile::copy(QStringLiteral(ARDULEN_FIRMWARE_DIR "/0001240.syc"),
                    dir.filePath("0001240.syc"));
        ASSERT_TRUE(writeFile(dir.filePath("Vyr.ini"),
                              "[Language]\r\nInstLang=1\r\nLang=2\r\n"
                              "[Interface]\r\nProtocol=SCom\r\nInst=1\r\nPort=1\r\nDevice=" +
                                  link.toUtf8() +
                                  "\r\nBaudrate=19200\r\nEcho=1\r\n[Dlgs]\r\nPWPara=1\r\n"
                                  "[Extras]\r\nDL=1\r\n"));
        ASSERT_TRUE(writeFile(dir.filePath("DL.INI"), DlIni));
    }
    void TearDown() override {
        form.reset();
        devsim.terminate();
        if (!devsim.waitForFinished(5000))
            devsim.kill();
    }

    TfrmDataLogger* loggerWindow() const {
        for (QMdiSubWindow* sub : form->mdiArea()->subWindowList())
            if (auto* w = dynamic_cast<TfrmDataLogger*>(sub->widget()))
                return w;
        return nullptr;
    }
};

} // namespace

TEST_F(ProgramDataLoggerTest, RecordsSavesTheLogWithItsPictureAndReadsItBack) {
    factory.configDirectory = dir.path();
    form = std::make_unique<TMainForm>(rt, ui, factory, dir.path());
    form->showSplashWindow = false;
    form->resize(1024, 700);
    form->show();
    form->start();

    ScanConnector& scan = form->scanConnector();
    ASSERT_TRUE(rt.waitUntil(
        [&] { return scan.table().DeviceCount == 1 && !scan.scan().ScanActive(); }, 20000))
        << ui.messages.join('|').toStdString();

    scan.openDataLogger();
    TfrmDataLogger* logger = loggerWindow();
    ASSERT_NE(logger, nullptr) << "the logger command opened no window";
    logger->FormActivate();
    ASSERT_TRUE(logger->start()) << ui.messages.join('|').toStdString();

    // About three seconds of passes over the real line: the time base gains a point per pass.
    const auto passes = [&] {
        const RecordingLine* base = logger->core().recording().timeBase();
        return base ? base->points.size() : std::size_t{0};
    };
    const auto span = [&] {
        const Recording& r = logger->core().recording();
        return r.firstTime() && r.lastTime() ? *r.lastTime() - *r.firstTime() : WallMs{0};
    };
    ASSERT_TRUE(rt.waitUntil([&] { return passes() >= 3 && span() >= 3000; }, 15000))
        << passes() << " passes; " << ui.messages.join('|').toStdString();
    logger->stop();
    ASSERT_TRUE(rt.waitUntil([&] { return logger->core().stopped(); }, 5000));

    // Save: yes, to this file, absolute times.
    const QString logPath = dir.filePath("RUN1.LOG");
    ui.answers = {Answer::Yes, Answer::No};
    ui.inputs = {logPath};
    logger->saveLogFile();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
    EXPECT_FALSE(logger->unsaved());
    ASSERT_TRUE(QFileInfo::exists(logPath));
    const QString picture = dir.filePath("RUN1.svg");
    EXPECT_EQ(pictureNameFor(logPath), picture);
    ASSERT_TRUE(QFileInfo::exists(picture));
    QFile svg(picture);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));

    QFile file(logPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    LogWarning error;
    const auto read = readLogFile(file.readAll(), logFormatFor(QLocale()), &error);
    ASSERT_TRUE(read) << error.text(logPath).toStdString();
    EXPECT_TRUE(read->warnings.empty()) << read->warnings.front().text(logPath).toStdString();

    // The ticked signals of the section, in their order; the unticked ignition is not there.
    QStringList titles;
    for (std::size_t i : read->recording.signalLines())
        titles << read->recording.lines[i].title;
    const QStringList expected{translateLegend("cFlammenstrom"), translateLegend("cThermostat"),
                               translateLegend("cFlamme")};
    EXPECT_EQ(titles, expected);

    const RecordingLine* base = read->recording.timeBase();
    ASSERT_NE(base, nullptr);
    EXPECT_GE(base->points.size(), 2U);
    ASSERT_FALSE(read->recording.signalLines().empty());
    const RecordingLine& flame = read->recording.lines[read->recording.signalLines().front()];
    ASSERT_GE(flame.points.size(), 2U);
    // One byte in 0.1 uA: 0 without a flame, about 11 with one.
    for (const RecordingPoint& p : flame.points) {
        EXPECT_GE(p.value, 0.0);
        EXPECT_LE(p.value, 25.5);
    }
    // The file holds what the window recorded, row for row.
    const RecordingLine* recorded = logger->core().recording().timeBase();
    ASSERT_NE(recorded, nullptr);
    EXPECT_EQ(base->points.size(), recorded->points.size());
}
