/*
 * Implements "logger signals". `parse` takes the INI path and the section, plus an optional
 * language and catalog section. `run` loads the INI, requires the section to exist, and installs
 * the program translation for the chosen language for the rest of the run. It then prints one
 * tab-separated line per signal of the section: its index, "+" or "-" for selected, and its title.
 * Messages from reading the section go to stderr.
 */
#include "cli/LoggerCommands.h"
#include "cli/ParamSupport.h"
#include "core/IniFile.h"
#include "logger/DlIni.h"
#include "logger/LoggerCatalogue.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>
#include <cstdio>

// logger signals INI SECTION [--lang CODE] [--catalog SECTION]
namespace ardulen::cli {

namespace {

const QString Usage =
    QStringLiteral("bad argument: logger signals INI SECTION [--lang DEU|ENG|ENU|FRA|ESP|ITA|CSY] "
                   "[--catalog SECTION]");

struct Plan {
    QString ini;
    QString section;
    QString catalog;
    // Language number from languageOfLoggerCode; 1 is German, and `parse` sets it explicitly
    // again.
    int language = 1;
};

std::optional<Plan> parse(const QStringList& args, QString& error) {
    SubArgs sub;
    if (!splitSubArgs(args, {QStringLiteral("--lang"), QStringLiteral("--catalog")}, sub, error))
        return std::nullopt;
    if (sub.positional.size() != 2) {
        error = Usage;
        return std::nullopt;
    }
    Plan plan{sub.positional[0], sub.positional[1],
              sub.option(QStringLiteral("--catalog")).value_or(QString()), 1};
    if (const auto code = sub.option(QStringLiteral("--lang"))) {
        const auto language = languageOfLoggerCode(*code);
        if (!language) {
            error = Usage;
            return std::nullopt;
        }
        // Unlike the record command, this stores the language number rather than its code.
        plan.language = *language;
    }
    return plan;
}

ExitCode check(const GlobalOptions&, const QStringList& args, QString& error) {
    return parse(args, error) ? ExitCode::Ok : ExitCode::BadArgument;
}

// The program's translation file of a language; none for German, the source language.
QString translationOf(int language) {
    // Every number not listed here, including 2 and 3, uses the English file.
    switch (language) {
    case 1:
        return {};
    case 4:
        return QStringLiteral(":/i18n/ardulen_fr.qm");
    case 5:
        return QStringLiteral(":/i18n/ardulen_es.qm");
    case 6:
        return QStringLiteral(":/i18n/ardulen_it.qm");
    case 7:
        return QStringLiteral(":/i18n/ardulen_cs.qm");
    default:
        return QStringLiteral(":/i18n/ardulen_en.qm");
    }
}

// Installed for the command's run only.
class ScopedTranslation {
public:
    // An empty file name needs no translation and succeeds. `m_installed` is set only when
    // installation succeeds, so the destructor removes only a translator that was actually
    // installed.
    bool install(const QString& file) {
        if (file.isEmpty())
            return true;
        if (!m_translator.load(file))
            return false;
        m_installed = QCoreApplication::installTranslator(&m_translator);
        return m_installed;
    }
    ~ScopedTranslation() {
        if (m_installed)
            QCoreApplication::removeTranslator(&m_translator);
    }

private:
    QTranslator m_translator;
    bool m_installed = false;
};

ExitCode run(CliContext*, const QStringList& args, QString& error) {
    const auto plan = parse(args, error);
    if (!plan)
        return ExitCode::BadArgument;
    const QFileInfo info(plan->ini);
    IniFile ini;
    if (!info.isFile() || !ini.load(plan->ini)) {
        error = plan->ini + QStringLiteral(": cannot be read");
        return ExitCode::BadArgument;
    }
    if (!ini.sectionExists(plan->section)) {
        error = plan->ini + QStringLiteral(": no section [%1]").arg(plan->section);
        return ExitCode::BadArgument;
    }
    // The translation is installed before readDeviceSignals runs, so any texts it translates come
    // out in the chosen language; it is removed when `run` returns.
    ScopedTranslation translation;
    const QString code = loggerLanguageCode(plan->language);
    // Failing to load a built-in resource ends the run as Failed, naming the language code.
    if (!translation.install(translationOf(plan->language))) {
        error = QStringLiteral("%1 texts are not built into this program").arg(code);
        return ExitCode::Failed;
    }
    QStringList messages;
    const DeviceSignals d =
        readDeviceSignals(ini, plan->section, plan->catalog, false, code, &messages);
    for (const QString& m : messages)
        std::fprintf(stderr, "ardulen-cli: %s\n", m.toUtf8().constData());
    for (const LoggerSignal& s : d.records)
        std::printf("%d\t%c\t%s\n", s.index, s.selected ? '+' : '-', s.title.toUtf8().constData());
    std::fflush(stdout);
    return ExitCode::Ok;
}

} // namespace

const Command LoggerSignalsCmd{
    "signals",
    "INI SECTION [--lang CODE] [--catalog SECTION]",
    "per signal of a DL.INI section: INDEX, + or -, TEXT (tab-separated; "
    "CODE DEU|ENG|ENU|FRA|ESP|ITA|CSY, default DEU)",
    false,
    &check,
    &run};

} // namespace ardulen::cli
