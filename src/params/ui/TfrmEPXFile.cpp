/*
 * Builds the special-access window: a row of command buttons with a master address choice, a group
 * of read-only CRC fields, a progress bar and a fixed-width listing, then an EpxCore with this
 * window as its EpxView. Each button click calls one core command. The core answers through the
 * view overrides, which find buttons and CRC fields by their enum value. Texts are kept
 * untranslated and translated in UpdateStrings, so a language change only needs that call. A close
 * is refused while the core may not close.
 */
#include "TfrmEPXFile.h"

#include "params/EpxCore.h"
#include "params/EpxTexts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ardulen {

namespace {

// One command button: the action it is stored under, its object name and its untranslated text.
struct ButtonText {
    EpxAction action;
    const char* objectName;
    const char* text;
};
// The texts are only marked for translation here; UpdateStrings translates them on each call, so
// they follow a language change.
constexpr ButtonText Buttons[] = {
    {EpxAction::Read, "BtnRead", QT_TRANSLATE_NOOP("EpxTexts", "A&uslesen")},
    {EpxAction::Load, "BtnLoad", QT_TRANSLATE_NOOP("EpxTexts", "&Laden")},
    {EpxAction::Save, "BtnSave", QT_TRANSLATE_NOOP("EpxTexts", "&Speichern")},
    {EpxAction::Write, "BtnWrite", QT_TRANSLATE_NOOP("EpxTexts", "&Eintragen")},
    {EpxAction::Cancel, "BtnCancel", QT_TRANSLATE_NOOP("EpxTexts", "&Abbrechen")},
    {EpxAction::Kpx, "BtnKpx", QT_TRANSLATE_NOOP("EpxTexts", "KPX-Datei")},
};

// Labels of the CRC fields, indexed by EpxCrcField value.
constexpr const char* CrcLabels[EpxCrcFieldCount] = {
    QT_TRANSLATE_NOOP("EpxTexts", "FS"),   QT_TRANSLATE_NOOP("EpxTexts", "NFS"),
    QT_TRANSLATE_NOOP("EpxTexts", "Menü"), QT_TRANSLATE_NOOP("EpxTexts", "Prüfdaten"),
    QT_TRANSLATE_NOOP("EpxTexts", "Ion1"), QT_TRANSLATE_NOOP("EpxTexts", "Ion2")};

// Entries of the master address box, in the order whose index the core passes to showMasterAddress
// and receives from SelectMasterAddress.
constexpr const char* MasterItems[] = {"03H", "13H", "33H", "73H", "F3H", "1FH", "3FH", "7FH"};

QString translated(const char* text) {
    return EpxTexts::tr(text);
}

} // namespace

TfrmEPXFile::TfrmEPXFile(const EpxWindowContext& context, const DeviceEntry& entry,
                         std::weak_ptr<TBusDevice> entryDevice, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QLatin1String(FormName));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    for (const ButtonText& b : Buttons) {
        auto* button = new QPushButton(this);
        button->setObjectName(QLatin1String(b.objectName));
        // Stored by action value; an action with no entry in Buttons, such as MasterAddress, keeps
        // a null slot.
        m_buttons[static_cast<std::size_t>(b.action)] = button;
        buttons->addWidget(button);
    }
    buttons->addSpacing(12);
    m_busAdrLabel = new QLabel(this);
    m_busAdr = new QComboBox(this);
    m_busAdr->setObjectName(QStringLiteral("RGrpBusAdr"));
    for (const char* item : MasterItems)
        m_busAdr->addItem(QLatin1String(item));
    m_busAdrLabel->setBuddy(m_busAdr);
    buttons->addWidget(m_busAdrLabel);
    buttons->addWidget(m_busAdr);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    m_crcGroup = new QGroupBox(this);
    m_crcGroup->setObjectName(QStringLiteral("GrpBxCRCs"));
    auto* crcs = new QGridLayout(m_crcGroup);
    for (int i = 0; i < EpxCrcFieldCount; ++i) {
        auto* label = new QLabel(m_crcGroup);
        auto* field = new QLineEdit(m_crcGroup);
        field->setReadOnly(true);
        // Wide enough for five digits plus a margin.
        field->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
        // Each label sits beside its field: field i takes columns 2i and 2i+1.
        crcs->addWidget(label, 0, 2 * i);
        crcs->addWidget(field, 0, 2 * i + 1);
        m_crcLabels[static_cast<std::size_t>(i)] = label;
        m_crcFields[static_cast<std::size_t>(i)] = field;
    }
    // A stretch column after the last field takes the spare width, so the fields stay at the left.
    crcs->setColumnStretch(2 * EpxCrcFieldCount, 1);
    layout->addWidget(m_crcGroup);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar"));
    layout->addWidget(m_progress);

    m_listing = new QPlainTextEdit(this);
    m_listing->setObjectName(QStringLiteral("MemoListing"));
    m_listing->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_listing->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(m_listing, 1);
    UpdateStrings();
    // Starts with an empty bar; see setProgress for a maximum of zero.
    setProgress(0, 0);

    m_core = std::make_unique<EpxCore>(context, entry, std::move(entryDevice),
                                       static_cast<EpxView&>(*this));
    // Each button calls its command through m_core, via the member pointer, at the time of the
    // click.
    auto on = [this](EpxAction action, void (EpxCore::*command)()) {
        connect(button(action), &QPushButton::clicked, this,
                [this, command] { (m_core.get()->*command)(); });
    };
    on(EpxAction::Read, &EpxCore::Read);
    on(EpxAction::Load, &EpxCore::Load);
    on(EpxAction::Save, &EpxCore::Save);
    on(EpxAction::Write, &EpxCore::Write);
    on(EpxAction::Cancel, &EpxCore::Cancel);
    on(EpxAction::Kpx, &EpxCore::CreateKpx);
    // activated fires only on the user's choice, not when showMasterAddress sets the index.
    connect(m_busAdr, &QComboBox::activated, this,
            [this](int index) { m_core->SelectMasterAddress(index); });
}

TfrmEPXFile::~TfrmEPXFile() {
    // The core goes first, while the window that serves as its view is still whole.
    m_core.reset();
}

QPushButton* TfrmEPXFile::button(EpxAction action) const {
    return m_buttons[static_cast<std::size_t>(action)];
}

void TfrmEPXFile::FormActivate() {
    m_core->FormActivate();
}

void TfrmEPXFile::closeEvent(QCloseEvent* e) {
    // The blocking read before a patch keeps the window until it has stopped.
    if (!m_core->mayClose()) {
        e->ignore();
        return;
    }
    m_core->FormClose();
    e->accept();
}

void TfrmEPXFile::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange)
        UpdateStrings();
    else if (e->type() == QEvent::ActivationChange && isActiveWindow() && m_core)
        m_core->FormActivate();
    QWidget::changeEvent(e);
}

void TfrmEPXFile::UpdateStrings() {
    for (const ButtonText& b : Buttons)
        button(b.action)->setText(translated(b.text));
    m_busAdrLabel->setText(EpxTexts::tr("BusAdr Master"));
    m_crcGroup->setTitle(EpxTexts::tr("CRCs"));
    for (int i = 0; i < EpxCrcFieldCount; ++i)
        m_crcLabels[static_cast<std::size_t>(i)]->setText(translated(CrcLabels[i]));
}

void TfrmEPXFile::setCaption(const QString& caption) {
    setWindowTitle(caption);
}

QStringList TfrmEPXFile::listing() const {
    // Gives one string per line; an empty listing gives one empty line, and a trailing newline
    // gives an empty last line.
    return m_listing->toPlainText().split(QLatin1Char('\n'));
}

void TfrmEPXFile::setListing(const QStringList& lines) {
    m_listing->setPlainText(lines.join(QLatin1Char('\n')));
}

void TfrmEPXFile::appendListingLine(const QString& line) {
    m_listing->appendPlainText(line);
}

void TfrmEPXFile::setCrcField(EpxCrcField field, const QString& text) {
    m_crcFields[static_cast<std::size_t>(field)]->setText(text);
}

void TfrmEPXFile::setProgress(int value, int maximum) {
    if (maximum <= 0) {
        // A range of 0 to 0 would show a busy indicator; a range of 0 to 1 with reset shows an
        // empty bar instead.
        m_progress->setRange(0, 1);
        m_progress->reset();
        return;
    }
    m_progress->setRange(0, maximum);
    m_progress->setValue(value);
}

void TfrmEPXFile::setActionEnabled(EpxAction action, bool enabled) {
    if (action == EpxAction::MasterAddress)
        m_busAdr->setEnabled(enabled);
    else if (QPushButton* b = button(action))
        b->setEnabled(enabled);
}

void TfrmEPXFile::showMasterAddress(int index) {
    // Signals are blocked, so showing the core's choice is not reported back as a change.
    const QSignalBlocker quiet(m_busAdr);
    // An index outside the list leaves no entry selected, for example -1, or 8 with eight entries.
    m_busAdr->setCurrentIndex(index >= 0 && index < m_busAdr->count() ? index : -1);
}

void TfrmEPXFile::closeWindow() {
    // Inside the frame the frame closes, and asks this window first.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

} // namespace ardulen
