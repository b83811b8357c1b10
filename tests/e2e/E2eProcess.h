#pragma once

// The two programs of an end-to-end test: a simulator on a pseudo-terminal of its own, and
// one command line run at a time against it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <atomic>

namespace ardulen::e2e {

struct Result {
    int exitCode = -1;
    QStringList out;
    QString err;
};

// One simulator process with a link of its own; stopped (and its link gone) at the end. It
// runs the small built-in image unless `args` name another firmware.
class Devsim {
public:
    explicit Devsim(const QStringList& args) {
        static std::atomic<int> counter{0};
        m_link = QDir::temp().filePath(QStringLiteral("ardulen-e2e-%1-%2")
                                           .arg(QCoreApplication::applicationPid())
                                           .arg(++counter));
        m_stats = m_link + QStringLiteral(".stats");
        m_proc.setProgram(QStringLiteral(ARDULEN_DEVSIM));
        m_proc.setArguments(
            QStringList{"--link", m_link, "--stats", m_stats, "--firmware", "demo"} + args);
        m_proc.start();
        // Ready when the link exists.
        for (int i = 0; i < 500 && !QFileInfo(m_link).isSymLink(); ++i) {
            if (m_proc.state() == QProcess::NotRunning)
                break;
            QThread::msleep(10);
        }
    }
    ~Devsim() { stop(); }
    Devsim(const Devsim&) = delete;
    Devsim& operator=(const Devsim&) = delete;

    bool ready() const { return QFileInfo(m_link).isSymLink(); }
    const QString& link() const { return m_link; }
    // Stops the simulator; returns its summary line ("... pc-bytes=N ...").
    QString stop() {
        if (m_proc.state() != QProcess::NotRunning) {
            m_proc.terminate();
            if (!m_proc.waitForFinished(5000)) {
                m_proc.kill();
                m_proc.waitForFinished(2000);
            }
        }
        QFile f(m_stats);
        QString summary;
        if (f.open(QIODevice::ReadOnly))
            summary = QString::fromUtf8(f.readAll()).trimmed();
        f.close();
        QFile::remove(m_stats);
        return summary;
    }

private:
    QProcess m_proc;
    QString m_link;
    QString m_stats;
};

inline Result cli(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(ARDULEN_CLI), args);
    Result r;
    if (!p.waitForFinished(60'000)) {
        p.kill();
        p.waitForFinished();
        r.err = "timed out";
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace ardulen::e2e
