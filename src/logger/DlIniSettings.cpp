#include "DlIni.h"

#include "core/IniFile.h"
#include "logger/LoggerTexts.h"

#include <QFileInfo>
#include <algorithm>

namespace ardulen {

namespace {

const QString Sec = QLatin1String(dlini::Section);

int inRange(int value, int first, int last, int outside) {
    return value >= first && value <= last ? value : outside;
}

QString fileNameOf(const IniFile& ini) {
    const QString name = QFileInfo(ini.path()).fileName();
    return name.isEmpty() ? QLatin1String(dlini::FileName) : name;
}

} // namespace

DataLoggerSettings readDataLoggerSettings(const IniFile& ini, QStringList* messages) {
    DataLoggerSettings s;
    // The window draws anything but 1 thick and the dialog ticks "thick" above 1; one rule for
    // both, so the dialog never shows thin lines the window draws thick.
    s.lineWidth = ini.readInteger(Sec, QStringLiteral("LineWidth"), 1) > 1 ? 2 : 1;
    s.tmpFile = ini.readBool(Sec, QStringLiteral("tmpFile"), true);
    // 11 is "Auto", which the window offers and writes; it has to read back as itself.
    s.sampleRate = inRange(ini.readInteger(Sec, QStringLiteral("Abtastrate"), 2), 0, 11, 0);
    s.range = inRange(ini.readInteger(Sec, QStringLiteral("Bereich"), 1), 0, 7, 0);
    const DataLoggerSettings defaults;
    s.min = ini.readInteger(Sec, QStringLiteral("Min"), defaults.min);
    s.max = ini.readInteger(Sec, QStringLiteral("Max"), defaults.max);
    if (s.min >= s.max) {
        if (messages)
            *messages << LoggerTexts::tr("%1 [%2]: Min=%3 ist nicht kleiner als Max=%4, gelesen "
                                         "als %5 und %6")
                             .arg(fileNameOf(ini), Sec)
                             .arg(s.min)
                             .arg(s.max)
                             .arg(defaults.min)
                             .arg(defaults.max);
        s.min = defaults.min;
        s.max = defaults.max;
    }
    s.icons = ini.readBool(Sec, QStringLiteral("Icons"), false);
    s.video = ini.readBool(Sec, QStringLiteral("Video"), false);
    s.turboFactor = std::max(1, ini.readInteger(Sec, QStringLiteral("TurboFactor"), 1));
    return s;
}

void writeSelectionKeys(IniFile& ini, bool thickLines, bool tmpFile) {
    ini.writeInteger(Sec, QStringLiteral("LineWidth"), thickLines ? 2 : 1);
    ini.writeBool(Sec, QStringLiteral("tmpFile"), tmpFile);
}

void writeCloseKeys(IniFile& ini, const DataLoggerSettings& s) {
    ini.writeInteger(Sec, QStringLiteral("Abtastrate"), s.sampleRate);
    ini.writeInteger(Sec, QStringLiteral("Bereich"), s.range);
    ini.writeInteger(Sec, QStringLiteral("LineWidth"), s.lineWidth);
    ini.writeInteger(Sec, QStringLiteral("Min"), s.min);
    ini.writeInteger(Sec, QStringLiteral("Max"), s.max);
}

bool updateDlIni(const QString& path, const std::function<void(IniFile&)>& change, QString* error) {
    IniFile ini;
    if (!ini.load(path) && QFileInfo::exists(path)) {
        // Writing now would replace the whole file by the few keys changed here.
        if (error)
            *error = LoggerTexts::tr("%1 kann nicht gelesen werden").arg(path);
        return false;
    }
    change(ini);
    return ini.save(error);
}

} // namespace ardulen
