#pragma once

#include "core/FileFilter.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace ardulen {

class UserInterface;

// The kinds of parameter file the program opens and saves, with their dialog texts.
enum class FileKind {
    Epx,
    Epk,
    Epb,
    Epm,
    EpmOrEpk,
    Epi,
    Sta,
    Hst,
    LogOrTxt,
    Ebp,
    Ekp,
    Emr,
    EpxOrKpx,
    ConfigurationReport,
};

// A dialog's title, filter ("text|patterns", patterns separated by ";") and default extension
// ("*.EPX", ".EBP" or "*.EPK;*.EPM"), translated.
struct FileDialogTexts {
    QString title;
    QString filter;
    QString defaultExtension;
    bool operator==(const FileDialogTexts&) const = default;
};

// Empty title: the kind is not opened (or not saved) through a dialog.
FileDialogTexts openTexts(FileKind kind);
FileDialogTexts saveTexts(FileKind kind);

// The file dialogs through the user interface, for logic classes: the filters go in Qt's form
// (dialogNameFilters joined by ";;"), the save name gets the default extension.
std::optional<QString> chooseOpenFile(UserInterface& ui, FileKind kind);
std::optional<QString> chooseSaveFile(UserInterface& ui, FileKind kind);

} // namespace ardulen
