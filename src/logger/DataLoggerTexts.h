#pragma once

#include <QCoreApplication>

namespace ardulen {

// The texts of the data logger's sampling, in the logger window's context, so that lupdate
// files them with the window's own and the window shows the same translation.
class DataLoggerTexts {
    Q_DECLARE_TR_FUNCTIONS(TfrmDataLogger)
};

} // namespace ardulen
