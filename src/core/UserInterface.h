#pragma once

#include <QString>
#include <optional>

namespace ardulen {

enum class Answer { Ok, Cancel, Yes, No };

// Everything logic classes tell or ask the user goes through here, so that no logic class
// opens a dialog itself. The program answers with Qt dialogs; tests with a scripted recorder;
// the command line prints to stderr.
class UserInterface {
public:
    virtual ~UserInterface() = default;

    virtual void showMessage(const QString& text) = 0;     // plain message box
    virtual void showInformation(const QString& text) = 0; // information box, OK button
    virtual void showWarning(const QString& text) = 0;
    virtual void showError(const QString& text) = 0;
    virtual Answer askYesNo(const QString& text) = 0;
    virtual Answer askOkCancel(const QString& text) = 0;
    virtual std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                            const QString& initial) = 0;
    virtual std::optional<QString> chooseOpenFile(const QString& title, const QString& filter,
                                                  const QString& defaultExt) = 0;
    virtual std::optional<QString> chooseSaveFile(const QString& title, const QString& filter,
                                                  const QString& defaultExt) = 0;

    // Status bar panel `panel` (counted from 0) of the main window.
    virtual void setStatusText(int panel, const QString& text) = 0;
    // Hourglass while long work runs.
    virtual void setBusy(bool busy) = 0;
};

} // namespace ardulen
