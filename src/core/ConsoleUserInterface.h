#pragma once

#include "core/UserInterface.h"

#include <QByteArray>

namespace ardulen {

// A user who is not there (the command line, unattended tools): messages go to stderr, one
// line each behind the program's name; questions get the safe answer (No / Cancel, no file).
class ConsoleUserInterface final : public UserInterface {
public:
    explicit ConsoleUserInterface(QByteArray program) : m_program(std::move(program)) {}

    void showMessage(const QString& text) override { print(text); }
    void showInformation(const QString& text) override { print(text); }
    void showWarning(const QString& text) override { print(text); }
    void showError(const QString& text) override { print(text); }
    Answer askYesNo(const QString& text) override;
    Answer askOkCancel(const QString& text) override;
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> chooseOpenFile(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> chooseSaveFile(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    void setStatusText(int, const QString&) override {}
    void setBusy(bool) override {}

    int linesPrinted() const { return m_lines; }

private:
    void print(const QString& text);
    QByteArray m_program;
    int m_lines = 0;
};

} // namespace ardulen
