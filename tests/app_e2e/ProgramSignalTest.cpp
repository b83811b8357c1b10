// A service stop or a logout sends SIGTERM to the running program: it ends as File > Exit
// does, with its settings written back and the terminal's log complete.
#include "core/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>

namespace {

bool waitFor(const std::function<bool()>& done, int ms) {
    for (int i = 0; i < ms / 20; ++i) {
        if (done())
            return true;
        QThread::msleep(20);
    }
    return done();
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(ProgramSignalTest, SigtermWritesTheSettingsOnceAndClosesTheTerminalLog) {
    QTemporaryDir dir;
    const QString link = dir.filePath("ttySIM");
    QProcess devsim;
    devsim.start(QStringLiteral(ARDULEN_DEVSIM), {"--protocol", "vira2", "--baud", "19200",
                                                  "--firmware", "kld400", "--link", link});
    ASSERT_TRUE(waitFor([&] { return QFileInfo(link).isSymLink(); }, 5000))
        << "simulator did not start";
    QFile::copy(QStringLiteral(ARDULEN_FIRMWARE_DIR "/0001240.syc"), dir.filePath("0001240.syc"));
    const QString iniPath = dir.filePath("Vyr.ini");
    {
        QFile ini(iniPath);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // No Lang, no logo and no serial details yet: the shutdown writes them.
        ini.write("[Language]\r\nInstLang=1\r\n[Interface]\r\nProtocol=SCom\r\nInst=1\r\nDevice=" +
                  link.toUtf8() + "\r\nBaudrate=19200\r\nEcho=1\r\n[Entwicklung]\r\nM51=x.m51\r\n");
    }
    const QByteArray before = readAll(iniPath);

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", dir.path()); // its own instance lock
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(ARDULEN_PROGRAM), {"--terminal-log", "--open-device"});
    ASSERT_TRUE(program.waitForStarted(5000));

    // The terminal opens at the connect step and starts its log; the device window's reads
    // keep the line busy after that.
    const QString log = dir.filePath("terminal.tmp");
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(log); }, 20000))
        << program.readAllStandardError().toStdString();
    QThread::msleep(2000);
    EXPECT_EQ(readAll(iniPath), before) << "nothing written while running";
    const QByteArray logBefore = readAll(log);

    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "not killed by the signal";
    EXPECT_EQ(program.exitCode(), 0);

    ardulen::IniFile ini;
    ASSERT_TRUE(ini.load(iniPath));
    EXPECT_EQ(ini.readInteger("Language", "Lang", 0), 2);
    EXPECT_FALSE(ini.readString("Statusbar", "Logo", "").isEmpty());
    EXPECT_EQ(ini.readString("Interface", "Protocol", ""), "SCom");
    EXPECT_TRUE(ini.readBool("Interface", "Inst", false));
    EXPECT_EQ(ini.readInteger("Interface", "Baudrate", 0), 19200);
    EXPECT_EQ(ini.readString("Interface", "Device", ""), link);
    EXPECT_EQ(ini.readString("Entwicklung", "M51", ""), "x.m51");
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.ini*"}, QDir::Files | QDir::Hidden) ==
                QStringList{"Vyr.ini"})
        << "written atomically: no temporary file left";

    // The lines still in the pane went into the log when the terminal closed.
    const QByteArray text = readAll(log);
    EXPECT_TRUE(text.startsWith("Terminal file "));
    EXPECT_TRUE(text.startsWith(logBefore));
    EXPECT_GT(text.size(), logBefore.size()) << logBefore.right(200).toStdString();
    EXPECT_TRUE(text.mid(logBefore.size()).contains("<")) << text.right(300).toStdString();
    EXPECT_TRUE(text.endsWith("\r\n"));

    devsim.terminate();
    if (!devsim.waitForFinished(5000))
        devsim.kill();
}
