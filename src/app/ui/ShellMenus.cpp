/*
 * Builds the main window's menu bar, its shortcut-only actions and a hidden tool bar, and stores
 * each created entry in a typed member of ShellMenus. Menus and menu actions are created with no
 * visible text; addMenu and addAction instead record each one with its German source text in
 * `texts`, which is the list of everything that gets translated in the main window's context.
 * Actions created without a menu are attached to the window itself, so their keys work with no
 * visible entry. build runs once on an existing window, and the call order inside it is the order
 * of the menus and their entries.
 */
#include "ShellMenus.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace ardulen {

namespace {

// Tool bar buttons get their text and tool tip here in Latin-1 and are not recorded in `texts`, so
// they keep this text whatever the language.
QAction* toolButton(QToolBar* bar, const char* name, const char* text) {
    QAction* a = bar->addAction(QString::fromLatin1(text));
    a->setObjectName(QString::fromLatin1(name));
    a->setToolTip(QString::fromLatin1(text));
    return a;
}

} // namespace

// A null parent puts the menu into the window's menu bar; otherwise it becomes a submenu of
// `parent`. The title is not set here. Only the `text` pointer is kept in `texts`, so it must stay
// valid as long as the list does; every caller in build passes a string literal.
QMenu* ShellMenus::addMenu(QMainWindow& window, QMenu* parent, const char* name, const char* text) {
    QMenu* m = parent ? parent->addMenu(QString()) : window.menuBar()->addMenu(QString());
    m->setObjectName(QString::fromLatin1(name));
    texts.push_back({nullptr, m, text});
    return m;
}

// The window is the action's QObject parent, so the action lives as long as the window. An empty
// `key` leaves the action without a shortcut.
QAction* ShellMenus::addAction(QMainWindow& window, QMenu* menu, const char* name, const char* text,
                               const QKeySequence& key) {
    auto* a = new QAction(&window);
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty())
        a->setShortcut(key);
    if (menu)
        menu->addAction(a);
    else
        window.addAction(a); // keys without a visible menu entry
    texts.push_back({a, nullptr, text});
    return a;
}

void ShellMenus::build(QMainWindow& w) {
    // Top-level menus enter the bar in call order: Datei, Fenster, Extras, Info, Entwicklung. Each
    // entry's name is its object name and the second text its translation source.
    file = addMenu(w, nullptr, "mnuDatei", QT_TRANSLATE_NOOP("ardulen::TMainForm", "&Datei"));
    open = addMenu(w, file, "mnuOeffnen", QT_TRANSLATE_NOOP("ardulen::TMainForm", "Öffnen"));
    openStatistics =
        addAction(w, open, "mnuOpenStat", QT_TRANSLATE_NOOP("ardulen::TMainForm", "&Statistik"));
    openProtocolFile =
        addAction(w, open, "mnuOpenProt", QT_TRANSLATE_NOOP("ardulen::TMainForm", "&Protokoll"));
    openAdjustable = addAction(w, open, "mnuOpenEinstell",
                               QT_TRANSLATE_NOOP("ardulen::TMainForm", "&Einstellbare Parameter"));
    openFixed = addAction(w, open, "mnuOpenFest",
                          QT_TRANSLATE_NOOP("ardulen::TMainForm", "&Fest eingestellte Parameter"));
    openExpert = addAction(w, open, "mnuOpenFachmann",
                           QT_TRANSLATE_NOOP("ardulen::TMainForm", "F&achmannparameter"));
    openSafety = addAction(w, open, "mnuOpenSicherheit",
                           QT_TRANSLATE_NOOP("ardulen::TMainForm", "S&icherheitsparameter"));
    openPicture =
        addAction(w, open, "mnuOpenGrafik", QT_TRANSLATE_NOOP("ardulen::TMainForm", "&Grafik"));
    print = addAction(w, file, "mnuDrucken", QT_TRANSLATE_NOOP("ardulen::TMainForm", "D&rucken"),
                      QKeySequence(Qt::CTRL | Qt::Key_P));
    printerSetup = addAction(w, file, "mnuDruckerEinrichten",
                             QT_TRANSLATE_NOOP("ardulen::TMainForm", "Drucker &einrichten"));
    file->addSeparator();
    exit = addAction(w, file, "mnuBeenden", QT_TRANSLATE_NOOP("ardulen::TMainForm", "&Beenden"));

    windows =
        addMenu(w, nullptr, "mnuFenster", QT_TRANSLATE_NOOP("ardulen::TMainForm", "&Fenster"));
    cascade = addAction(w, windows, "mnuCascade",
                        QT_TRANSLATE_NOOP("ardulen::TMainForm", "Ü&berlappend"));
    arrange = addAction(w, windows, "mnuArrange",
                        QT_TRANSLATE_NOOP("ardulen::TMainForm", "&Symbole anordnen"));

    extras = addMenu(w, nullptr, "mnuExtras", QT_TRANSLATE_NOOP("ardulen::TMainForm", "E&xtras"));
    terminal =
        addAction(w, extras, "mnuTerminal", QT_TRANSLATE_NOOP("ardulen::TMainForm", "&Terminal"));
    findAddress =
        addAction(w, extras, "mnuFindAdr", QT_TRANSLATE_NOOP("ardulen::TMainForm", "&Find Adr"));
    busScan = addAction(w, extras, "mnuBusscan",
                        QT_TRANSLATE_NOOP("ardulen::TMainForm", "&Busscan"), Qt::Key_F3);
    specialAccess =
        addAction(w, extras, "mnuSonderzugriff",
                  QT_TRANSLATE_NOOP("ardulen::TMainForm", "&Sonderzugriff"), Qt::Key_F10);
    devices =
        addMenu(w, extras, "mnuGeraete", QT_TRANSLATE_NOOP("ardulen::TMainForm", "KL&D/RGT/VM"));
    // This label is passed without QT_TRANSLATE_NOOP, so it is not marked for translation
    // extraction.
    offlineDevice = addAction(w, devices, "mnuKLD400Veldor", "KLD400 VELDOR");
    dataLogger = addAction(w, extras, "mnuBusGraphic",
                           QT_TRANSLATE_NOOP("ardulen::TMainForm", "&Datalogger"), Qt::Key_F4);
    options =
        addMenu(w, extras, "mnuOptionen", QT_TRANSLATE_NOOP("ardulen::TMainForm", "&Optionen"));
    interfaces = addMenu(w, options, "mnuSchnittstelle",
                         QT_TRANSLATE_NOOP("ardulen::TMainForm", "Sch&nittstelle"));
    eBusSetup =
        addAction(w, interfaces, "mnueBusSetup", QT_TRANSLATE_NOOP("ardulen::TMainForm", "&eBUS"));
    vira2Setup = addAction(w, interfaces, "mnuVira2Setup",
                           QT_TRANSLATE_NOOP("ardulen::TMainForm", "&VIRA2"));
    vozuZorSetup = addAction(w, interfaces, "mnuVozuZorSetup",
                             QT_TRANSLATE_NOOP("ardulen::TMainForm", "&VozuZor"));
    languageMenu =
        addMenu(w, options, "mnuSprache", QT_TRANSLATE_NOOP("ardulen::TMainForm", "&Sprache"));
    // A QActionGroup is exclusive by default, so checking one language unchecks the one checked
    // before.
    auto* group = new QActionGroup(&w);
    // Both tables hold eight entries, matching the eight slots of `languages` that bound the loop
    // below; a ninth language needs all three extended together.
    static const char* const LanguageTexts[] = {
        QT_TRANSLATE_NOOP("ardulen::TMainForm", "&Deutsch"),
        QT_TRANSLATE_NOOP("ardulen::TMainForm", "&Englisch"),
        QT_TRANSLATE_NOOP("ardulen::TMainForm", "&USA"),
        QT_TRANSLATE_NOOP("ardulen::TMainForm", "&Französisch"),
        QT_TRANSLATE_NOOP("ardulen::TMainForm", "&Spanisch"),
        QT_TRANSLATE_NOOP("ardulen::TMainForm", "&Italienisch"),
        QT_TRANSLATE_NOOP("ardulen::TMainForm", "&Tschechisch"),
        QT_TRANSLATE_NOOP("ardulen::TMainForm", "Japanese")};
    static const char* const LanguageNames[] = {"mnuLang1", "mnuLang2", "mnuLang3", "mnuLang4",
                                                "mnuLang5", "mnuLang6", "mnuLang7", "mnuLang8"};
    for (std::size_t i = 0; i < languages.size(); ++i) {
        QAction* a = addAction(w, languageMenu, LanguageNames[i], LanguageTexts[i]);
        a->setCheckable(true);
        // Tags run from 1: index 0 gets tag 1 (Deutsch), index 2 tag 3 (USA), index 7 tag 8
        // (Japanese). The tag is stored as the action's data, so a handler can read the language
        // number from whichever action was triggered.
        const int tag = static_cast<int>(i) + 1;
        a->setData(tag);
        // USA, Czech and Japanese are not offered in the menu.
        a->setVisible(tag != 3 && tag != 7 && tag != 8);
        group->addAction(a);
        languages[i] = a;
    }

    info = addMenu(w, nullptr, "mnuInfo", QT_TRANSLATE_NOOP("ardulen::TMainForm", "&Info"));
    about = addAction(w, info, "mnuAbout", QT_TRANSLATE_NOOP("ardulen::TMainForm", "Ü&ber"));
    home = addAction(w, info, "mnuHome", "");
    mail = addAction(w, info, "mnuMail", "");

    // These six actions have no menu, so they go to the window: F5 previous, F6 next, F7
    // clipboard, F8 picture, F9 stop scan, Escape close. They are still recorded in `texts`.
    next = addAction(w, nullptr, "mnuNext", QT_TRANSLATE_NOOP("ardulen::TMainForm", "Next"),
                     Qt::Key_F6);
    stopScan = addAction(w, nullptr, "mnuStopScan",
                         QT_TRANSLATE_NOOP("ardulen::TMainForm", "Stop Scan"), Qt::Key_F9);
    previous = addAction(w, nullptr, "mnuPrevious",
                         QT_TRANSLATE_NOOP("ardulen::TMainForm", "Previous"), Qt::Key_F5);
    close = addAction(w, nullptr, "mnuClose", QT_TRANSLATE_NOOP("ardulen::TMainForm", "Close"),
                      Qt::Key_Escape);
    clipboard = addAction(w, nullptr, "mnuClipboard",
                          QT_TRANSLATE_NOOP("ardulen::TMainForm", "Clipboard"), Qt::Key_F7);
    saveBitmap = addAction(w, nullptr, "mnuSaveBitmap",
                           QT_TRANSLATE_NOOP("ardulen::TMainForm", "SaveBitmap"), Qt::Key_F8);

    development = addMenu(w, nullptr, "mnuEntwicklung",
                          QT_TRANSLATE_NOOP("ardulen::TMainForm", "&Entwicklung"));
    eeprom =
        addAction(w, development, "mnuEEPROM", QT_TRANSLATE_NOOP("ardulen::TMainForm", "&EEPROM"));
    eBusTrigger = addAction(w, development, "mnueBusTrigger",
                            QT_TRANSLATE_NOOP("ardulen::TMainForm", "eBus-Trigger"));
    // Checkable, so each trigger flips its checked state instead of only firing once.
    eBusTrigger->setCheckable(true);

    // The tool bar is created with an empty title and starts hidden.
    toolBar = w.addToolBar(QString());
    // QMainWindow::saveState and restoreState identify tool bars by their object name.
    toolBar->setObjectName(QStringLiteral("ToolBarVyr"));
    toolBar->setVisible(false);
    toolVira2 = toolButton(toolBar, "tbVira2", "VIra2");
    toolEBus = toolButton(toolBar, "tbEBus", "eBUS");
}

} // namespace ardulen
