/*
 * Implements the UserInterface calls with modal Qt message, input and file dialogs. They are
 * parented to a guarded main-window pointer and titled with the application name. Status texts are
 * forwarded to the onStatusText callback. setBusy counts nesting so that only the outermost busy
 * period sets and restores the wait cursor.
 */
#include "QtUserInterface.h"

#include "core/FileFilter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace ardulen {

QString qtNameFilter(const QString& filter) {
    // Only filters with '|' are converted, and their parts are joined with ";;" as Qt expects.
    if (!filter.contains(QLatin1Char('|')))
        return filter; // already Qt's form
    return dialogNameFilters(filter).join(QStringLiteral(";;"));
}

QString QtUserInterface::title() const {
    return QApplication::applicationName();
}

void QtUserInterface::showMessage(const QString& text) {
    QMessageBox::information(m_parent, title(), text);
}

void QtUserInterface::showInformation(const QString& text) {
    QMessageBox::information(m_parent, title(), text);
}

void QtUserInterface::showWarning(const QString& text) {
    QMessageBox::warning(m_parent, title(), text);
}

void QtUserInterface::showError(const QString& text) {
    QMessageBox::critical(m_parent, title(), text);
}

Answer QtUserInterface::askYesNo(const QString& text) {
    // Any result other than Yes, such as closing the box, counts as No.
    return QMessageBox::question(m_parent, title(), text, QMessageBox::Yes | QMessageBox::No) ==
                   QMessageBox::Yes
               ? Answer::Yes
               : Answer::No;
}

Answer QtUserInterface::askOkCancel(const QString& text) {
    return QMessageBox::question(m_parent, title(), text, QMessageBox::Ok | QMessageBox::Cancel) ==
                   QMessageBox::Ok
               ? Answer::Ok
               : Answer::Cancel;
}

std::optional<QString> QtUserInterface::inputBox(const QString& caption, const QString& prompt,
                                                 const QString& initial) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(m_parent, caption, prompt, QLineEdit::Normal, initial, &ok);
    // Cancel gives nullopt; OK with empty text gives an empty string.
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<QString> QtUserInterface::chooseOpenFile(const QString& title, const QString& filter,
                                                       const QString&) {
    // defaultExt is not used here; a cancelled dialog returns an empty name, which maps to
    // nullopt.
    const QString name = QFileDialog::getOpenFileName(m_parent, title, {}, qtNameFilter(filter));
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<QString> QtUserInterface::chooseSaveFile(const QString& title, const QString& filter,
                                                       const QString& defaultExt) {
    QFileDialog dlg(m_parent, title, {}, qtNameFilter(filter));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    // The channel asks about overwriting itself.
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
    QString ext = defaultExt;
    // "*.STA" becomes "STA", the form setDefaultSuffix expects.
    ext.remove(QStringLiteral("*."));
    dlg.setDefaultSuffix(ext);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return dlg.selectedFiles().front();
}

void QtUserInterface::setStatusText(int panel, const QString& text) {
    if (onStatusText)
        onStatusText(panel, text);
}

// Example: busy, busy, idle leaves the wait cursor on, and a second idle restores it. An idle call
// at depth 0 is ignored, so calls that do not match cannot unbalance the cursor stack.
void QtUserInterface::setBusy(bool busy) {
    if (busy) {
        if (m_busyDepth++ == 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (m_busyDepth > 0 && --m_busyDepth == 0) {
        QApplication::restoreOverrideCursor();
    }
}

} // namespace ardulen
