/*
 * Switches the program's language by keeping up to two QTranslators installed: the program's own
 * compiled-in translation, which German does not need, and Qt's base translation from Qt's
 * translation directory. apply first removes and drops both, so it can be called repeatedly. The
 * destructor removes any installed translator before its owner frees it.
 */
#include "Translator.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace ardulen {

Translator::~Translator() {
    if (m_app)
        QCoreApplication::removeTranslator(m_app.get());
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
}

// Numbers 2 and 3, and any unknown number, all map to English.
QString Translator::localeOf(int lang) {
    switch (lang) {
    case 1:
        return QStringLiteral("de");
    case 4:
        return QStringLiteral("fr");
    case 5:
        return QStringLiteral("es");
    case 6:
        return QStringLiteral("it");
    case 7:
        return QStringLiteral("cs");
    default:
        return QStringLiteral("en");
    }
}

bool Translator::apply(int lang) {
    if (m_app)
        QCoreApplication::removeTranslator(m_app.get());
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
    m_app.reset();
    m_qt.reset();
    // The number is stored before loading, so language() reports it even when the translation
    // fails to load.
    m_lang = lang;
    const QString locale = localeOf(lang);
    bool ok = true;
    if (locale != QLatin1String("de")) {
        m_app = std::make_unique<QTranslator>();
        ok = m_app->load(QStringLiteral(":/i18n/ardulen_") + locale + QStringLiteral(".qm"));
        if (ok)
            QCoreApplication::installTranslator(m_app.get());
        else
            m_app.reset();
    }
    // Qt's own dialog buttons in the same language, when the system has them.
    m_qt = std::make_unique<QTranslator>();
    // Qt's translation is also tried for German, unlike the program's own.
    if (m_qt->load(QStringLiteral("qtbase_") + locale,
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(m_qt.get());
    else
        m_qt.reset();
    if (!m_app && !m_qt) {
        // Nothing installed: windows still have to show the source texts again.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
    // Only a failed load of the program's translation makes this false; a missing Qt translation
    // does not.
    return ok;
}

} // namespace ardulen
