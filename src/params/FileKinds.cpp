/*
 * A table of texts per file kind feeds the program's open and save dialogs. textsOf picks a kind's
 * row, and dialogTexts translates its title and filter in the "FileKinds" context. chooseOpenFile
 * and chooseSaveFile hand these texts to the user interface, with the filter turned into Qt's
 * form. For a save, the default extension is added to the chosen name.
 */
#include "FileKinds.h"

#include "core/UserInterface.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ardulen {

namespace {

// Must equal the context given to QT_TRANSLATE_NOOP below, or translate finds no translation for
// these texts.
constexpr const char* Context = "FileKinds";

// A null title or extension marks a direction the kind has no dialog for. Extensions are never
// translated.
struct KindTexts {
    FileKind kind;
    const char* openTitle;
    const char* saveTitle;
    const char* filter;
    const char* openExtension;
    const char* saveExtension;
};

// German source texts; the translations come from the program's translation files.
const char* const EpxOpen = QT_TRANSLATE_NOOP("FileKinds", "Epx-Parameter-Datei öffnen");
const char* const EpxSave = QT_TRANSLATE_NOOP("FileKinds", "Epx-Parameter-Datei speichern");
const char* const ParamOpen = QT_TRANSLATE_NOOP("FileKinds", "Parameter-Datei öffnen");
const char* const ParamSave = QT_TRANSLATE_NOOP("FileKinds", "Parameter-Datei speichern");
const char* const Ebp = QT_TRANSLATE_NOOP("FileKinds", "Entwicklung: Brenner-Parameter");
const char* const Ekp = QT_TRANSLATE_NOOP("FileKinds", "Entwicklung: Kessel-Parameter");
const char* const Emr = QT_TRANSLATE_NOOP("FileKinds", "Entwicklung: MasterReset-Parameter");

// One row per FileKind, found by a linear search. The extension form differs between rows:
// "*.EPX", ".EBP", or several patterns such as "*.EPK;*.EPM".
const KindTexts Kinds[] = {
    {FileKind::Epx, EpxOpen, EpxSave, QT_TRANSLATE_NOOP("FileKinds", "Epx-Parameter (*.EPX)|*.EPX"),
     "*.EPX", "*.EPX"},
    {FileKind::Epk, ParamOpen, ParamSave, QT_TRANSLATE_NOOP("FileKinds", "Parameter (*.EPK)|*.EPK"),
     "*.EPK", "*.EPK"},
    {FileKind::Epb, ParamOpen, ParamSave, QT_TRANSLATE_NOOP("FileKinds", "Parameter (*.EPB)|*.EPB"),
     "*.EPB", "*.EPB"},
    {FileKind::Epm, ParamOpen, nullptr, QT_TRANSLATE_NOOP("FileKinds", "Parameter (*.EPM)|*.EPM"),
     "*.EPM", nullptr},
    {FileKind::EpmOrEpk, ParamOpen, nullptr,
     QT_TRANSLATE_NOOP("FileKinds", "Parameter (*.EPM;*.EPK)|*.EPM;*.EPK"), "*.EPK;*.EPM", nullptr},
    {FileKind::Epi, ParamOpen, nullptr, QT_TRANSLATE_NOOP("FileKinds", "Parameter (*.EPI)|*.EPI"),
     "*.EPI", nullptr},
    {FileKind::Sta, QT_TRANSLATE_NOOP("FileKinds", "Statistik-Datei öffnen"),
     QT_TRANSLATE_NOOP("FileKinds", "Statistik-Datei speichern"),
     QT_TRANSLATE_NOOP("FileKinds", "Statistik (*.STA)|*.STA"), "*.STA", "*.STA"},
    {FileKind::Hst, QT_TRANSLATE_NOOP("FileKinds", "Historie-Datei öffnen"), nullptr,
     QT_TRANSLATE_NOOP("FileKinds", "Historie (*.HST)|*.HST"), "*.HST", nullptr},
    {FileKind::LogOrTxt, QT_TRANSLATE_NOOP("FileKinds", "Protokoll-Datei öffnen"), nullptr,
     QT_TRANSLATE_NOOP("FileKinds", "LOG-Datei (*.LOG;*.TXT)|*.LOG;*.TXT"), "*.LOG;*.TXT", nullptr},
    {FileKind::Ebp, Ebp, Ebp, QT_TRANSLATE_NOOP("FileKinds", "Brenner-Parameter(*.EBP)|*.EBP"),
     ".EBP", ".EBP"},
    {FileKind::Ekp, Ekp, Ekp, QT_TRANSLATE_NOOP("FileKinds", "Kessel-Parameter(*.EKP)|*.EKP"),
     ".EKP", ".EKP"},
    {FileKind::Emr, Emr, Emr, QT_TRANSLATE_NOOP("FileKinds", "MasterReset-Parameter(*.EMR)|*.EMR"),
     ".EMR", "*.EMR"},
    {FileKind::EpxOrKpx, EpxOpen, EpxSave,
     QT_TRANSLATE_NOOP("FileKinds", "Epx-Parameter (*.EPX;*.KPX)|*.EPX;*.KPX"), "*.EPX;*.KPX",
     "*.EPX"},
    {FileKind::ConfigurationReport, nullptr, ParamSave,
     QT_TRANSLATE_NOOP("FileKinds", "Parameter Konfiguration(*.TXT)|*.TXT"), nullptr, "*.TXT"},
};

const KindTexts& textsOf(FileKind kind) {
    for (const KindTexts& k : Kinds)
        if (k.kind == kind)
            return k;
    // A kind without a row falls back to the first row, the Epx texts.
    return Kinds[0];
}

// A null source gives an empty string rather than a lookup.
QString translated(const char* source) {
    return source ? QCoreApplication::translate(Context, source) : QString();
}

// Without a title all three texts are empty even when the row has a filter. This is how, for
// example, ConfigurationReport yields no open dialog texts.
FileDialogTexts dialogTexts(const KindTexts& k, const char* title, const char* extension) {
    if (!title)
        return {};
    return {translated(title), translated(k.filter), QString::fromLatin1(extension)};
}

} // namespace

FileDialogTexts openTexts(FileKind kind) {
    const KindTexts& k = textsOf(kind);
    return dialogTexts(k, k.openTitle, k.openExtension);
}

FileDialogTexts saveTexts(FileKind kind) {
    const KindTexts& k = textsOf(kind);
    return dialogTexts(k, k.saveTitle, k.saveExtension);
}

// The user interface gets the filters in Qt's form, which it passes on as they stand.
std::optional<QString> chooseOpenFile(UserInterface& ui, FileKind kind) {
    const FileDialogTexts t = openTexts(kind);
    return ui.chooseOpenFile(t.title, dialogNameFilters(t.filter).join(QStringLiteral(";;")),
                             t.defaultExtension);
}

std::optional<QString> chooseSaveFile(UserInterface& ui, FileKind kind) {
    const FileDialogTexts t = saveTexts(kind);
    const std::optional<QString> name = ui.chooseSaveFile(
        t.title, dialogNameFilters(t.filter).join(QStringLiteral(";;")), t.defaultExtension);
    // A cancelled dialog or an empty name gives no file. Otherwise the default extension is
    // applied to the name the user typed.
    if (!name || name->isEmpty())
        return std::nullopt;
    return withDefaultExtension(*name, t.defaultExtension);
}

} // namespace ardulen
