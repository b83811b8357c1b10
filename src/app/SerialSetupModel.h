#pragma once

#include "comm/serial/SerialSettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace ardulen {

enum class SerialDialogKind { Vira2, VozuZor };

// The rules of the serial interface dialogs, without widgets.
namespace SerialSetup {

// The baud rates the drop-down offers.
QStringList baudChoices(SerialDialogKind kind);
// "COM1".."COM50" that the system reports, in order; all 50 when it reports none.
QStringList portChoices(const QStringList& reported);
// The typed rate when it is one the port accepts.
std::optional<std::uint32_t> acceptedBaud(const QString& text);
// The digits of a port name; 1 when there are none.
int portNumberOf(const QString& name);

// The adapter boxes and how they depend on each other.
struct Boxes {
    bool echo = true;
    bool echoEnabled = true;
    bool usb = false;
    bool usbEnabled = true;
    bool bluetooth = false;
};
// Sets the enabled states from the Bluetooth box (as on showing the dialog).
void applyBluetoothRule(Boxes& b);
// The user (un)checked Bluetooth: echo off with it, on again without it; USB off with it.
void bluetoothClicked(Boxes& b);
// The user clicked the echo box: no echo over Bluetooth.
void echoClicked(Boxes& b);

// The Bluetooth adapter's answer to FF F0 00 says it is there.
bool bluetoothAdapterAnswerOk(const QByteArray& answer);

} // namespace SerialSetup
} // namespace ardulen
