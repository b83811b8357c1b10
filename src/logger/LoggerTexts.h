#pragma once

#include <QCoreApplication>

namespace ardulen {

// The context of the logger layer's own messages (DL.INI reading), so that lupdate files
// them and the translations find them.
class LoggerTexts {
    Q_DECLARE_TR_FUNCTIONS(LoggerTexts)
};

} // namespace ardulen
