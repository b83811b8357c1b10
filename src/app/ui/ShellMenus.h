#pragma once

#include <QKeySequence>
#include <QString>
#include <array>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QObject;
class QToolBar;

namespace ardulen {

// The main window's menus, keys and tool bar, one typed member per entry. Built once; the
// window connects the entries and shows them as the controller decides.
struct ShellMenus {
    // An entry or menu with its German source text (translated in the main window's context).
    struct Text {
        QAction* action = nullptr;
        QMenu* menu = nullptr;
        const char* source = "";
    };

    QMenu* file = nullptr;
    QMenu* open = nullptr;
    QAction* openStatistics = nullptr;
    QAction* openProtocolFile = nullptr;
    QAction* openAdjustable = nullptr;
    QAction* openFixed = nullptr;
    QAction* openExpert = nullptr;
    QAction* openSafety = nullptr;
    QAction* openPicture = nullptr;
    QAction* print = nullptr;
    QAction* printerSetup = nullptr;
    QAction* exit = nullptr;

    QMenu* windows = nullptr;
    QAction* cascade = nullptr;
    QAction* arrange = nullptr;

    QMenu* extras = nullptr;
    QAction* terminal = nullptr;
    QAction* findAddress = nullptr;
    QAction* busScan = nullptr;
    QMenu* devices = nullptr;
    QAction* offlineDevice = nullptr;
    QAction* dataLogger = nullptr;
    QMenu* options = nullptr;
    QMenu* interfaces = nullptr;
    QAction* eBusSetup = nullptr;
    QAction* vira2Setup = nullptr;
    QAction* vozuZorSetup = nullptr;
    QMenu* languageMenu = nullptr;
    std::array<QAction*, 8> languages{}; // tags 1..8

    QMenu* info = nullptr;
    QAction* about = nullptr;
    QAction* home = nullptr;
    QAction* mail = nullptr;

    // Keys without a visible entry.
    QAction* next = nullptr;
    QAction* stopScan = nullptr;
    QAction* previous = nullptr;
    QAction* close = nullptr;
    QAction* clipboard = nullptr;
    QAction* saveBitmap = nullptr;

    QMenu* development = nullptr;
    QAction* eeprom = nullptr;
    QAction* specialAccess = nullptr;
    QAction* eBusTrigger = nullptr;

    QToolBar* toolBar = nullptr;
    QAction* toolVira2 = nullptr;
    QAction* toolEBus = nullptr;

    // Every translated entry and menu.
    std::vector<Text> texts;

    // Creates the menus in `window`'s menu bar, its keys and its (hidden) tool bar.
    void build(QMainWindow& window);

private:
    QMenu* addMenu(QMainWindow& window, QMenu* parent, const char* name, const char* text);
    QAction* addAction(QMainWindow& window, QMenu* menu, const char* name, const char* text,
                       const QKeySequence& key = {});
};

} // namespace ardulen
