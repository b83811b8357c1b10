/*
 * Supplies the EEPROM window's user messages, captions and file-dialog strings, each built on
 * demand through QCoreApplication::translate under the one window context, so every call returns
 * the text in the language installed at that moment. The functions keep no state and can be called
 * in any order. Where a file, symbol or number is part of the text, it is filled into the %1..
 * placeholders with QString::arg after translation, so the translator works with the placeholder
 * rather than the value. The dialog filter, the default pattern and the CRC error text are fixed
 * literals and are never translated.
 */
#include "params/EEPromTexts.h"

#include <QCoreApplication>

namespace ardulen::eeprom {

// Spelled out at every text so that lupdate files it under the window's context.
QString offline() {
    return QCoreApplication::translate("TfrmEEpromDyn",
                                       "Service kann wegen Offline-Mode nicht ausgeführt werden!");
}
QString outOfLimits() {
    return QCoreApplication::translate("TfrmEEpromDyn", "Parameter out of limits!");
}
QString restart() {
    return QCoreApplication::translate("TfrmEEpromDyn", "Neustart ausführen!");
}
QString loadFromWorkDir(const QString& base) {
    // The text itself appends ".syc", so base must come without an extension: "abc" gives "Lade
    // abc.syc aus Arbeitsverzeichnis?".
    return QCoreApplication::translate("TfrmEEpromDyn", "Lade %1.syc aus Arbeitsverzeichnis?")
        .arg(base);
}
QString loadFile(const QString& file) {
    return QCoreApplication::translate("TfrmEEpromDyn", "Lade %1").arg(file);
}
QString chooseTitle() {
    return QCoreApplication::translate("TfrmEEpromDyn", "M51 laden");
}
QString chooseFilter() {
    // Not translated, so the pattern half after the '|' stays the same in every language; the
    // description and the pattern list are one string and must be changed together.
    return QStringLiteral("M51 files (*.M51;*.SYC;*.MAP;*.slw)|*.M51;*.SYC;*.MAP;*.SLW");
}
QString chooseDefault() {
    return QStringLiteral("*.M51;*.syc;*.MAP;*.SLW");
}
QString notExists(const QString& file) {
    // The file name is shown inside double quotes, e.g. File "a.M51" not exists!.
    return QCoreApplication::translate("TfrmEEpromDyn", "File \"%1\" not exists!").arg(file);
}
QString notValid(const QString& file) {
    // The name and the text are joined by a colon with no space: "x.SYC:Not valid".
    return QCoreApplication::translate("TfrmEEpromDyn", "%1:Not valid").arg(file);
}

// Each page has its own caption; a value outside the four enumerators falls through the switch to
// an empty string.
QString pageCaption(ParamPage page) {
    switch (page) {
    case ParamPage::FS:
        return QCoreApplication::translate("TfrmEEpromDyn", "FS-Paras");
    case ParamPage::NFS:
        return QCoreApplication::translate("TfrmEEpromDyn", "NFS-Paras");
    case ParamPage::MR:
        return QCoreApplication::translate("TfrmEEpromDyn", "MasterReset/HW/etc");
    case ParamPage::BCC:
        return QCoreApplication::translate("TfrmEEpromDyn", "BCC-ID");
    }
    return {};
}

QString missingSymbol(const QString& symbol) {
    return QCoreApplication::translate("TfrmEEpromDyn", "Symbol %1 fehlt: Bereich nicht nutzbar")
        .arg(symbol);
}
QString noSymbolFile() {
    return QCoreApplication::translate("TfrmEEpromDyn", "Keine Symboldatei geladen");
}
QString reading() {
    return QCoreApplication::translate("TfrmEEpromDyn", "Auslesen läuft...");
}
QString writing() {
    return QCoreApplication::translate("TfrmEEpromDyn", "Eintragen läuft...");
}
QString verifying() {
    return QCoreApplication::translate("TfrmEEpromDyn", "Rücklesen läuft...");
}
QString readDone() {
    return QCoreApplication::translate("TfrmEEpromDyn", "Ausgelesen");
}
QString writeDone() {
    return QCoreApplication::translate("TfrmEEpromDyn", "Eingetragen und zurückgelesen");
}
QString transferFailed() {
    return QCoreApplication::translate("TfrmEEpromDyn", "Übertragung fehlgeschlagen");
}
QString writeFailed() {
    return QCoreApplication::translate("TfrmEEpromDyn", "Eintragen fehlgeschlagen!");
}
QString writeAgain() {
    return QCoreApplication::translate("TfrmEEpromDyn",
                                       "Der Bereich muss erneut eingetragen werden!");
}
QString differs(const QString& list, int count) {
    // The count argument picks the translator's plural form and replaces %n, and list fills %1
    // afterwards: count 2 with list "5 (3 statt 4), 9 (0 statt 1)" gives "Rücklesen: 2 Adresse(n)
    // abweichend: 5 (3 statt 4), 9 (0 statt 1)".
    return QCoreApplication::translate("TfrmEEpromDyn", "Rücklesen: %n Adresse(n) abweichend: %1",
                                       nullptr, count)
        .arg(list);
}
// The value read comes first and the value written second: difference(12, 7, 9) gives "12 (7 statt
// 9)".
QString difference(int address, int read, int written) {
    return QCoreApplication::translate("TfrmEEpromDyn", "%1 (%2 statt %3)")
        .arg(address)
        .arg(read)
        .arg(written);
}
QString verifyImpossible() {
    return QCoreApplication::translate("TfrmEEpromDyn", "Rücklesen nicht möglich");
}
QString redundRequested(int value) {
    // The value is printed as a decimal number, e.g. 1 gives "(em_ee_redund = 1)".
    return QCoreApplication::translate("TfrmEEpromDyn",
                                       "Zweite Kopie angefordert (em_ee_redund = %1)")
        .arg(value);
}
QString redundMissing() {
    return QCoreApplication::translate("TfrmEEpromDyn",
                                       "em_ee_redund fehlt: zweite Kopie nicht angefordert");
}
QString redundNotRequested() {
    return QCoreApplication::translate("TfrmEEpromDyn", "Zweite Kopie nicht angefordert");
}
QString statusReset() {
    return QCoreApplication::translate("TfrmEEpromDyn", "EEA_STATUS_BCC zurückgesetzt");
}
QString statusMissing() {
    return QCoreApplication::translate("TfrmEEpromDyn",
                                       "EEA_STATUS_BCC fehlt: Status nicht zurückgesetzt");
}
QString requestFailed() {
    return QCoreApplication::translate("TfrmEEpromDyn", "Anforderung fehlgeschlagen");
}
QString crcError() {
    return QStringLiteral("CRC-Error!");
}
QString busBusy() {
    return QCoreApplication::translate("TfrmEEpromDyn", "Warteschlange voll: nichts gesendet");
}
QString noTableEntry() {
    return QCoreApplication::translate("TfrmEEpromDyn",
                                       "Gerätetabelle voll: Fenster nicht eingetragen");
}
QString fileLoaded(const QString& file) {
    return QCoreApplication::translate("TfrmEEpromDyn", "%1 geladen").arg(file);
}
QString fileSaved(const QString& file) {
    return QCoreApplication::translate("TfrmEEpromDyn", "%1 gespeichert").arg(file);
}

} // namespace ardulen::eeprom
