/*
 * Builds the EEPROM window's tabs, one EEPromPage per ParamPage, and puts an EEPromCore behind
 * them with this window as its view. Button and flag clicks go straight to core commands tagged
 * with their page. The core answers through the EEPromView overrides, each of which picks the page
 * by its enum. While the core has a dialog open, a close is only noted, and it is carried out
 * after the dialog ends.
 */
#include "params/ui/TfrmEEpromDyn.h"

#include "params/EEPromTexts.h"
#include "params/ui/EEPromPage.h"
#include "params/ui/FileDialogs.h"
#include "widgets/forms/Rgroup.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace ardulen {

TfrmEEpromDyn::TfrmEEpromDyn(const EEPromContext& context, QWidget* parent) : QWidget(parent) {
    setObjectName(QLatin1String(EEPromCore::FormName));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl"));
    // Each page's array slot is its enum value, which page() relies on; the tab order follows this
    // list.
    for (ParamPage p : {ParamPage::FS, ParamPage::NFS, ParamPage::MR, ParamPage::BCC}) {
        auto* page = new EEPromPage(p, m_pages);
        m_pageWidgets[static_cast<std::size_t>(p)] = page;
        m_pages->addTab(page, QString());
    }
    layout->addWidget(m_pages);
    UpdateStrings();

    // m_core stays null until the core's constructor returns, yet that constructor already runs
    // the opening questions; the m_core check in changeEvent covers activations in that time.
    m_core = std::make_unique<EEPromCore>(context, static_cast<EEPromView&>(*this));
    m_core->onDialogClosed = [this] {
        // A zero timer defers the close until the handler that opened the dialog has returned.
        if (m_closePending)
            QTimer::singleShot(0, this, &QWidget::close);
    };
    m_core->chooseFile = [this](FileKind kind, bool save) {
        return save ? SelectSaveFile(this, kind) : SelectOpenFile(this, kind);
    };
    // This must come after the core exists, since the connections capture its raw pointer.
    for (EEPromPage* page : m_pageWidgets)
        connectPage(page);
    m_pages->setCurrentIndex(0); // "FS-Paras"
    resize(760, 600);
}

TfrmEEpromDyn::~TfrmEEpromDyn() {
    // The core is destroyed first, in the body, while the window and its pages are still whole.
    m_core.reset();
}

void TfrmEEpromDyn::connectPage(EEPromPage* page) {
    const ParamPage p = page->page();
    EEPromCore* core = m_core.get();
    connect(page->BtnRead, &QPushButton::clicked, this, [core, p] { core->BtnReadClick(p); });
    connect(page->BtnWrite, &QPushButton::clicked, this, [core, p] { core->BtnWriteClick(p); });
    connect(page->BtnLoad, &QPushButton::clicked, this, [core, p] { core->BtnLoadClick(p); });
    connect(page->BtnSave, &QPushButton::clicked, this, [core, p] { core->BtnSaveClick(p); });
    connect(page, &EEPromPage::flagClicked, this,
            [core, p](int group) { core->FlagClick(p, group); });
    // Only a page that made this box gets the connection; on the other pages it is null.
    if (page->ChkBxNum)
        connect(page->ChkBxNum, &QCheckBox::toggled, this,
                [core](bool checked) { core->NumClick(checked); });
}

void TfrmEEpromDyn::FormActivate() {
    m_core->FormActivate();
}

void TfrmEEpromDyn::closeEvent(QCloseEvent* e) {
    // Not under one of our own dialogs: the handler that opened it still runs below.
    if (m_core->inDialog()) {
        // Remembered so that onDialogClosed closes the window once the dialog has ended.
        m_closePending = true;
        e->ignore();
        return;
    }
    // The core's closing steps run before the close is accepted and the window deletes itself.
    m_core->FormClose();
    e->accept();
}

void TfrmEEpromDyn::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange)
        UpdateStrings();
    else if (e->type() == QEvent::ActivationChange && isActiveWindow() && m_core)
        m_core->FormActivate();
    QWidget::changeEvent(e);
}

void TfrmEEpromDyn::UpdateStrings() {
    for (EEPromPage* page : m_pageWidgets) {
        m_pages->setTabText(m_pages->indexOf(page), eeprom::pageCaption(page->page()));
        page->UpdateStrings();
    }
}

void TfrmEEpromDyn::setCaption(const QString& caption) {
    setWindowTitle(caption);
}

void TfrmEEpromDyn::setPagesEnabled(bool enabled) {
    m_pages->setEnabled(enabled);
}

void TfrmEEpromDyn::buildPage(ParamPage p, const PageRows& rows) {
    page(p).build(rows);
}

ControlBinding* TfrmEEpromDyn::rowField(ParamPage p, int row) {
    return page(p).rowField(row);
}

ControlBinding* TfrmEEpromDyn::flagBox(ParamPage p, int group, int bit) {
    return page(p).flagBox(group, bit);
}

void TfrmEEpromDyn::showFlagByte(ParamPage p, int group, const QString& text) {
    page(p).showFlagByte(group, text);
}

void TfrmEEpromDyn::setReadEnabled(ParamPage p, bool enabled) {
    page(p).BtnRead->setEnabled(enabled);
}

void TfrmEEpromDyn::setWriteEnabled(ParamPage p, bool enabled) {
    page(p).BtnWrite->setEnabled(enabled);
}

void TfrmEEpromDyn::setFileEnabled(ParamPage p, bool enabled) {
    page(p).BtnLoad->setEnabled(enabled);
    page(p).BtnSave->setEnabled(enabled);
}

void TfrmEEpromDyn::setRedundEnabled(ParamPage p, bool enabled) {
    page(p).ChkBxRedund->setEnabled(enabled);
    // Disabling also unchecks the box, so redund() stays false and a re-enabled box starts
    // unchecked.
    if (!enabled)
        page(p).ChkBxRedund->setChecked(false);
}

bool TfrmEEpromDyn::redund(ParamPage p) const {
    return page(p).ChkBxRedund->isEnabled() && page(p).ChkBxRedund->isChecked();
}

void TfrmEEpromDyn::setPageStatus(ParamPage p, const QString& text) {
    page(p).setStatus(text);
}

void TfrmEEpromDyn::showParaType(int index) {
    // Only the MR page has this group; on other pages nothing happens.
    if (Rgroup* g = page(ParamPage::MR).RGrpParaType)
        g->setIndex(index);
}

} // namespace ardulen
