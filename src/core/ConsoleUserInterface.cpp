#include "core/ConsoleUserInterface.h"

#include <cstdio>

namespace ardulen {

void ConsoleUserInterface::print(const QString& text) {
    // Multi-line texts become one line, so that every message is one line on stderr.
    QString line = text.simplified();
    std::fprintf(stderr, "%s: %s\n", m_program.constData(), line.toLocal8Bit().constData());
    ++m_lines;
}

Answer ConsoleUserInterface::askYesNo(const QString& text) {
    print(text + QStringLiteral(" -> No"));
    return Answer::No;
}

Answer ConsoleUserInterface::askOkCancel(const QString& text) {
    print(text + QStringLiteral(" -> Cancel"));
    return Answer::Cancel;
}

} // namespace ardulen
