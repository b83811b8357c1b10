/*
 * The burner device window: a tab widget with the process page, plus an OsslarKLDCore to which it
 * hands itself as the view. Qt events go to the core: window show and tab changes to FormShow,
 * activation to FormActivate, close to FormClose, and the process page's show and hide through an
 * event filter. The view methods work the other way, turning the core's requests into selections,
 * texts and enabled states of named child controls.
 */
#include "TfrmOsslarKLD.h"

#include "comm/ProtocolHost.h"
#include "device/OsslarKLDCore.h"
#include "device/OsslarKLDTexts.h"
#include "device/ProcessPage.h"
#include "widgets/forms/Chkgroup.h"
#include "widgets/forms/Editgroup.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QVBoxLayout>
#include <span>

namespace ardulen {

namespace {

// The enabling rule: what goes on online and what goes off offline. The variant read is
// never switched on by it, the delta-p option never off.
constexpr const char* OnlineEnabled[] = {"BtnServiceRead",      "BtnFSRead",    "BtnStatisticRead",
                                         "BtnGraphicStartStop", "BtnDataSave",  "BtnServiceWrite",
                                         "BtnFSWrite",          "BtnVarWrite",  "BtnCalib",
                                         "BtnStatisticClear",   "RGrpOptDeltaP"};
constexpr const char* OfflineDisabled[] = {
    "BtnServiceRead", "BtnServiceWrite",  "BtnFSRead",         "BtnFSWrite",
    "BtnCalib",       "BtnStatisticRead", "BtnStatisticClear", "BtnGraphicStartStop",
    "BtnDataSave",    "BtnVarRead",       "BtnVarWrite"};

// Any index outside the list, NoSelection included, clears the selection; 20 on the nineteen-entry
// fault list also clears.
void select(QComboBox* c, int index) {
    c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
}

} // namespace

TfrmOsslarKLD::TfrmOsslarKLD(ProtocolHost& host, DeviceEntry& entry, BusDeviceList& busDevices,
                             const QString& startDirectory, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QLatin1String(FormName));
    // The widget is deleted once a close is accepted, which also destroys the core owned by
    // m_core.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl"));
    m_processPage = new ProcessPage(m_pages);
    m_pages->addTab(m_processPage, QString());
    layout->addWidget(m_pages);
    UpdateStrings();

    // The page and its texts exist before the core is built, since the core receives this window
    // as its view during its construction.
    m_core = std::make_unique<OsslarKLDCore>(DeviceWindowContext{host, busDevices, startDirectory},
                                             entry, static_cast<OsslarKLDView&>(*this));
    m_pages->setCurrentIndex(0);
    // Installed only after m_core is set; eventFilter also checks m_core.
    m_processPage->installEventFilter(this);
    connect(m_pages, &QTabWidget::currentChanged, this, [this] { m_core->FormShow(); });
}

TfrmOsslarKLD::~TfrmOsslarKLD() {
    // Removed first so the process page's events stop reaching this window while the core is torn
    // down.
    m_processPage->removeEventFilter(this);
    m_core.reset();
}

void TfrmOsslarKLD::FormActivate() {
    m_core->FormActivate();
}

bool TfrmOsslarKLD::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_processPage && m_core) {
        if (e->type() == QEvent::Show)
            m_core->TbShtBurnerShow();
        else if (e->type() == QEvent::Hide)
            m_core->TbShtBurnerHide();
    }
    return QWidget::eventFilter(watched, e);
}

void TfrmOsslarKLD::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Only the first show moves the MDI subwindow to the top-left corner; later shows leave it
    // where it is.
    if (!m_placed) {
        m_placed = true;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->move(0, 0);
    }
    m_core->FormShow();
}

void TfrmOsslarKLD::closeEvent(QCloseEvent* e) {
    m_core->FormClose();
    e->accept();
}

void TfrmOsslarKLD::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange)
        UpdateStrings();
    else if (e->type() == QEvent::ActivationChange && isActiveWindow() && m_core)
        m_core->FormActivate();
    QWidget::changeEvent(e);
}

void TfrmOsslarKLD::UpdateStrings() {
    const auto captions = osslar::PageCaptions();
    // Each existing tab gets the caption at its own index in the caption table.
    for (int i = 0; i < m_pages->count(); ++i)
        m_pages->setTabText(i, translated(captions[static_cast<std::size_t>(i)]));
    m_processPage->UpdateStrings();
}

void TfrmOsslarKLD::setCaption(const QString& caption) {
    setWindowTitle(caption);
}

ControlBinding* TfrmOsslarKLD::inletBox(int i) {
    return m_processPage->ChkGrpInlets->binding(i);
}

ControlBinding* TfrmOsslarKLD::outletBox(int i) {
    return m_processPage->ChkGrpOutlets->binding(i);
}

void TfrmOsslarKLD::setOutletEnabled(int i, bool enabled) {
    m_processPage->ChkGrpOutlets->setItemEnabled(i, enabled);
}

void TfrmOsslarKLD::showFlameCurrent(const QString& text) {
    m_processPage->EGrpSetpoints->setText(0, text);
}

void TfrmOsslarKLD::showCounters(const QString& burningTime, const QString& offPeriod) {
    m_processPage->EGrpCounter->setText(0, burningTime);
    m_processPage->EGrpCounter->setText(1, offPeriod);
}

void TfrmOsslarKLD::selectProgramStatus(int index) {
    select(m_processPage->CbBxBetriebsart, index);
}

void TfrmOsslarKLD::selectFault(int index) {
    select(m_processPage->CbBxFCode, index);
}

void TfrmOsslarKLD::selectLastStep(int index) {
    select(m_processPage->CbBxLastS5Step, index);
}

void TfrmOsslarKLD::selectLastError(int index) {
    select(m_processPage->CbBxLastError, index);
}

void TfrmOsslarKLD::useLastErrorList() {
    m_processPage->useLastErrorList();
}

void TfrmOsslarKLD::setOnline(bool online) {
    // Pages that are not built have no such controls; the rule applies to those present.
    for (const char* name : online ? std::span(OnlineEnabled) : std::span(OfflineDisabled))
        if (auto* w = findChild<QWidget*>(QLatin1String(name)))
            w->setEnabled(online);
}

void TfrmOsslarKLD::setSaveAllEnabled(bool enabled) {
    // Does nothing when there is no btnSaveAll control.
    if (auto* w = findChild<QWidget*>(QStringLiteral("btnSaveAll")))
        w->setEnabled(enabled);
}

int TfrmOsslarKLD::activePage() const {
    return m_pages->currentIndex();
}

} // namespace ardulen
