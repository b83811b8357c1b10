#pragma once

class QDir;

// The EEPROM window's FS page after reading an area whose stored checksum is wrong, in German
// and English: eeprom-fs-crc-de.png, eeprom-fs-crc-en.png.
bool eepromWindow(const QDir& out);
