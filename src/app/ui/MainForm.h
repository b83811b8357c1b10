#pragma once

#include "app/AppController.h"
#include "app/ShellView.h"
#include "app/ui/ShellMenus.h"
#include "app/ui/Translator.h"
#include "core/Services.h"
#include "core/UserInterface.h"
#include "params/FileKinds.h"

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

class QMdiArea;
class QMdiSubWindow;
class QAction;

namespace ardulen {

class TSComTerminal;
class ScanConnector;
class ShellPrinter;

// The main window: a frame for the child windows, the menus, the status bar and the main
// timer. Its logic lives in AppController; this shows it and forwards the user's commands.
class TMainForm : public QMainWindow, public ShellView {
    Q_OBJECT
public:
    TMainForm(Runtime& rt, UserInterface& ui, ProtocolFactory& factory, QString startDirectory,
              QWidget* parent = nullptr);
    ~TMainForm() override;

    // The start-up: settings, language, protocol, timers. Call once, after construction.
    void start();

    AppController& controller() { return *m_controller; }
    ScanConnector& scanConnector() { return *m_scan; }
    Services& services() { return m_services; }
    QMdiArea* mdiArea() const { return m_mdi; }
    TSComTerminal* terminal() const;
    QString panelText(int panel) const;
    const ShellMenus& menus() const { return m_ui; }
    // An entry by its object name (tests); none for an unknown name.
    QAction* action(const QString& objectName) const;

    // Brings an open child window of that name (ignoring case) to the front.
    bool FindFormByName(const QString& name);
    // Status panel 3.
    void setStatusText(const QString& text);
    // Adds a child window (its widget's objectName is the window's name).
    QMdiSubWindow* addChild(QWidget* widget);

    // ShellView
    void setCaption(const QString& caption) override;
    void showSplash() override;
    void requestClose() override;
    void menusChanged() override;
    std::optional<int> askLanguage() override;
    void applyLanguage(int lang) override;
    void openTerminal() override;
    void setDefaultCursor() override;

    // Menu commands.
    void nextWindow();
    void previousWindow();
    void closeActiveWindow();
    void copyToClipboard();
    // Returns the file written, empty when nothing was.
    QString saveBitmap();
    void openTextFile(FileKind kind);
    void openPicture();
    void openPictureFile(const QString& path);
    void showAbout();
    // Ctrl+P: prints the active child window; nothing without one.
    void printActive();
    void printerSetup();
    void openHome();
    void openMail();

    // Lets tests and screenshots skip the modal questions of the start.
    bool askLanguageWithDialog = true;
    bool showSplashWindow = true;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    class ShellUserInterface;

    // Closing: the child windows one by one, then the controller's shutdown.
    enum class CloseStep { Open, ClosingChildren, Closed };
    static constexpr std::uint32_t CloseStepMs = 100;

    void buildStatusBar();
    void connectMenus();
    void retranslate();
    void onPanel(int panel, const QString& text);
    void placeTerminal();
    bool closeNextChild();

    std::unique_ptr<ShellUserInterface> m_shellUi;
    Services m_services;
    ProtocolFactory& m_factory;
    std::unique_ptr<ShellPrinter> m_printer;
    std::unique_ptr<Timer> m_closeTimer;
    Translator m_translator;
    std::unique_ptr<AppController> m_controller;
    std::unique_ptr<ScanConnector> m_scan;
    QMdiArea* m_mdi = nullptr;
    ShellMenus m_ui;
    std::array<QLabel*, 5> m_panels{};
    QPointer<QWidget> m_splash;
    CloseStep m_closeStep = CloseStep::Open;
    int m_childrenToClose = 0;
    QRect m_terminalPlace; // where the terminal was put, until the user moves it
};

} // namespace ardulen
