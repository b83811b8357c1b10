#pragma once

#include "params/FileKinds.h"

#include <QString>
#include <optional>

class QFileDialog;
class QWidget;

namespace ardulen {

// Qt's own dialog (the same on every desktop) with the kind's title, filters that find the
// extension in either case, and for saving the default suffix; the text file channel asks
// about overwriting.
void configureFileDialog(QFileDialog& dialog, const FileDialogTexts& texts, bool save);

// The chosen file, none when cancelled. A saved name without extension gets the default one.
std::optional<QString> SelectOpenFile(QWidget* parent, const FileDialogTexts& texts);
std::optional<QString> SelectSaveFile(QWidget* parent, const FileDialogTexts& texts);
std::optional<QString> SelectOpenFile(QWidget* parent, FileKind kind);
std::optional<QString> SelectSaveFile(QWidget* parent, FileKind kind);

} // namespace ardulen
