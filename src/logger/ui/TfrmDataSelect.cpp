/*
 * A modal dialog that shows DataSelectModel's devices and signals and hands every change back to
 * it. The constructor loads the model from the device table and fills the device tree: a PC node
 * at index 0, then one node per model device, so tree node n is model device n-1. Choosing a node
 * refills the signal list from that device. Ticks and check boxes go straight to the model. Set
 * all, Reset all and Close all run acceptSelection, which asks the model to write the selection
 * and reports a refusal through UserInterface.
 */
#include "TfrmDataSelect.h"

#include "core/UserInterface.h"
#include "identify/DeviceTableView.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace ardulen {

namespace {

// These are only marked for translation. UpdateStrings passes them to dataSelectText each time it
// runs, so a language change shows new texts.
const char* const Caption = QT_TRANSLATE_NOOP("TfrmDataSelect", "Datenauswahl");
const char* const DevicesLabel = QT_TRANSLATE_NOOP("TfrmDataSelect", "Busteilnehmer");
const char* const SignalsLabel = QT_TRANSLATE_NOOP("TfrmDataSelect", "Messgrößen");
const char* const CloseText = QT_TRANSLATE_NOOP("TfrmDataSelect", "&Schließen");
const char* const SetAllText = QT_TRANSLATE_NOOP("TfrmDataSelect", "&Alle anwählen");
const char* const ResetAllText = QT_TRANSLATE_NOOP("TfrmDataSelect", "Alle &Resetten");
const char* const ThickLinesText = QT_TRANSLATE_NOOP("TfrmDataSelect", "&Dicke Linien");
const char* const TmpFileText = QT_TRANSLATE_NOOP("TfrmDataSelect", "temporäre Sicherungsdatei");
const char* const AcceptText = QT_TRANSLATE_NOOP("TfrmDataSelect", "&Uebernehmen");

// With autoDefault off, a focused button does not become the default button that Enter presses.
QPushButton* makeButton(QWidget* parent, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

TfrmDataSelect::TfrmDataSelect(const QString& iniPath, const QString& language,
                               const DeviceTableView& table, UserInterface& ui, QWidget* parent)
    : QDialog(parent), m_model(iniPath, language), m_ui(ui) {
    setObjectName(QLatin1String(FormName));
    setModal(true);

    m_devicesLabel = new QLabel(this);
    m_devices = new QTreeWidget(this);
    m_devices->setObjectName(QStringLiteral("TreeViewClients"));
    m_devices->setHeaderHidden(true);
    m_devices->setRootIsDecorated(false);
    m_devicesLabel->setBuddy(m_devices);
    m_signalsLabel = new QLabel(this);
    m_signals = new QListWidget(this);
    m_signals->setObjectName(QStringLiteral("ChkLstBxData"));
    m_signalsLabel->setBuddy(m_signals);
    m_messages = new QLabel(this);
    m_messages->setObjectName(QStringLiteral("LblMessages"));
    m_messages->setWordWrap(true);
    m_messages->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_thickLines = new QCheckBox(this);
    m_thickLines->setObjectName(QStringLiteral("ChkBxLines"));
    m_tmpFile = new QCheckBox(this);
    m_tmpFile->setObjectName(QStringLiteral("ChkBxTmpFile"));
    m_accept = makeButton(this, "btnSelectData");
    m_accept->hide(); // "Alle anwählen" and "Alle Resetten" accept as well
    m_setAll = makeButton(this, "BtnSetData");
    m_resetAll = makeButton(this, "BtnResetData");
    m_close = makeButton(this, "BtnCancel");

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_devicesLabel, 0, 0);
    grid->addWidget(m_signalsLabel, 0, 1);
    grid->addWidget(m_devices, 1, 0);
    grid->addWidget(m_signals, 1, 1);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    grid->setRowStretch(1, 1);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(m_thickLines);
    boxes->addWidget(m_tmpFile);
    boxes->addStretch(1);
    grid->addLayout(boxes, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_accept);
    buttons->addWidget(m_setAll);
    buttons->addWidget(m_resetAll);
    buttons->addWidget(m_close);
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->addWidget(m_messages, 4, 0, 1, 2);

    // The model is loaded first, because the check boxes, the accept button and the message label
    // all take their state from it.
    m_model.load(table);
    m_thickLines->setChecked(m_model.thickLines());
    m_tmpFile->setChecked(m_model.tmpFile());
    m_accept->setEnabled(m_model.canAccept());
    m_messages->setText(m_model.messages().join(QLatin1Char('\n')));
    // The message label takes no space when the model has nothing to report.
    m_messages->setVisible(!m_model.messages().isEmpty());

    new QTreeWidgetItem(m_devices); // the PC
    for (int i = 0; i < m_model.deviceCount(); ++i)
        new QTreeWidgetItem(m_devices, {m_model.device(i).displayName});
    UpdateStrings();

    // Passes the node's top-level index, or -1 when no item is current; showDevice maps that to a
    // model device.
    connect(m_devices, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        showDevice(item ? m_devices->indexOfTopLevelItem(item) : -1);
    });
    connect(m_signals, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { signalChanged(item); });
    connect(m_thickLines, &QCheckBox::toggled, this,
            [this](bool on) { m_model.setThickLines(on); });
    connect(m_tmpFile, &QCheckBox::toggled, this, [this](bool on) { m_model.setTmpFile(on); });
    connect(m_accept, &QPushButton::clicked, this, [this] { acceptSelection(); });
    connect(m_setAll, &QPushButton::clicked, this, [this] { setAll(true); });
    connect(m_resetAll, &QPushButton::clicked, this, [this] { setAll(false); });
    connect(m_close, &QPushButton::clicked, this, [this] { closeClicked(); });
}

void TfrmDataSelect::UpdateStrings() {
    setWindowTitle(dataSelectText(Caption));
    m_devicesLabel->setText(dataSelectText(DevicesLabel));
    m_signalsLabel->setText(dataSelectText(SignalsLabel));
    m_close->setText(dataSelectText(CloseText));
    m_setAll->setText(dataSelectText(SetAllText));
    m_resetAll->setText(dataSelectText(ResetAllText));
    m_thickLines->setText(dataSelectText(ThickLinesText));
    m_tmpFile->setText(dataSelectText(TmpFileText));
    m_accept->setText(dataSelectText(AcceptText));
    if (QTreeWidgetItem* pc = m_devices->topLevelItem(0))
        pc->setText(0, dataSelectText(DataSelectPcNode));
}

// Retranslates on LanguageChange before the base class handles the event.
void TfrmDataSelect::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange)
        UpdateStrings();
    QDialog::changeEvent(e);
}

void TfrmDataSelect::showDevice(int node) {
    // Node 3 shows model device 2. Node 0, the PC, and any node past the device count set -1 and
    // leave the list empty.
    m_shown = node >= 1 && node <= m_model.deviceCount() ? node - 1 : -1;
    if (QTreeWidgetItem* item = m_devices->topLevelItem(node);
        item && m_devices->currentItem() != item) {
        // Blocked so that setting the item doesn't fire currentItemChanged, whose handler would
        // call showDevice again.
        const QSignalBlocker quiet(m_devices);
        m_devices->setCurrentItem(item);
    }
    fillSignals();
}

void TfrmDataSelect::fillSignals() {
    // Blocked so that setting check states doesn't fire itemChanged; otherwise each item would be
    // written back to the model while the list fills.
    const QSignalBlocker quiet(m_signals);
    m_signals->clear();
    if (m_shown < 0)
        return;
    // Items are added in the model's order, so a list row equals the item index that signalChanged
    // passes to the model.
    for (const SelectSignal& s : m_model.device(m_shown).items) {
        auto* item = new QListWidgetItem(s.title, m_signals);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(s.selected ? Qt::Checked : Qt::Unchecked);
    }
}

// The tick is stored at once, under the list row as item index. Nothing is written until
// acceptSelection runs.
void TfrmDataSelect::signalChanged(QListWidgetItem* item) {
    if (m_shown < 0)
        return;
    m_model.setSelected(m_shown, m_signals->row(item), item->checkState() == Qt::Checked);
}

// Applies only to the shown device and redraws its list. The selection is accepted even when no
// device is shown.
void TfrmDataSelect::setAll(bool on) {
    if (m_shown >= 0) {
        m_model.setAll(m_shown, on);
        fillSignals();
    }
    acceptSelection();
}

bool TfrmDataSelect::acceptSelection() {
    // Close is disabled while the model writes, so it can't be pressed during the write.
    m_close->setEnabled(false);
    QString message;
    const AcceptResult result = m_model.accept(&message);
    // Enabled again whatever happened: after a refusal the user deselects and closes.
    m_close->setEnabled(true);
    if (result == AcceptResult::Written)
        return true;
    // TooMany is reported as a plain message, every other failure as an error.
    if (result == AcceptResult::TooMany)
        m_ui.showMessage(message);
    else
        m_ui.showError(message);
    return false;
}

// The dialog closes only when the selection was written; after a refusal it stays open.
void TfrmDataSelect::closeClicked() {
    if (acceptSelection())
        accept();
}

} // namespace ardulen
