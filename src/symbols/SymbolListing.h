#pragma once

#include <QString>
#include <QStringList>

namespace ardulen {

class TBusDevice;

// Lines "LIST NAME VALUE" for lists I, B, D, C, X, H in that order, each in the order the
// device keeps it after loading; VALUE in decimal.
QStringList listSymbols(const TBusDevice& device);

} // namespace ardulen
