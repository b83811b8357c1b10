#pragma once

#include <QCoreApplication>
#include <QLoggingCategory>

namespace ardulen {

// The context of the texts the symbol layer shows to the user, so that lupdate files them and
// the translations find them.
class SymbolsTexts {
    Q_DECLARE_TR_FUNCTIONS(SymbolsTexts)
};

// Diagnostics meant for developers ("ardulen.symbols"), never shown in a message box.
Q_DECLARE_LOGGING_CATEGORY(symbolsTrace)

} // namespace ardulen
