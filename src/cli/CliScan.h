#pragma once

#include "identify/DeviceTable.h"

#include <QString>

namespace ardulen::cli {

class CliContext;

// What a bus scan on the command line found.
struct CliScanResult {
    int identified = 0;         // the table entry of the device; 0 when none answered
    bool otherProtocol = false; // the device answers in the other serial protocol
    QString identity;           // the identification text of the last answer
};

// Runs the bus scan on the opened protocol, without windows, until it ends or the device turns
// out to speak the other serial protocol; fills `table`.
CliScanResult RunCliScan(CliContext& ctx, DeviceTable& table);

} // namespace ardulen::cli
