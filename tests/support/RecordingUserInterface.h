#pragma once

#include "core/UserInterface.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <map>
#include <optional>

namespace ardulen::test {

// Answers questions from a script and records every text shown, for headless tests.
class RecordingUserInterface : public UserInterface {
public:
    void showMessage(const QString& text) override { messages << text; }
    void showInformation(const QString& text) override { messages << text; }
    void showWarning(const QString& text) override { messages << text; }
    void showError(const QString& text) override { messages << text; }
    Answer askYesNo(const QString& text) override;
    Answer askOkCancel(const QString& text) override;
    std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                    const QString& initial) override;
    std::optional<QString> chooseOpenFile(const QString& title, const QString& filter,
                                          const QString& defaultExt) override;
    std::optional<QString> chooseSaveFile(const QString& title, const QString& filter,
                                          const QString& defaultExt) override;
    void setStatusText(int panel, const QString& text) override { status[panel] = text; }
    void setBusy(bool busy) override { this->busy = busy; }

    // Texts shown or asked, in order.
    QStringList messages;
    QStringList questions;
    // Answers to questions and inputs, taken front first; empty: No / Cancel / nullopt.
    std::deque<Answer> answers;
    std::deque<std::optional<QString>> inputs;
    std::map<int, QString> status;
    bool busy = false;
};

} // namespace ardulen::test
