#pragma once

#include "identify/DeviceClassifier.h"

#include <QString>

namespace ardulen::cli {

// The keys scripts read: identity, display-name, window-name, type-name, symbol-base.
void printIdentity(const QString& identity, const DeviceClass& c);

} // namespace ardulen::cli
