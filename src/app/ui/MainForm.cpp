#include "MainForm.h"

#include "app/MessageTable.h"
#include "app/PrintLayout.h"
#include "app/ShellRules.h"
#include "app/busstruct/BusStructWindow.h"
#include "app/ui/PictureViewer.h"
#include "app/ui/SComTerminal.h"
#include "app/ui/ScanConnector.h"
#include "app/ui/SmallDialogs.h"
#include "app/ui/SplashWin.h"
#include "app/ui/TextViewer.h"
#include "core/TextFileChannel.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QStatusBar>
#include <QTime>
#include <QToolBar>
#include <QUrl>

namespace ardulen {

// Status texts go to the status bar; everything else to the program's dialogs.
class TMainForm::ShellUserInterface : public UserInterface {
public:
    ShellUserInterface(UserInterface& inner, TMainForm& form) : m_inner(inner), m_form(form) {}
    void showMessage(const QString& t) override { m_inner.showMessage(t); }
    void showInformation(const QString& t) override { m_inner.showInformation(t); }
    void showWarning(const QString& t) override { m_inner.showWarning(t); }
    void showError(const QString& t) override { m_inner.showError(t); }
    Answer askYesNo(const QString& t) override { return m_inner.askYesNo(t); }
    Answer askOkCancel(const QString& t) override { return m_inner.askOkCancel(t); }
    std::optional<QString> inputBox(const QString& c, const QString& p, const QString& i) override {
        return m_inner.inputBox(c, p, i);
    }
    std::optional<QString> chooseOpenFile(const QString& t, const QString& f,
                                          const QString& e) override {
        return m_inner.chooseOpenFile(t, f, e);
    }
    std::optional<QString> chooseSaveFile(const QString& t, const QString& f,
                                          const QString& e) override {
        return m_inner.chooseSaveFile(t, f, e);
    }
    void setStatusText(int panel, const QString& text) override {
        m_form.onPanel(panel, text);
        m_inner.setStatusText(panel, text);
    }
    void setBusy(bool busy) override { m_inner.setBusy(busy); }

private:
    UserInterface& m_inner;
    TMainForm& m_form;
};

TMainForm::TMainForm(Runtime& rt, UserInterface& ui, ProtocolFactory& factory,
                     QString startDirectory, QWidget* parent)
    : QMainWindow(parent),
      m_shellUi(std::make_unique<ShellUserInterface>(ui, *this)), m_services{rt, *m_shellUi},
      m_factory(factory) {
    setObjectName(QStringLiteral("MainForm"));
    m_mdi = new QMdiArea(this);
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    // Moving over the free area ends a forgotten hourglass.
    m_mdi->viewport()->setMouseTracking(true);
    m_mdi->viewport()->installEventFilter(this);
    buildStatusBar();
    buildMenus();
    m_controller =
        std::make_unique<AppController>(m_services, *this, factory, std::move(startDirectory));
    m_controller->host().MainWindowHandle = this;
    m_scan = std::make_unique<ScanConnector>(*this);
    m_controller->startBusScan = [this] { m_scan->scan().Scan(); };
    m_controller->scanRunning = [this] { return m_scan->scan().ScanActive(); };
    retranslate();
}

TMainForm::~TMainForm() {
    // Child windows go first: they detach from the protocol the controller owns.
    // Closed ones waiting for their deferred delete as well.
    for (QMdiSubWindow* w : m_mdi->findChildren<QMdiSubWindow*>())
        delete w;
    if (m_splash)
        delete m_splash.data();
    m_controller->shutdown();
}

void TMainForm::start() {
    m_controller->start();
}

void TMainForm::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbarVyr"));
    const char* initial[] = {"logo", "Protocol", "Port", "Status", "clock"};
    const int widths[] = {150, 50, 50, 0, 50};
    for (int i = 0; i < 5; ++i) {
        auto* label = new QLabel(QString::fromLatin1(initial[i]), bar);
        label->setObjectName(QStringLiteral("sbarPanel%1").arg(i));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The status text takes the room that is left, so the clock never gets cut off.
        if (i != 3)
            label->setMinimumWidth(widths[i]);
        if (i == 4)
            label->setAlignment(Qt::AlignCenter);
        if (i == 3)
            bar->addWidget(label, 1);
        else
            bar->addWidget(label);
        m_panels[static_cast<std::size_t>(i)] = label;
    }
}

void TMainForm::onPanel(int panel, const QString& text) {
    if (panel < 0 || panel >= 5)
        return;
    QLabel* label = m_panels[static_cast<std::size_t>(panel)];
    label->setText(text);
    // Narrow panels grow to show a long port name or time format in full.
    if (panel == AppController::PanelProtocol || panel == AppController::PanelPort ||
        panel == AppController::PanelClock)
        label->setMinimumWidth(qMax(50, label->fontMetrics().horizontalAdvance(text) + 24));
}

QString TMainForm::panelText(int panel) const {
    return panel >= 0 && panel < 5 ? m_panels[static_cast<std::size_t>(panel)]->text() : QString();
}

void TMainForm::setStatusText(const QString& text) {
    m_services.ui.setStatusText(AppController::PanelStatus, text);
}

QMenu* TMainForm::addMenu(QMenu* parent, const QString& name, const char* text) {
    QMenu* m = parent ? parent->addMenu(QString()) : menuBar()->addMenu(QString());
    m->setObjectName(name);
    m_menus[m->objectName()] = m;
    m_sourceTexts[m->objectName()] = text;
    return m;
}

QAction* TMainForm::addAction(QMenu* menu, const QString& name, const char* text,
                              void (TMainForm::*slot)(), const QKeySequence& key) {
    auto* a = new QAction(this);
    a->setObjectName(name);
    if (!key.isEmpty())
        a->setShortcut(key);
    if (menu)
        menu->addAction(a);
    else
        QMainWindow::addAction(a); // keys without a visible menu entry
    if (slot)
        connect(a, &QAction::triggered, this, slot);
    m_actions[a->objectName()] = a;
    m_sourceTexts[a->objectName()] = text;
    return a;
}

QAction* TMainForm::action(const QString& objectName) const {
    const auto it = m_actions.find(objectName);
    return it == m_actions.end() ? nullptr : it->second;
}

void TMainForm::buildMenus() {
    QMenu* file = addMenu(nullptr, "mnuDatei", QT_TR_NOOP("&Datei"));
    QMenu* open = addMenu(file, "mnuOeffnen", QT_TR_NOOP("Öffnen"));
    connect(addAction(open, "mnuOpenStat", QT_TR_NOOP("&Statistik"), nullptr), &QAction::triggered,
            this, [this] {
                openTextFile(QStringLiteral("strcStatDateiOeffnen"),
                             QStringLiteral("strcFilterSTADateiOeffnen"), QStringLiteral("STA"));
            });
    connect(addAction(open, "mnuOpenProt", QT_TR_NOOP("&Protokoll"), nullptr), &QAction::triggered,
            this, [this] {
                openTextFile(QStringLiteral("strcProtDateiOeffnen"), QString(),
                             QStringLiteral("LOG;*.TXT"));
            });
    const auto param = [this] {
        openTextFile(QStringLiteral("strcParamDateiOeffnen"), QString(),
                     QStringLiteral("EPM;*.EPK"));
    };
    const auto fixed = [this] {
        openTextFile(QStringLiteral("strcParamDateiOeffnen"),
                     QStringLiteral("strcFilterEPBDateiOeffnen"), QStringLiteral("EPB"));
    };
    connect(addAction(open, "mnuOpenEinstell", QT_TR_NOOP("&Einstellbare Parameter"), nullptr),
            &QAction::triggered, this, param);
    connect(addAction(open, "mnuOpenFest", QT_TR_NOOP("&Fest eingestellte Parameter"), nullptr),
            &QAction::triggered, this, fixed);
    connect(addAction(open, "mnuOpenFachmann", QT_TR_NOOP("F&achmannparameter"), nullptr),
            &QAction::triggered, this, param);
    connect(addAction(open, "mnuOpenSicherheit", QT_TR_NOOP("S&icherheitsparameter"), nullptr),
            &QAction::triggered, this, fixed);
    addAction(open, "mnuOpenGrafik", QT_TR_NOOP("&Grafik"), &TMainForm::openPicture);
    addAction(file, "mnuDrucken", QT_TR_NOOP("D&rucken"), &TMainForm::printActive,
              QKeySequence(Qt::CTRL | Qt::Key_P));
    addAction(file, "mnuDruckerEinrichten", QT_TR_NOOP("Drucker &einrichten"),
              &TMainForm::printerSetup);
    file->addSeparator();
    addAction(file, "mnuBeenden", QT_TR_NOOP("&Beenden"), &TMainForm::requestClose);

    QMenu* windows = addMenu(nullptr, "mnuFenster", QT_TR_NOOP("&Fenster"));
    connect(addAction(windows, "mnuCascade", QT_TR_NOOP("Ü&berlappend"), nullptr),
            &QAction::triggered, m_mdi, &QMdiArea::cascadeSubWindows);
    connect(addAction(windows, "mnuArrange", QT_TR_NOOP("&Symbole anordnen"), nullptr),
            &QAction::triggered, m_mdi, &QMdiArea::tileSubWindows);

    QMenu* extras = addMenu(nullptr, "mnuExtras", QT_TR_NOOP("E&xtras"));
    addAction(extras, "mnuTerminal", QT_TR_NOOP("&Terminal"), &TMainForm::openTerminal);
    connect(addAction(extras, "mnuFindAdr", QT_TR_NOOP("&Find Adr"), nullptr), &QAction::triggered,
            this, [this] { m_scan->scan().FindAddress(); });
    connect(addAction(extras, "mnuBusscan", QT_TR_NOOP("&Busscan"), nullptr, Qt::Key_F3),
            &QAction::triggered, this, [this] { m_scan->scan().Scan(); });
    QMenu* devices = addMenu(extras, "mnuGeraete", QT_TR_NOOP("KL&D/RGT/VM"));
    connect(addAction(devices, "mnuKLD400Veldor", "KLD400 VELDOR", nullptr), &QAction::triggered,
            this, [this] { m_scan->openOfflineDevice(); });
    QMenu* options = addMenu(extras, "mnuOptionen", QT_TR_NOOP("&Optionen"));
    QMenu* iface = addMenu(options, "mnuSchnittstelle", QT_TR_NOOP("Sch&nittstelle"));
    connect(addAction(iface, "mnueBusSetup", QT_TR_NOOP("&eBUS"), nullptr), &QAction::triggered,
            this, [this] { m_controller->setupCommand(ProtocolKind::EBus); });
    connect(addAction(iface, "mnuVira2Setup", QT_TR_NOOP("&VIRA2"), nullptr), &QAction::triggered,
            this, [this] { m_controller->setupCommand(ProtocolKind::SCom); });
    connect(addAction(iface, "mnuVozuZorSetup", QT_TR_NOOP("&VozuZor"), nullptr),
            &QAction::triggered, this, [this] { m_controller->setupCommand(ProtocolKind::CCom); });
    QMenu* languages = addMenu(options, "mnuSprache", QT_TR_NOOP("&Sprache"));
    auto* group = new QActionGroup(this);
    const char* langTexts[] = {QT_TR_NOOP("&Deutsch"),     QT_TR_NOOP("&Englisch"),
                               QT_TR_NOOP("&USA"),         QT_TR_NOOP("&Französisch"),
                               QT_TR_NOOP("&Spanisch"),    QT_TR_NOOP("&Italienisch"),
                               QT_TR_NOOP("&Tschechisch"), QT_TR_NOOP("Japanese")};
    for (int tag = 1; tag <= 8; ++tag) {
        QAction* a =
            addAction(languages, QStringLiteral("mnuLang%1").arg(tag), langTexts[tag - 1], nullptr);
        a->setCheckable(true);
        a->setData(tag);
        // USA, Czech and Japanese are not offered in the menu.
        a->setVisible(tag != 3 && tag != 7 && tag != 8);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, tag] { m_controller->switchLanguage(tag); });
    }

    QMenu* info = addMenu(nullptr, "mnuInfo", QT_TR_NOOP("&Info"));
    addAction(info, "mnuAbout", QT_TR_NOOP("Ü&ber"), &TMainForm::showAbout);
    addAction(info, "mnuHome", "", &TMainForm::openHome);
    addAction(info, "mnuMail", "", &TMainForm::openMail);

    // "Functions": keys only.
    addAction(nullptr, "mnuNext", QT_TR_NOOP("Next"), &TMainForm::nextWindow, Qt::Key_F6);
    connect(addAction(nullptr, "mnuStopScan", QT_TR_NOOP("Stop Scan"), nullptr, Qt::Key_F9),
            &QAction::triggered, this, [this] { m_scan->scan().StopScan(); });
    addAction(nullptr, "mnuPrevious", QT_TR_NOOP("Previous"), &TMainForm::previousWindow,
              Qt::Key_F5);
    addAction(nullptr, "mnuClose", QT_TR_NOOP("Close"), &TMainForm::closeActiveWindow,
              Qt::Key_Escape);
    addAction(nullptr, "mnuClipboard", QT_TR_NOOP("Clipboard"), &TMainForm::copyToClipboard,
              Qt::Key_F7);
    connect(addAction(nullptr, "mnuSaveBitmap", QT_TR_NOOP("SaveBitmap"), nullptr, Qt::Key_F8),
            &QAction::triggered, this, [this] { saveBitmap(); });

    QMenu* dev = addMenu(nullptr, "mnuEntwicklung", QT_TR_NOOP("&Entwicklung"));
    QAction* trigger = addAction(dev, "mnueBusTrigger", QT_TR_NOOP("eBus-Trigger"), nullptr);
    trigger->setCheckable(true);
    connect(trigger, &QAction::triggered, this, [this] { m_controller->toggleEBusTrigger(); });

    m_toolBar = addToolBar(QString());
    m_toolBar->setObjectName(QStringLiteral("ToolBarVyr"));
    m_toolBar->setVisible(false);
    QAction* vira2 = m_toolBar->addAction(QStringLiteral("VIra2"));
    vira2->setObjectName(QStringLiteral("tbVira2"));
    vira2->setToolTip(QStringLiteral("VIra2"));
    connect(vira2, &QAction::triggered, this,
            [this] { m_controller->setupCommand(ProtocolKind::SCom); });
    QAction* ebus = m_toolBar->addAction(QStringLiteral("eBUS"));
    ebus->setObjectName(QStringLiteral("tbEBus"));
    ebus->setToolTip(QStringLiteral("eBUS"));
    connect(ebus, &QAction::triggered, this,
            [this] { m_controller->setupCommand(ProtocolKind::EBus); });
    m_actions[vira2->objectName()] = vira2;
    m_actions[ebus->objectName()] = ebus;
}

void TMainForm::retranslate() {
    for (const auto& [name, source] : m_sourceTexts) {
        if (!*source)
            continue;
        const QString text = tr(source);
        if (auto m = m_menus.find(name); m != m_menus.end())
            m->second->setTitle(text);
        else if (auto a = m_actions.find(name); a != m_actions.end())
            a->second->setText(text);
    }
    if (m_toolBar)
        m_toolBar->setWindowTitle(tr("Werkzeuge"));
    if (m_controller)
        menusChanged();
}

void TMainForm::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(e);
}

void TMainForm::menusChanged() {
    if (!m_controller)
        return;
    const MenuState& m = m_controller->menus();
    m_menus["mnuSprache"]->menuAction()->setVisible(m.languageMenuVisible);
    for (int tag = 1; tag <= 8; ++tag)
        m_actions[QStringLiteral("mnuLang%1").arg(tag)]->setChecked(tag == m.checkedLanguage);
    const bool eBus = m.eBusSetupVisible && m_factory.available(ProtocolKind::EBus);
    const bool vira2 = m.vira2SetupVisible && m_factory.available(ProtocolKind::SCom);
    m_actions["mnueBusSetup"]->setVisible(eBus);
    m_actions["mnuVira2Setup"]->setVisible(vira2);
    m_actions["mnuVozuZorSetup"]->setVisible(m.vozuZorSetupVisible &&
                                             m_factory.available(ProtocolKind::CCom));
    m_actions["tbEBus"]->setVisible(m_factory.available(ProtocolKind::EBus));
    m_actions["tbVira2"]->setVisible(m_factory.available(ProtocolKind::SCom));
    const bool toolBar = m.toolBarVisible && (eBus || vira2);
    if (toolBar != m_toolBar->isVisible()) {
        m_toolBar->setVisible(toolBar);
        placeTerminal();
    }
    m_menus["mnuEntwicklung"]->menuAction()->setVisible(m.developmentVisible);
    m_actions["mnueBusTrigger"]->setChecked(m.eBusTriggerChecked);
    m_actions["mnuOpenEinstell"]->setVisible(m.pwParaVisible);
    m_actions["mnuOpenFest"]->setVisible(m.pwParaVisible);
    m_actions["mnuOpenFachmann"]->setVisible(m.hwParaVisible);
    m_actions["mnuOpenSicherheit"]->setVisible(m.hwParaVisible);
    m_actions["mnuFindAdr"]->setVisible(m.hwParaVisible);
    QAction* scan = m_actions["mnuBusscan"];
    scan->setVisible(m.busScanVisible);
    scan->setEnabled(m.busScanEnabled);
    scan->setText(m.busScanShortCaption ? QStringLiteral("Scan") : tr("&Busscan"));
    QAction* devices = m_menus["mnuGeraete"]->menuAction();
    devices->setVisible(m.deviceSubmenuVisible);
    devices->setEnabled(m.deviceSubmenuEnabled);
    QAction* home = m_actions["mnuHome"];
    home->setVisible(m.homeCaption.has_value());
    home->setText(m.homeCaption.value_or(QString()));
    QAction* mail = m_actions["mnuMail"];
    mail->setVisible(m.mailCaption.has_value());
    mail->setText(m.mailCaption.value_or(QString()));
}

void TMainForm::setCaption(const QString& caption) {
    setWindowTitle(caption);
}

void TMainForm::showSplash() {
    if (!showSplashWindow)
        return;
    auto* splash = new TfrmSplashWin(windowTitle(), m_controller->settings().Logo,
                                     m_controller->startDirectory(), this);
    m_splash = splash;
    splash->show();
}

void TMainForm::requestClose() {
    close();
}

std::optional<int> TMainForm::askLanguage() {
    if (!askLanguageWithDialog)
        return std::nullopt;
    TFrmLangDlg dlg(this);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.language();
}

void TMainForm::applyLanguage(int lang) {
    m_translator.apply(lang);
    // Qt posts the change to every window; open windows show the new texts at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void TMainForm::setDefaultCursor() {
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

QMdiSubWindow* TMainForm::addChild(QWidget* widget) {
    QMdiSubWindow* sub = m_mdi->addSubWindow(widget);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    widget->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    return sub;
}

bool TMainForm::FindFormByName(const QString& name) {
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        if (sub->widget() && sameFormName(sub->widget()->objectName(), name)) {
            if (sub->isMinimized())
                sub->showNormal();
            m_mdi->setActiveSubWindow(sub);
            sub->raise();
            return true;
        }
    }
    return false;
}

TSComTerminal* TMainForm::terminal() const {
    for (QMdiSubWindow* sub : m_mdi->subWindowList())
        if (auto* t = qobject_cast<TSComTerminal*>(sub->widget()))
            return t;
    return nullptr;
}

void TMainForm::openTerminal() {
    if (FindFormByName(QStringLiteral("frmSComTerminal")))
        return;
    auto* term = new TSComTerminal(m_services, m_controller->host(), m_factory,
                                   m_controller->startDirectory());
    term->onClosing = [this] { m_controller->detachTerminal(); };
    addChild(term);
    m_terminalPlace = QRect();
    placeTerminal();
    m_controller->attachTerminal(term, term);
}

void TMainForm::placeTerminal() {
    TSComTerminal* term = terminal();
    auto* sub = term ? qobject_cast<QMdiSubWindow*>(term->parentWidget()) : nullptr;
    if (!sub || (m_terminalPlace.isValid() && sub->geometry() != m_terminalPlace))
        return; // the user has placed it
    if (QLayout* l = layout())
        l->activate(); // the tool bar may just have appeared
    const QSize area = m_mdi->viewport()->size();
    const int w = area.width() / 100 * 95;
    const int h = qMax(120, area.height() / 6);
    sub->setGeometry(0, qMax(0, area.height() - h - 5), w, h);
    m_terminalPlace = sub->geometry();
}

void TMainForm::nextWindow() {
    m_mdi->activateNextSubWindow();
}

void TMainForm::previousWindow() {
    m_mdi->activatePreviousSubWindow();
}

void TMainForm::closeActiveWindow() {
    QMdiSubWindow* sub = m_mdi->activeSubWindow();
    if (!sub)
        return;
    if (sub->widget() &&
        sameFormName(sub->widget()->objectName(), QStringLiteral("frmDataLogger")) &&
        m_services.ui.askOkCancel(MessageTable::text(MessageTable::Slot::DL_Beenden)) != Answer::Ok)
        return;
    sub->close();
}

void TMainForm::copyToClipboard() {
    if (QMdiSubWindow* sub = m_mdi->activeSubWindow())
        QGuiApplication::clipboard()->setPixmap(sub->grab());
}

QString TMainForm::saveBitmap() {
    QMdiSubWindow* sub = m_mdi->activeSubWindow();
    if (!sub)
        return {};
    const QString name = saveBitmapFileName(
        sub->windowTitle(), QLocale().toString(QTime::currentTime(), QLocale::LongFormat));
    const QString path = QDir(m_controller->startDirectory()).filePath(name);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || !sub->grab().save(&out, "BMP") || !out.commit()) {
        m_services.ui.showError(
            QCoreApplication::translate("TextFileChannel", "Fehler beim Erstellen der Datei") +
            QLatin1Char('\n') + path);
        return {};
    }
    setStatusText(path);
    return path;
}

void TMainForm::openTextFile(const QString& titleKey, const QString& filterKey,
                             const QString& ext) {
    const QString filter = filterKey.isEmpty()
                               ? QStringLiteral("*.") + ext + QStringLiteral("|*.") + ext
                               : MessageTable::text(filterKey) + QStringLiteral("|*.") + ext;
    const auto name = m_services.ui.chooseOpenFile(MessageTable::text(titleKey), filter,
                                                   QStringLiteral("*.") + ext);
    if (!name)
        return;
    TextFileChannel in(m_services.ui);
    if (!in.OpenTextForRead(*name))
        return;
    m_services.ui.setBusy(true);
    setStatusText(tr("Loading file..."));
    auto* viewer = new TextViewer(QFileInfo(*name).fileName());
    while (const auto line = in.readLine())
        viewer->appendLine(*line);
    in.CloseTextFile();
    viewer->finishLoading();
    addChild(viewer);
    m_services.ui.setBusy(false);
    setStatusText(QString());
}

void TMainForm::openPicture() {
    const auto name = m_services.ui.chooseOpenFile(
        MessageTable::text(QStringLiteral("strcGraphikDateiOeffnen")),
        MessageTable::text(QStringLiteral("strcFilterBMP_WMF")) +
            QStringLiteral("|*.BMP;*.bmp;*.SVG;*.svg;*.JPG;*.jpg;*.PNG;*.png"),
        QStringLiteral("*.BMP;*.WMF"));
    if (name)
        openPictureFile(*name);
}

void TMainForm::openPictureFile(const QString& path) {
    m_services.ui.setBusy(true);
    auto viewer = std::make_unique<PictureViewer>(QFileInfo(path).fileName());
    QString error;
    const bool ok = viewer->load(path, &error);
    m_services.ui.setBusy(false);
    if (!ok) {
        m_services.ui.showMessage(tr("Grafik kann nicht geladen werden: ") + path +
                                  QLatin1Char('\n') + error);
        return;
    }
    addChild(viewer.release());
}

bool TMainForm::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_mdi->viewport() && e->type() == QEvent::MouseMove)
        setDefaultCursor();
    return QMainWindow::eventFilter(watched, e);
}

void TMainForm::printerSetup() {
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPageSetupDialog dlg(m_printer.get(), this);
    dlg.exec();
}

void TMainForm::printActive() {
    QMdiSubWindow* sub = m_mdi->activeSubWindow();
    if (!sub || !sub->widget())
        return;
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dlg(m_printer.get(), this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const QString caption = sub->windowTitle();
    if (m_services.ui.askOkCancel(QStringLiteral("Printing \"") + caption + QLatin1Char('"')) !=
        Answer::Ok)
        return;
    QPainter painter;
    if (!painter.begin(m_printer.get())) {
        m_services.ui.showError(tr("Drucken nicht möglich"));
        return;
    }
    if (auto* viewer = qobject_cast<TextViewer*>(sub->widget())) {
        // Page units of 0.1 mm.
        const double scale = m_printer->resolution() / 254.0;
        painter.scale(scale, scale);
        QFont font(QStringLiteral("Courier New"));
        font.setStyleHint(QFont::Monospace);
        font.setPixelSize(TextPrint::FontHeight);
        painter.setFont(font);
        const auto pages =
            TextPrint::layout(caption, viewer->memo()->toPlainText().split(QLatin1Char('\n')));
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0)
                m_printer->newPage();
            for (const PrintedText& t : pages[i])
                painter.drawText(t.at, t.text);
        }
    } else {
        // Picture viewers and every other window: the caption and the window's picture over
        // the page.
        painter.drawText(QPoint(10, 10 + painter.fontMetrics().ascent()), caption);
        painter.drawImage(painter.viewport(), sub->widget()->grab().toImage());
    }
    painter.end();
    sub->widget()->update();
}

void TMainForm::showAbout() {
    TAboutBox box(m_controller->settings().Name, this);
    box.exec();
}

void TMainForm::openHome() {
    const QString caption = linkCaption(m_controller->menus().homeCaption.value_or(QString()));
    const QString url = QStringLiteral("http://") + caption;
    setStatusText(tr("Verbinden mit ") + url);
    if (!QDesktopServices::openUrl(QUrl(url)))
        m_services.ui.showMessage(tr("Connection failed!"));
    setStatusText(QString());
}

void TMainForm::openMail() {
    const QString caption = linkCaption(m_controller->menus().mailCaption.value_or(QString()));
    setStatusText(tr("Mail senden an: ") + caption);
    if (!QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + caption)))
        m_services.ui.showMessage(tr("Connection failed!"));
    setStatusText(QString());
}

void TMainForm::closeEvent(QCloseEvent* e) {
    if (!m_closing) {
        m_closing = true;
        const int children = static_cast<int>(m_mdi->subWindowList().size());
        for (int i = 0; i < children; ++i) {
            const auto list = m_mdi->subWindowList();
            if (list.isEmpty())
                break;
            m_mdi->setActiveSubWindow(list.front());
            if (QMdiSubWindow* active = m_mdi->activeSubWindow())
                active->close();
            DelayMs(m_services.rt, 100);
        }
        m_controller->shutdown();
    }
    e->accept();
}

} // namespace ardulen
