/*
 * Shows Qt's file dialog for opening or saving. configureFileDialog sets the dialog up, the local
 * run executes it modally and picks the result, and the FileKind overloads first turn the kind
 * into its texts.
 */
#include "FileDialogs.h"

#include <QFileDialog>

namespace ardulen {

namespace {

std::optional<QString> run(QWidget* parent, const FileDialogTexts& texts, bool save) {
    QFileDialog dialog(parent);
    configureFileDialog(dialog, texts, save);
    // Cancelling, or accepting with nothing selected, gives none.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString name = dialog.selectedFiles().front();
    // Only a save name goes through withDefaultExtension; an opened name is returned as chosen.
    return save ? withDefaultExtension(name, texts.defaultExtension) : name;
}

} // namespace

void configureFileDialog(QFileDialog& dialog, const FileDialogTexts& texts, bool save) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(texts.title);
    dialog.setNameFilters(dialogNameFilters(texts.filter));
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        // The dialog appends this suffix itself when the typed name has none.
        dialog.setDefaultSuffix(defaultSuffix(texts.defaultExtension));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
}

std::optional<QString> SelectOpenFile(QWidget* parent, const FileDialogTexts& texts) {
    return run(parent, texts, false);
}

std::optional<QString> SelectSaveFile(QWidget* parent, const FileDialogTexts& texts) {
    return run(parent, texts, true);
}

std::optional<QString> SelectOpenFile(QWidget* parent, FileKind kind) {
    return SelectOpenFile(parent, openTexts(kind));
}

std::optional<QString> SelectSaveFile(QWidget* parent, FileKind kind) {
    return SelectSaveFile(parent, saveTexts(kind));
}

} // namespace ardulen
