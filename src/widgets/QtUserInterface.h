#pragma once

#include "core/UserInterface.h"

#include <QPointer>
#include <QWidget>
#include <functional>

namespace ardulen {

// Messages and questions as Qt dialogs over the main window; status texts go to whoever shows
// the status bar.
class QtUserInterface : public UserInterface {
public:
    explicit QtUserInterface(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    void showMessage(const QString& text) override;
    void showInformation(const QString& text) override;
    void showWarning(const QString& text) override;
    void showError(const QString& text) override;
    Answer askYesNo(const QString& text) override;
    Answer askOkCancel(const QString& text) override;
    std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                    const QString& initial) override;
    std::optional<QString> chooseOpenFile(const QString& title, const QString& filter,
                                          const QString& defaultExt) override;
    std::optional<QString> chooseSaveFile(const QString& title, const QString& filter,
                                          const QString& defaultExt) override;
    void setStatusText(int panel, const QString& text) override;
    void setBusy(bool busy) override;

    std::function<void(int panel, const QString& text)> onStatusText;

private:
    QString title() const;
    QPointer<QWidget> m_parent;
    int m_busyDepth = 0;
};

// "*.STA;*.TXT" or "Statistik (*.STA)|*.STA" style filters as Qt name filters.
QString qtNameFilter(const QString& filter);

} // namespace ardulen
