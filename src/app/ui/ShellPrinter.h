#pragma once

#include <memory>

class QMdiSubWindow;
class QPrinter;
class QWidget;

namespace ardulen {

class UserInterface;

// File > Print and the printer setup: one printer for the program's run, so the page setup
// holds for every later print.
class ShellPrinter {
public:
    explicit ShellPrinter(UserInterface& ui);
    ~ShellPrinter();

    void setup(QWidget* parent);
    // Prints a child window: a text viewer as pages of text, any other window as its caption
    // and picture. Nothing without a window.
    void print(QMdiSubWindow* sub, QWidget* parent);

private:
    QPrinter& printer();

    UserInterface& m_ui;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace ardulen
