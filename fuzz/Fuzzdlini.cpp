/*
 * Reads the input as DL.INI and aborts on any broken rule. The general settings must stay in
 * range. The first eight sections at most are each read with and without a device, and must give
 * no more than MaxSignals signals, titles equal to their translated legends, and a DataTyp key for
 * eBus signals that are not UInt.
 */
#include "FuzzCommon.h"
#include "core/IniFile.h"
#include "logger/DlIni.h"
#include "logger/LoggerCatalogue.h"

using namespace ardulen;

// DL.INI as the logger and the selection dialog read it: every section as a device section of
// each kind, the general settings; nothing out of range comes back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    IniFile ini;
    ini.setBytes(fuzz::bytesOf(data, size));
    QStringList messages;
    const DataLoggerSettings s = readDataLoggerSettings(ini, &messages);
    if (s.sampleRate < 0 || s.sampleRate > 11 || s.range < 0 || s.range > 7 ||
        (s.lineWidth != 1 && s.lineWidth != 2) || s.min >= s.max || s.turboFactor < 1)
        std::abort();
    const QStringList sections = ini.sectionNames();
    for (qsizetype i = 0; i < sections.size() && i < 8; ++i) {
        const QString& section = sections[i];
        // The index wraps, so the last section uses the first as its catalogue and a lone section
        // uses itself.
        const QString catalog = sections[(i + 1) % sections.size()];
        for (bool hasDevice : {false, true}) {
            const DeviceSignals d = readDeviceSignals(ini, section, catalog, hasDevice,
                                                      QStringLiteral("ENG"), &messages);
            if (d.records.size() > std::size_t(dlini::MaxSignals))
                std::abort();
            for (const LoggerSignal& r : d.records) {
                if (r.title != translateLegend(r.legend))
                    std::abort();
                if (r.source == SignalSource::EBus && r.dataType != DataType::UInt &&
                    !ini.valueExists(section, QStringLiteral("DataTyp%1").arg(r.index)))
                    std::abort();
            }
        }
    }
    return 0;
}
