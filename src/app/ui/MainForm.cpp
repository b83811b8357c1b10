/*
 * Builds the main window around an MDI area, a five-panel status bar and the menus, and passes
 * each menu command either to its own handlers or to the AppController, ScanConnector and
 * ShellPrinter it owns. The controller reaches back through the ShellView overrides here, and each
 * status text set through the services goes through ShellUserInterface, which copies it into the
 * panel labels before handing it on to the wrapped interface. Child windows are added with
 * addChild and found again by their widget's object name. Closing is staged: closeEvent closes the
 * children one per timer step, and only then shuts the controller down and accepts.
 */
#include "MainForm.h"

#include "app/MessageTable.h"
#include "app/ShellRules.h"
#include "app/busstruct/BusStructWindow.h"
#include "app/ui/PictureViewer.h"
#include "app/ui/SComTerminal.h"
#include "app/ui/ScanConnector.h"
#include "app/ui/ShellPrinter.h"
#include "app/ui/SmallDialogs.h"
#include "app/ui/SplashWin.h"
#include "app/ui/TextViewer.h"
#include "core/TextFileChannel.h"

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
#include <QMenu>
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
    // Wraps the interface given to the form; every call except setStatusText is passed straight
    // through.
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
    // Updates the form's own panel label first and then forwards, so both this status bar and the
    // wrapped interface get the text.
    void setStatusText(int panel, const QString& text) override {
        m_form.onPanel(panel, text);
        m_inner.setStatusText(panel, text);
    }
    void setBusy(bool busy) override { m_inner.setBusy(busy); }

private:
    UserInterface& m_inner;
    TMainForm& m_form;
};

// m_shellUi must stay declared before m_services in the class, because m_services is initialised
// with a reference to it. ShellPrinter gets that same wrapped interface, so its status texts reach
// the panels as well.
TMainForm::TMainForm(Runtime& rt, UserInterface& ui, ProtocolFactory& factory,
                     QString startDirectory, QWidget* parent)
    : QMainWindow(parent),
      m_shellUi(std::make_unique<ShellUserInterface>(ui, *this)), m_services{rt, *m_shellUi},
      m_factory(factory), m_printer(std::make_unique<ShellPrinter>(m_services.ui)),
      m_closeTimer(rt.createTimer()) {
    setObjectName(QStringLiteral("MainForm"));
    m_mdi = new QMdiArea(this);
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    // Moving over the free area ends a forgotten hourglass.
    m_mdi->viewport()->setMouseTracking(true);
    m_mdi->viewport()->installEventFilter(this);
    // The status bar and menus are built before the controller exists, so onPanel and menusChanged
    // find their labels and actions whenever it calls back.
    buildStatusBar();
    m_ui.build(*this);
    m_controller =
        std::make_unique<AppController>(m_services, *this, factory, std::move(startDirectory));
    m_controller->host().MainWindowHandle = this;
    m_scan = std::make_unique<ScanConnector>(*this);
    // The controller starts and queries the bus scan through these callbacks instead of holding
    // the ScanConnector itself.
    m_controller->startBusScan = [this] { m_scan->scan().Scan(); };
    m_controller->scanRunning = [this] { return m_scan->scan().ScanActive(); };
    m_closeTimer->setInterval(CloseStepMs);
    // Each step stops the timer and re-enters closeEvent through close(); closeEvent starts the
    // timer again while children remain.
    m_closeTimer->setCallback([this] {
        m_closeTimer->stop();
        close();
    });
    connectMenus();
    // Runs after the controller exists, so the first translation pass also applies the
    // controller's menu state through menusChanged.
    retranslate();
}

TMainForm::~TMainForm() {
    // Child windows go first: they detach from the protocol the controller owns.
    // Closed ones waiting for their deferred delete as well.
    for (QMdiSubWindow* w : m_mdi->findChildren<QMdiSubWindow*>())
        delete w;
    // m_splash is a QPointer, so the splash is deleted here only if it still exists.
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
    // Panel i gets initial[i] as its first text and, except for the status panel, widths[i] as its
    // minimum width.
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
        // Stretch factor 1 makes the status panel take up all changes in width, while the others
        // keep their size.
        if (i == 3)
            bar->addWidget(label, 1);
        else
            bar->addWidget(label);
        m_panels[static_cast<std::size_t>(i)] = label;
    }
}

// Receives every status text that passes through ShellUserInterface. Indices outside 0..4 are
// ignored.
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

// Returns an empty string for an index outside 0..4.
QString TMainForm::panelText(int panel) const {
    return panel >= 0 && panel < 5 ? m_panels[static_cast<std::size_t>(panel)]->text() : QString();
}

// Goes through the wrapped interface, so the text lands in panel 3 here and is also forwarded.
void TMainForm::setStatusText(const QString& text) {
    m_services.ui.setStatusText(AppController::PanelStatus, text);
}

// Menu texts are searched before the two tool-bar actions, and the first action with that object
// name wins.
QAction* TMainForm::action(const QString& objectName) const {
    for (const ShellMenus::Text& t : m_ui.texts)
        if (t.action && t.action->objectName() == objectName)
            return t.action;
    for (QAction* a : {m_ui.toolVira2, m_ui.toolEBus})
        if (a && a->objectName() == objectName)
            return a;
    return nullptr;
}

void TMainForm::connectMenus() {
    const ShellMenus& u = m_ui;
    // Connects triggered to a lambda in this form's context, so the connection is dropped when the
    // form is destroyed.
    const auto on = [this](QAction* a, auto slot) { connect(a, &QAction::triggered, this, slot); };
    on(u.openStatistics, [this] { openTextFile(FileKind::Sta); });
    on(u.openProtocolFile, [this] { openTextFile(FileKind::LogOrTxt); });
    // Adjustable and expert parameters share one file kind, and fixed and safety parameters share
    // the other.
    const auto param = [this] { openTextFile(FileKind::EpmOrEpk); };
    const auto fixed = [this] { openTextFile(FileKind::Epb); };
    on(u.openAdjustable, param);
    on(u.openFixed, fixed);
    on(u.openExpert, param);
    on(u.openSafety, fixed);
    on(u.openPicture, [this] { openPicture(); });
    on(u.print, [this] { printActive(); });
    on(u.printerSetup, [this] { printerSetup(); });
    on(u.exit, [this] { requestClose(); });
    connect(u.cascade, &QAction::triggered, m_mdi, &QMdiArea::cascadeSubWindows);
    connect(u.arrange, &QAction::triggered, m_mdi, &QMdiArea::tileSubWindows);
    on(u.terminal, [this] { openTerminal(); });
    on(u.findAddress, [this] { m_scan->scan().FindAddress(); });
    on(u.busScan, [this] { m_scan->scan().Scan(); });
    on(u.offlineDevice, [this] { m_scan->openOfflineDevice(); });
    on(u.dataLogger, [this] { m_scan->openDataLogger(); });
    on(u.eBusSetup, [this] { m_controller->setupCommand(ProtocolKind::EBus); });
    on(u.vira2Setup, [this] { m_controller->setupCommand(ProtocolKind::SCom); });
    on(u.vozuZorSetup, [this] { m_controller->setupCommand(ProtocolKind::CCom); });
    // Each language action carries its tag in data(). The tag is captured by value and passed to
    // the controller.
    for (QAction* a : u.languages) {
        const int tag = a->data().toInt();
        on(a, [this, tag] { m_controller->switchLanguage(tag); });
    }
    on(u.about, [this] { showAbout(); });
    on(u.home, [this] { openHome(); });
    on(u.mail, [this] { openMail(); });
    on(u.next, [this] { nextWindow(); });
    on(u.stopScan, [this] { m_scan->scan().StopScan(); });
    on(u.previous, [this] { previousWindow(); });
    on(u.close, [this] { closeActiveWindow(); });
    on(u.clipboard, [this] { copyToClipboard(); });
    on(u.saveBitmap, [this] { saveBitmap(); });
    on(u.eeprom, [this] { m_scan->openEEPromWindow(); });
    on(u.specialAccess, [this] { m_scan->openSpecialAccessWindow(); });
    on(u.eBusTrigger, [this] { m_controller->toggleEBusTrigger(); });
    // The tool-bar buttons run the same setup commands as the SCom and eBus menu entries.
    on(u.toolVira2, [this] { m_controller->setupCommand(ProtocolKind::SCom); });
    on(u.toolEBus, [this] { m_controller->setupCommand(ProtocolKind::EBus); });
}

void TMainForm::retranslate() {
    // Entries with an empty source text keep whatever text they have. An entry with a menu sets
    // the menu's title; any other entry sets its action's text.
    for (const ShellMenus::Text& t : m_ui.texts) {
        if (!*t.source)
            continue;
        if (t.menu)
            t.menu->setTitle(tr(t.source));
        else
            t.action->setText(tr(t.source));
    }
    if (m_ui.toolBar)
        m_ui.toolBar->setWindowTitle(tr("Werkzeuge"));
    // The menu state is reapplied because menusChanged also sets a translated busScan caption.
    if (m_controller)
        menusChanged();
}

void TMainForm::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(e);
}

// Copies the controller's MenuState onto the actions. A setup entry shows only when the state
// allows it and the factory can build that protocol.
void TMainForm::menusChanged() {
    if (!m_controller)
        return;
    const MenuState& m = m_controller->menus();
    const ShellMenus& u = m_ui;
    u.languageMenu->menuAction()->setVisible(m.languageMenuVisible);
    for (QAction* a : u.languages)
        a->setChecked(a->data().toInt() == m.checkedLanguage);
    const bool eBus = m.eBusSetupVisible && m_factory.available(ProtocolKind::EBus);
    const bool vira2 = m.vira2SetupVisible && m_factory.available(ProtocolKind::SCom);
    u.eBusSetup->setVisible(eBus);
    u.vira2Setup->setVisible(vira2);
    u.vozuZorSetup->setVisible(m.vozuZorSetupVisible && m_factory.available(ProtocolKind::CCom));
    // The tool buttons depend only on the factory; whether the tool bar itself is shown is decided
    // below.
    u.toolEBus->setVisible(m_factory.available(ProtocolKind::EBus));
    u.toolVira2->setVisible(m_factory.available(ProtocolKind::SCom));
    // The tool bar needs the state flag and at least one visible eBus or SCom setup entry. The
    // CCom setup entry alone never shows it.
    const bool toolBar = m.toolBarVisible && (eBus || vira2);
    if (toolBar != u.toolBar->isVisible()) {
        u.toolBar->setVisible(toolBar);
        // Showing or hiding the tool bar changes the viewport height, so a terminal the user has
        // not moved is placed again at the new bottom.
        placeTerminal();
    }
    u.specialAccess->setVisible(m.specialAccessVisible);
    u.specialAccess->setEnabled(m.specialAccessEnabled);
    u.development->menuAction()->setVisible(m.developmentVisible);
    u.eBusTrigger->setChecked(m.eBusTriggerChecked);
    u.openAdjustable->setVisible(m.adjustableParaVisible);
    u.openFixed->setVisible(m.pwParaVisible);
    u.openExpert->setVisible(m.hwParaVisible);
    u.openSafety->setVisible(m.hwParaVisible);
    u.findAddress->setVisible(m.hwParaVisible);
    u.busScan->setVisible(m.busScanVisible);
    u.busScan->setEnabled(m.busScanEnabled);
    // The short caption "Scan" is not passed through tr(); the long one is.
    u.busScan->setText(m.busScanShortCaption ? QStringLiteral("Scan") : tr("&Busscan"));
    u.devices->menuAction()->setVisible(m.deviceSubmenuVisible);
    u.devices->menuAction()->setEnabled(m.deviceSubmenuEnabled);
    u.dataLogger->setVisible(m.dataLoggerVisible);
    u.dataLogger->setEnabled(m.dataLoggerEnabled);
    // The home and mail entries show only when the state has a caption for them.
    u.home->setVisible(m.homeCaption.has_value());
    u.home->setText(m.homeCaption.value_or(QString()));
    u.mail->setVisible(m.mailCaption.has_value());
    u.mail->setText(m.mailCaption.value_or(QString()));
}

void TMainForm::setCaption(const QString& caption) {
    setWindowTitle(caption);
}

// Nothing happens when showSplashWindow is false. The splash is a child of the form and is held by
// a QPointer, so the destructor can tell whether it still exists.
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

// Returns nothing when askLanguageWithDialog is false or the dialog is cancelled; otherwise
// returns the dialog's chosen language.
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
    // Override cursors stack, so restoring until none is left clears them however many were
    // pushed.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

QMdiSubWindow* TMainForm::addChild(QWidget* widget) {
    // Both the frame and the widget are deleted when the window closes, so callers must not keep
    // the returned pointer past that.
    QMdiSubWindow* sub = m_mdi->addSubWindow(widget);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    widget->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    return sub;
}

bool TMainForm::FindFormByName(const QString& name) {
    // sameFormName does the comparison. The first match is restored if minimized, then activated
    // and raised.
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

// Returns the first child window whose widget is a TSComTerminal, or null when none is open.
TSComTerminal* TMainForm::terminal() const {
    for (QMdiSubWindow* sub : m_mdi->subWindowList())
        if (auto* t = qobject_cast<TSComTerminal*>(sub->widget()))
            return t;
    return nullptr;
}

void TMainForm::openTerminal() {
    // Only one terminal is kept open; an existing one is brought to the front instead.
    if (FindFormByName(QStringLiteral("frmSComTerminal")))
        return;
    auto* term = new TSComTerminal(m_services, m_controller->host(), m_factory,
                                   m_controller->startDirectory());
    // The controller drops its terminal reference when the terminal detaches, on close or on
    // deletion.
    term->onClosing = [this] { m_controller->detachTerminal(); };
    addChild(term);
    // Clearing the recorded place makes placeTerminal treat the new window as unmoved.
    m_terminalPlace = QRect();
    placeTerminal();
    // The terminal is attached only after it has been shown and placed.
    m_controller->attachTerminal(term, term);
}

void TMainForm::placeTerminal() {
    TSComTerminal* term = terminal();
    auto* sub = term ? qobject_cast<QMdiSubWindow*>(term->parentWidget()) : nullptr;
    // Nothing happens without a terminal, or when its geometry differs from the place recorded
    // last time, meaning it was moved or resized.
    if (!sub || (m_terminalPlace.isValid() && sub->geometry() != m_terminalPlace))
        return; // the user has placed it
    if (QLayout* l = layout())
        l->activate(); // the tool bar may just have appeared
    const QSize area = m_mdi->viewport()->size();
    // The division comes first, so a 999-pixel-wide viewport gives 9 * 95 = 855 and a 1000-pixel
    // one gives 950.
    const int w = area.width() / 100 * 95;
    // The height is a sixth of the viewport, at least 120. With 600 pixels that is 120, and the
    // top edge lands at 600 - 120 - 5 = 475.
    const int h = qMax(120, area.height() / 6);
    sub->setGeometry(0, qMax(0, area.height() - h - 5), w, h);
    // The place actually taken is recorded, so later calls can tell whether the user changed it.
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
    // Only the data logger asks before closing, and any answer other than Ok keeps it open.
    if (sub->widget() &&
        sameFormName(sub->widget()->objectName(), QStringLiteral("frmDataLogger")) &&
        m_services.ui.askOkCancel(MessageTable::text(MessageTable::Slot::DL_Beenden)) != Answer::Ok)
        return;
    sub->close();
}

void TMainForm::copyToClipboard() {
    // Renders the active sub-window into a pixmap that replaces the clipboard contents; nothing
    // happens without an active window.
    if (QMdiSubWindow* sub = m_mdi->activeSubWindow())
        QGuiApplication::clipboard()->setPixmap(sub->grab());
}

QString TMainForm::saveBitmap() {
    QMdiSubWindow* sub = m_mdi->activeSubWindow();
    if (!sub)
        return {};
    // The file name is built from the window title and the current time in the locale's long
    // format, and the file goes into the start directory.
    const QString name = saveBitmapFileName(
        sub->windowTitle(), QLocale().toString(QTime::currentTime(), QLocale::LongFormat));
    const QString path = QDir(m_controller->startDirectory()).filePath(name);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // encode leaves no partial file.
    QSaveFile out(path);
    // A failure to open, to encode as BMP or to commit ends in the same error text with the path,
    // and an empty result.
    if (!out.open(QIODevice::WriteOnly) || !sub->grab().save(&out, "BMP") || !out.commit()) {
        m_services.ui.showError(
            QCoreApplication::translate("TextFileChannel", "Fehler beim Erstellen der Datei") +
            QLatin1Char('\n') + path);
        return {};
    }
    // On success the written path is shown in the status panel and returned.
    setStatusText(path);
    return path;
}

// A cancelled choice, or a file that cannot be opened, ends here without a window. Otherwise every
// line is read into a new TextViewer before it becomes a child.
void TMainForm::openTextFile(FileKind kind) {
    const auto name = chooseOpenFile(m_services.ui, kind);
    if (!name)
        return;
    TextFileChannel in(m_services.ui);
    if (!in.OpenTextForRead(*name))
        return;
    // The busy state starts only once the file is open and ends after the viewer is added, so it
    // covers the whole read.
    m_services.ui.setBusy(true);
    setStatusText(tr("Loading file..."));
    auto* viewer = new TextViewer(QFileInfo(*name).fileName());
    // readLine returns an empty optional at the end of the file, which ends the loop.
    while (const auto line = in.readLine())
        viewer->appendLine(*line);
    in.CloseTextFile();
    // finishLoading runs before addChild, so the window appears with its full contents.
    viewer->finishLoading();
    addChild(viewer);
    m_services.ui.setBusy(false);
    setStatusText(QString());
}

void TMainForm::openPicture() {
    // The filter's description text and its pattern list are joined by '|'.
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
    // Held by a unique_ptr, so a picture that fails to load is deleted here. Only a loaded viewer
    // is released to addChild, which hands it to the MDI area.
    auto viewer = std::make_unique<PictureViewer>(QFileInfo(path).fileName());
    QString error;
    const bool ok = viewer->load(path, &error);
    // The busy state ends before any failure message is shown.
    m_services.ui.setBusy(false);
    if (!ok) {
        m_services.ui.showMessage(tr("Grafik kann nicht geladen werden: ") + path +
                                  QLatin1Char('\n') + error);
        return;
    }
    addChild(viewer.release());
}

// Any mouse move over the empty viewport clears all override cursors. The event is not consumed
// and goes on to the base class.
bool TMainForm::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_mdi->viewport() && e->type() == QEvent::MouseMove)
        setDefaultCursor();
    return QMainWindow::eventFilter(watched, e);
}

void TMainForm::printerSetup() {
    m_printer->setup(this);
}

void TMainForm::printActive() {
    // The active sub-window may be null; ShellPrinter receives it as it is.
    m_printer->print(m_mdi->activeSubWindow(), this);
}

void TMainForm::showAbout() {
    // Runs modally; the name shown comes from the controller's settings.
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
    // Works like openHome but with a mailto: URL built from the mail caption.
    if (!QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + caption)))
        m_services.ui.showMessage(tr("Connection failed!"));
    setStatusText(QString());
}

void TMainForm::closeEvent(QCloseEvent* e) {
    // The child windows close one at a time, 100 ms apart, on a timer; meanwhile further close
    // requests change nothing.
    if (m_closeStep == CloseStep::Open) {
        m_closeStep = CloseStep::ClosingChildren;
        // The number of children at the first close request limits the steps, so a child that
        // refuses to close cannot keep the form open. For example, three children give three 100
        // ms steps, and the next call accepts.
        m_childrenToClose = static_cast<int>(m_mdi->subWindowList().size());
    }
    if (m_closeStep == CloseStep::ClosingChildren) {
        // The close is ignored while a step is pending or when a child was just closed, and the
        // timer's callback calls close() again.
        if (m_closeTimer->isActive() || closeNextChild()) {
            e->ignore();
            return;
        }
        // Once the state is Closed, later close events go straight to accept.
        m_closeStep = CloseStep::Closed;
        m_controller->shutdown();
    }
    e->accept();
}

// Makes the first window in the list active and closes it, counts one step down and starts the
// timer. Returns false when the count is used up or no child is left.
bool TMainForm::closeNextChild() {
    const auto list = m_mdi->subWindowList();
    if (m_childrenToClose <= 0 || list.isEmpty())
        return false;
    --m_childrenToClose;
    m_mdi->setActiveSubWindow(list.front());
    if (QMdiSubWindow* active = m_mdi->activeSubWindow())
        active->close();
    m_closeTimer->start();
    return true;
}

} // namespace ardulen
