#include "ShellMenus.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace ardulen {

namespace {

// The texts belong to the main window's translation context.
#define MAIN_TR(text) QT_TRANSLATE_NOOP("ardulen::TMainForm", text)

QAction* toolButton(QToolBar* bar, const char* name, const char* text) {
    QAction* a = bar->addAction(QString::fromLatin1(text));
    a->setObjectName(QString::fromLatin1(name));
    a->setToolTip(QString::fromLatin1(text));
    return a;
}

} // namespace

QMenu* ShellMenus::addMenu(QMainWindow& window, QMenu* parent, const char* name, const char* text) {
    QMenu* m = parent ? parent->addMenu(QString()) : window.menuBar()->addMenu(QString());
    m->setObjectName(QString::fromLatin1(name));
    texts.push_back({nullptr, m, text});
    return m;
}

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
    file = addMenu(w, nullptr, "mnuDatei", MAIN_TR("&Datei"));
    open = addMenu(w, file, "mnuOeffnen", MAIN_TR("Öffnen"));
    openStatistics = addAction(w, open, "mnuOpenStat", MAIN_TR("&Statistik"));
    openProtocolFile = addAction(w, open, "mnuOpenProt", MAIN_TR("&Protokoll"));
    openAdjustable = addAction(w, open, "mnuOpenEinstell", MAIN_TR("&Einstellbare Parameter"));
    openFixed = addAction(w, open, "mnuOpenFest", MAIN_TR("&Fest eingestellte Parameter"));
    openExpert = addAction(w, open, "mnuOpenFachmann", MAIN_TR("F&achmannparameter"));
    openSafety = addAction(w, open, "mnuOpenSicherheit", MAIN_TR("S&icherheitsparameter"));
    openPicture = addAction(w, open, "mnuOpenGrafik", MAIN_TR("&Grafik"));
    print =
        addAction(w, file, "mnuDrucken", MAIN_TR("D&rucken"), QKeySequence(Qt::CTRL | Qt::Key_P));
    printerSetup = addAction(w, file, "mnuDruckerEinrichten", MAIN_TR("Drucker &einrichten"));
    file->addSeparator();
    exit = addAction(w, file, "mnuBeenden", MAIN_TR("&Beenden"));

    windows = addMenu(w, nullptr, "mnuFenster", MAIN_TR("&Fenster"));
    cascade = addAction(w, windows, "mnuCascade", MAIN_TR("Ü&berlappend"));
    arrange = addAction(w, windows, "mnuArrange", MAIN_TR("&Symbole anordnen"));

    extras = addMenu(w, nullptr, "mnuExtras", MAIN_TR("E&xtras"));
    terminal = addAction(w, extras, "mnuTerminal", MAIN_TR("&Terminal"));
    findAddress = addAction(w, extras, "mnuFindAdr", MAIN_TR("&Find Adr"));
    busScan = addAction(w, extras, "mnuBusscan", MAIN_TR("&Busscan"), Qt::Key_F3);
    devices = addMenu(w, extras, "mnuGeraete", MAIN_TR("KL&D/RGT/VM"));
    offlineDevice = addAction(w, devices, "mnuKLD400Veldor", "KLD400 VELDOR");
    options = addMenu(w, extras, "mnuOptionen", MAIN_TR("&Optionen"));
    interfaces = addMenu(w, options, "mnuSchnittstelle", MAIN_TR("Sch&nittstelle"));
    eBusSetup = addAction(w, interfaces, "mnueBusSetup", MAIN_TR("&eBUS"));
    vira2Setup = addAction(w, interfaces, "mnuVira2Setup", MAIN_TR("&VIRA2"));
    vozuZorSetup = addAction(w, interfaces, "mnuVozuZorSetup", MAIN_TR("&VozuZor"));
    languageMenu = addMenu(w, options, "mnuSprache", MAIN_TR("&Sprache"));
    auto* group = new QActionGroup(&w);
    static const char* const LanguageTexts[] = {MAIN_TR("&Deutsch"),     MAIN_TR("&Englisch"),
                                                MAIN_TR("&USA"),         MAIN_TR("&Französisch"),
                                                MAIN_TR("&Spanisch"),    MAIN_TR("&Italienisch"),
                                                MAIN_TR("&Tschechisch"), MAIN_TR("Japanese")};
    static const char* const LanguageNames[] = {"mnuLang1", "mnuLang2", "mnuLang3", "mnuLang4",
                                                "mnuLang5", "mnuLang6", "mnuLang7", "mnuLang8"};
    for (std::size_t i = 0; i < languages.size(); ++i) {
        QAction* a = addAction(w, languageMenu, LanguageNames[i], LanguageTexts[i]);
        a->setCheckable(true);
        const int tag = static_cast<int>(i) + 1;
        a->setData(tag);
        // USA, Czech and Japanese are not offered in the menu.
        a->setVisible(tag != 3 && tag != 7 && tag != 8);
        group->addAction(a);
        languages[i] = a;
    }

    info = addMenu(w, nullptr, "mnuInfo", MAIN_TR("&Info"));
    about = addAction(w, info, "mnuAbout", MAIN_TR("Ü&ber"));
    home = addAction(w, info, "mnuHome", "");
    mail = addAction(w, info, "mnuMail", "");

    next = addAction(w, nullptr, "mnuNext", MAIN_TR("Next"), Qt::Key_F6);
    stopScan = addAction(w, nullptr, "mnuStopScan", MAIN_TR("Stop Scan"), Qt::Key_F9);
    previous = addAction(w, nullptr, "mnuPrevious", MAIN_TR("Previous"), Qt::Key_F5);
    close = addAction(w, nullptr, "mnuClose", MAIN_TR("Close"), Qt::Key_Escape);
    clipboard = addAction(w, nullptr, "mnuClipboard", MAIN_TR("Clipboard"), Qt::Key_F7);
    saveBitmap = addAction(w, nullptr, "mnuSaveBitmap", MAIN_TR("SaveBitmap"), Qt::Key_F8);

    development = addMenu(w, nullptr, "mnuEntwicklung", MAIN_TR("&Entwicklung"));
    eBusTrigger = addAction(w, development, "mnueBusTrigger", MAIN_TR("eBus-Trigger"));
    eBusTrigger->setCheckable(true);

    toolBar = w.addToolBar(QString());
    toolBar->setObjectName(QStringLiteral("ToolBarVyr"));
    toolBar->setVisible(false);
    toolVira2 = toolButton(toolBar, "tbVira2", "VIra2");
    toolEBus = toolButton(toolBar, "tbEBus", "eBUS");
}

} // namespace ardulen
