#pragma once

#include "symbols/DataType.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace ardulen {

// How a device's signals are fetched: through its symbols (view list of variables), from
// fixed positions of a VozuZor answer, or one eBus request per value.
enum class SignalSource : std::uint8_t { Symbols, VozuZor, EBus };

// One signal of a device section of the logger settings, as read.
struct LoggerSignal {
    int index = 0;  // n of the section's keys
    QString legend; // the stored legend without "+": a catalogue key or a text
    QString title;  // the text shown, in the current language
    bool selected = false;
    bool digital = false; // the title begins with "."
    SignalSource source = SignalSource::Symbols;
    QString varName;     // symbols: the variable; eBus: the value number as text
    int valueNumber = 0; // eBus
    int telAdr = 0;      // VozuZor: 1-based byte position in the answer
    // Absent DataTyp<n>: symbols keep the variable's own type, eBus reads UInt.
    std::optional<DataType> dataType;
    int mask = 255;
    double offset = 0;
    double gain = 1;
    int min = 0;
    int max = 100;
};

// The [DataLogger] section, with defaults for absent keys and out-of-range values.
struct DataLoggerSettings {
    int lineWidth = 1;
    bool tmpFile = true;
    int sampleRate = 2; // 0..11, 11 "Auto"
    int range = 1;      // 0..7
    int min = -24;
    int max = 100;
    bool icons = false;
    bool video = false;
    int turboFactor = 1;
};

} // namespace ardulen
