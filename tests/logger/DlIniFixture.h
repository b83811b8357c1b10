/*
 * Gives the DL.INI tests two helpers. DlIniFile owns a temporary directory and writes and reads
 * the DL.INI inside it. Files on disk have CRLF line ends, while tests write and compare plain LF
 * text. Translation loads one compiled language file from the resources and installs it into the
 * application only while the object lives.
 */
#pragma once

#include "core/AtomicWrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace ardulen::test {

// A DL.INI in a fresh directory, written from lines.
struct DlIniFile {
    QTemporaryDir dir;
    // This works because members are built in declaration order, so dir already exists when its
    // file path is taken.
    QString path = dir.filePath(QStringLiteral("DL.INI"));

    void write(const QByteArray& text) {
        QByteArray bytes = text;
        bytes.replace("\n", "\r\n");
        ASSERT_TRUE(writeFileAtomically(path, bytes));
    }
    QByteArray bytes() const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll().replace("\r\n", "\n") : QByteArray();
    }
};

// The program's translation of one language, installed while it lives.
class Translation {
public:
    explicit Translation(const char* locale) {
        m_loaded =
            m_translator.load(QStringLiteral(":/i18n/ardulen_%1.qm").arg(QLatin1String(locale)));
        EXPECT_TRUE(m_loaded) << locale;
        // Installing only on success keeps the destructor's removal paired with a real
        // installation.
        if (m_loaded)
            QCoreApplication::installTranslator(&m_translator);
    }
    ~Translation() {
        if (m_loaded)
            QCoreApplication::removeTranslator(&m_translator);
    }
    const QTranslator& translator() const { return m_translator; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

} // namespace ardulen::test
