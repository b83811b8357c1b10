#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace ardulen {

// A read-only text file in a child window, captioned with the file name.
class TextViewer : public QWidget {
    Q_OBJECT
public:
    explicit TextViewer(const QString& caption, QWidget* parent = nullptr);
    void appendLine(const QString& line);
    void finishLoading();
    QPlainTextEdit* memo() const { return m_memo; }

private:
    QPlainTextEdit* m_memo = nullptr;
    QStringList m_pending;
};

} // namespace ardulen
