#pragma once

#include "params/ParamAreas.h"

#include <QString>

namespace ardulen::eeprom {

// The EEPROM window's user texts in the current language (translation context
// "TfrmEEpromDyn"; German source texts).
inline constexpr const char* Context = "TfrmEEpromDyn";

QString offline();
QString outOfLimits();
QString restart();
QString loadFromWorkDir(const QString& base);
QString loadFile(const QString& file);
QString chooseTitle();
QString chooseFilter();
QString chooseDefault();
QString notExists(const QString& file);
QString notValid(const QString& file);

QString pageCaption(ParamPage page);
QString missingSymbol(const QString& symbol);
QString noSymbolFile();
QString reading();
QString writing();
QString verifying();
QString readDone();
QString writeDone();
QString transferFailed();
QString writeFailed();
QString writeAgain();
// "Address a: b instead of c", one per differing address.
QString differs(const QString& list, int count);
QString difference(int address, int read, int written);
QString verifyImpossible();
QString redundRequested(int value);
QString redundMissing();
QString redundNotRequested();
QString statusReset();
QString statusMissing();
QString requestFailed();
QString crcError();
QString busBusy();
QString noTableEntry();
QString fileLoaded(const QString& file);
QString fileSaved(const QString& file);

} // namespace ardulen::eeprom
