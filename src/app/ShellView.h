#pragma once

#include <QString>
#include <optional>

namespace ardulen {

// What the main window's logic asks of the window itself.
class ShellView {
public:
    virtual ~ShellView() = default;
    virtual void setCaption(const QString& caption) = 0;
    virtual void showSplash() = 0;
    // Closes the main window; the shutdown follows.
    virtual void requestClose() = 0;
    // Menu entries' visibility or state changed.
    virtual void menusChanged() = 0;
    // The first-start language question: a language number, or none when nothing was chosen.
    virtual std::optional<int> askLanguage() = 0;
    virtual void applyLanguage(int lang) = 0;
    // The "&Terminal" command.
    virtual void openTerminal() = 0;
    virtual void setDefaultCursor() = 0;
};

} // namespace ardulen
