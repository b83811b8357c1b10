#pragma once

#include <QString>
#include <cstdint>

namespace ardulen {

// The stored index of a variable's data type.
enum class DataType : std::uint8_t {
    UChar = 0,
    SChar = 1,
    UInt = 2, // high byte at the lower address
    SInt = 3,
    UMask = 4,
    SMask = 5,
    Bit = 6,
    U2Byte = 7, // low byte at the lower address
    U3Byte = 8,
};

// "UChar" ... "U3Byte"; any other name reads as SChar.
DataType dataTypeFromName(const QString& name);
QString dataTypeName(DataType t);
// Number of memory cells a value of the type occupies.
int cellsOf(DataType t);

} // namespace ardulen
