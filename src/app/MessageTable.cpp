/*
 * Maps message keys to translatable texts. A fixed table pairs each key with its source text, and
 * QT_TRANSLATE_NOOP marks each text so the translation tools collect it. text() translates the
 * matching entry at call time under the "MessageTable" context. The Slot overload first turns a
 * slot into its key name through keyOf and then does the same string lookup, so both overloads
 * share one table. The lookup is a linear scan, and a key missing from the table gives an empty
 * string.
 */
#include "MessageTable.h"

#include <QCoreApplication>

namespace ardulen {

namespace {

// One table row: the lookup key and the untranslated source text, both static literals.
struct Entry {
    const char* key;
    const char* source;
};

// Must equal the context string in every QT_TRANSLATE_NOOP above, or translate() finds no
// translation and returns the source text.
constexpr const char* Context = "MessageTable";

// The German source texts; translations come from the program's translation files.
constexpr Entry Texts[] = {
    {"strcIniFileNotFound",
     QT_TRANSLATE_NOOP("MessageTable", "Ini-file not found. Quit program now.")},
    {"strcNoDeviceFound",
     QT_TRANSLATE_NOOP("MessageTable", "No device found!\nPlease check connection!")},
    {"strZVAddressNotFound", QT_TRANSLATE_NOOP("MessageTable", "ZV-Address not found")},
    {"strcNewDeviceFound", QT_TRANSLATE_NOOP("MessageTable", "New device found!")},
    {"strcBusstructCaptionKLD", QT_TRANSLATE_NOOP("MessageTable", "Geräte...")},
    {"strcAdapterConnect", QT_TRANSLATE_NOOP("MessageTable", "Mit eBUS-Adapter verbinden?")},
    {"strcConfigInterface",
     QT_TRANSLATE_NOOP("MessageTable", "Bitte konfigurieren Sie die Schnittstelle...")},
    {"strcScan", QT_TRANSLATE_NOOP("MessageTable", "Scan wir ausgeführt...")},
    {"strcDL_Beenden", QT_TRANSLATE_NOOP("MessageTable", "DataLogger schließen?")},
    {"strcGraphikDateiOeffnen", QT_TRANSLATE_NOOP("MessageTable", "Grafik-Datei öffnen")},
    {"strcDateiSpeichern", QT_TRANSLATE_NOOP("MessageTable", "Datei speichern")},
    {"strcFilterBMP_WMF", QT_TRANSLATE_NOOP("MessageTable", "Grafik-Dateien (*.BMP *.WMF)")},
    {"strcAlreadyExists", QT_TRANSLATE_NOOP("MessageTable", " existiert bereits!")},
    {"strcOverwrite", QT_TRANSLATE_NOOP("MessageTable", "Überschreiben?")},
    {"strcErrorCreatingFile", QT_TRANSLATE_NOOP("MessageTable", "Fehler beim Erstellen der Datei")},
    {"strcNotExists", QT_TRANSLATE_NOOP("MessageTable", "existiert nicht!")},
    {"strcErrorOpeningFile", QT_TRANSLATE_NOOP("MessageTable", "Fehler beim Öffnen der Datei")},
    {"strcFile", QT_TRANSLATE_NOOP("MessageTable", "Datei ")},
    {"strsLanguage", QT_TRANSLATE_NOOP("MessageTable", "Deutsch")},
};

// Translates at each call, so a language switch at runtime shows in the next lookup.
QString translated(const char* source) {
    return QCoreApplication::translate(Context, source);
}

// Only nine slots have a key here; the other table keys are reached only through the string
// overload.
const char* keyOf(MessageTable::Slot slot) {
    switch (slot) {
    case MessageTable::Slot::IniFileNotFound:
        return "strcIniFileNotFound";
    case MessageTable::Slot::NoDeviceFound:
        return "strcNoDeviceFound";
    case MessageTable::Slot::ZVAddressNotFound:
        return "strZVAddressNotFound";
    case MessageTable::Slot::NewDeviceFound:
        return "strcNewDeviceFound";
    case MessageTable::Slot::BusstructCaptionKLD:
        return "strcBusstructCaptionKLD";
    case MessageTable::Slot::AdapterConnect:
        return "strcAdapterConnect";
    case MessageTable::Slot::ConfigInterface:
        return "strcConfigInterface";
    case MessageTable::Slot::Scan:
        return "strcScan";
    case MessageTable::Slot::DL_Beenden:
        return "strcDL_Beenden";
    }
    // Reached only for a value outside the enumerators; the empty key matches no table row, so
    // text() then gives an empty string.
    return "";
}

} // namespace

QString MessageTable::text(Slot slot) {
    return text(QString::fromLatin1(keyOf(slot)));
}

QString MessageTable::text(const QString& key) {
    // The first match wins, and keys compare case-sensitively.
    for (const Entry& e : Texts)
        if (key == QLatin1String(e.key))
            return translated(e.source);
    return {};
}

} // namespace ardulen
