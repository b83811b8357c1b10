/*
 * Defines the logging category that symbol-layer trace messages use.
 */
#include "SymbolsTexts.h"

namespace ardulen {

Q_LOGGING_CATEGORY(symbolsTrace, "ardulen.symbols")

} // namespace ardulen
