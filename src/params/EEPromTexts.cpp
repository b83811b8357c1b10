#include "params/EEPromTexts.h"

#include <QCoreApplication>

namespace ardulen::eeprom {

#define EE_TR(text) QCoreApplication::translate("TfrmEEpromDyn", text)

QString offline() {
    return EE_TR("Service kann wegen Offline-Mode nicht ausgeführt werden!");
}
QString outOfLimits() {
    return EE_TR("Parameter out of limits!");
}
QString restart() {
    return EE_TR("Neustart ausführen!");
}
QString loadFromWorkDir(const QString& base) {
    return EE_TR("Lade %1.syc aus Arbeitsverzeichnis?").arg(base);
}
QString loadFile(const QString& file) {
    return EE_TR("Lade %1").arg(file);
}
QString chooseTitle() {
    return EE_TR("M51 laden");
}
QString chooseFilter() {
    return QStringLiteral("M51 files (*.M51;*.SYC;*.MAP;*.slw)|*.M51;*.SYC;*.MAP;*.SLW");
}
QString chooseDefault() {
    return QStringLiteral("*.M51;*.syc;*.MAP;*.SLW");
}
QString notExists(const QString& file) {
    return EE_TR("File \"%1\" not exists!").arg(file);
}
QString notValid(const QString& file) {
    return EE_TR("%1:Not valid").arg(file);
}

QString pageCaption(ParamPage page) {
    switch (page) {
    case ParamPage::FS:
        return EE_TR("FS-Paras");
    case ParamPage::NFS:
        return EE_TR("NFS-Paras");
    case ParamPage::MR:
        return EE_TR("MasterReset/HW/etc");
    case ParamPage::BCC:
        return EE_TR("BCC-ID");
    }
    return {};
}

QString missingSymbol(const QString& symbol) {
    return EE_TR("Symbol %1 fehlt: Bereich nicht nutzbar").arg(symbol);
}
QString noSymbolFile() {
    return EE_TR("Keine Symboldatei geladen");
}
QString reading() {
    return EE_TR("Auslesen läuft...");
}
QString writing() {
    return EE_TR("Eintragen läuft...");
}
QString verifying() {
    return EE_TR("Rücklesen läuft...");
}
QString readDone() {
    return EE_TR("Ausgelesen");
}
QString writeDone() {
    return EE_TR("Eingetragen und zurückgelesen");
}
QString transferFailed() {
    return EE_TR("Übertragung fehlgeschlagen");
}
QString writeFailed() {
    return EE_TR("Eintragen fehlgeschlagen!");
}
QString writeAgain() {
    return EE_TR("Der Bereich muss erneut eingetragen werden!");
}
QString differs(const QString& list, int count) {
    return QCoreApplication::translate("TfrmEEpromDyn", "Rücklesen: %n Adresse(n) abweichend: %1",
                                       nullptr, count)
        .arg(list);
}
QString difference(int address, int read, int written) {
    return EE_TR("%1 (%2 statt %3)").arg(address).arg(read).arg(written);
}
QString verifyImpossible() {
    return EE_TR("Rücklesen nicht möglich");
}
QString redundRequested(int value) {
    return EE_TR("Zweite Kopie angefordert (em_ee_redund = %1)").arg(value);
}
QString redundMissing() {
    return EE_TR("em_ee_redund fehlt: zweite Kopie nicht angefordert");
}
QString redundNotRequested() {
    return EE_TR("Zweite Kopie nicht angefordert");
}
QString statusReset() {
    return EE_TR("EEA_STATUS_BCC zurückgesetzt");
}
QString statusMissing() {
    return EE_TR("EEA_STATUS_BCC fehlt: Status nicht zurückgesetzt");
}
QString requestFailed() {
    return EE_TR("Anforderung fehlgeschlagen");
}
QString crcError() {
    return QStringLiteral("CRC-Error!");
}
QString busBusy() {
    return EE_TR("Warteschlange voll: nichts gesendet");
}
QString noTableEntry() {
    return EE_TR("Gerätetabelle voll: Fenster nicht eingetragen");
}
QString fileLoaded(const QString& file) {
    return EE_TR("%1 geladen").arg(file);
}
QString fileSaved(const QString& file) {
    return EE_TR("%1 gespeichert").arg(file);
}

#undef EE_TR

} // namespace ardulen::eeprom
