/*
 * Shows a text file read-only in a child window, with a fixed-width font and no line wrapping.
 * Lines collected by appendLine stay invisible until finishLoading turns them into the editor's
 * whole content in one step.
 */
#include "TextViewer.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace ardulen {

TextViewer::TextViewer(const QString& caption, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmTextViewer"));
    setWindowTitle(caption);
    m_memo = new QPlainTextEdit(this);
    m_memo->setReadOnly(true);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memo->setTabChangesFocus(false);
    m_memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_memo);
    resize(640, 400);
}

void TextViewer::appendLine(const QString& line) {
    m_pending << line;
}

void TextViewer::finishLoading() {
    // One document build instead of one per line.
    m_memo->setPlainText(m_pending.join(QLatin1Char('\n')));
    // Clearing the buffer means the next finishLoading shows only the lines appended after this
    // one.
    m_pending.clear();
}

} // namespace ardulen
