#pragma once

#include "app/AppController.h"
#include "app/ShellView.h"
#include "app/ui/Translator.h"
#include "core/Services.h"
#include "core/UserInterface.h"

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <map>
#include <memory>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QAction;
class QToolBar;
class QPrinter;

namespace ardulen {

class TSComTerminal;
class ScanConnector;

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
    void openTextFile(const QString& titleKey, const QString& filterKey, const QString& ext);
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

    void buildStatusBar();
    void buildMenus();
    void retranslate();
    QAction* addAction(QMenu* menu, const QString& name, const char* text,
                       void (TMainForm::*slot)(), const QKeySequence& key = {});
    QMenu* addMenu(QMenu* parent, const QString& name, const char* text);
    void onPanel(int panel, const QString& text);
    void placeTerminal();

    std::unique_ptr<ShellUserInterface> m_shellUi;
    std::unique_ptr<QPrinter> m_printer;
    Services m_services;
    ProtocolFactory& m_factory;
    Translator m_translator;
    std::unique_ptr<AppController> m_controller;
    std::unique_ptr<ScanConnector> m_scan;
    QMdiArea* m_mdi = nullptr;
    QToolBar* m_toolBar = nullptr;
    std::array<QLabel*, 5> m_panels{};
    std::map<QString, const char*> m_sourceTexts; // object name -> German source text
    std::map<QString, QAction*> m_actions;
    std::map<QString, QMenu*> m_menus;
    QPointer<QWidget> m_splash;
    bool m_closing = false;
    QRect m_terminalPlace; // where the terminal was put, until the user moves it
};

} // namespace ardulen
