/*
 * Builds the widget for one EEPROM parameter page: a top line of flag-bit groups (plus the
 * disabled area indicator on the MR page), a scroll area of row columns, a button bar and a status
 * label. The constructor makes the fixed parts. build() replaces the flag groups and columns from
 * a PageRows. rowField, flagBox and showFlagByte then reach fields by row index or flag group,
 * returning null for rows or groups out of range (showFlagByte ignores them). Reading, writing and
 * checking values are left to the caller through these bindings and the buttons.
 */
#include "params/ui/EEPromPage.h"

#include "params/EEPromTexts.h"
#include "params/ParamRows.h"
#include "widgets/forms/Chkgroup.h"
#include "widgets/forms/Editgroup.h"
#include "widgets/forms/Rgroup.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ardulen {

namespace {

constexpr int FieldLength = 6; // "65535" and a sign

QPushButton* button(const char* name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

const char* pageName(ParamPage page) {
    switch (page) {
    case ParamPage::FS:
        return "TbShtFS";
    case ParamPage::NFS:
        return "TbShtNFS";
    case ParamPage::MR:
        return "TbShtMR";
    case ParamPage::BCC:
        return "TbShtBCC";
    }
    return "";
}

} // namespace

EEPromPage::EEPromPage(ParamPage page, QWidget* parent) : QWidget(parent), m_page(page) {
    setObjectName(QLatin1String(pageName(page)));
    auto* layout = new QVBoxLayout(this);
    m_flagLayout = new QHBoxLayout;
    layout->addLayout(m_flagLayout);
    if (page == ParamPage::MR) {
        RGrpParaType = new Rgroup(this);
        RGrpParaType->setObjectName(QStringLiteral("RgrpParaType"));
        RGrpParaType->setItems(
            {QStringLiteral("MR"), QStringLiteral("HW"), QStringLiteral("Analog")});
        // It only shows which area the firmware has.
        RGrpParaType->setEnabled(false);
        m_flagLayout->addWidget(RGrpParaType);
    }
    // Flag boxes are later inserted ahead of the radio group and this stretch, which keeps them on
    // the left.
    m_flagLayout->addStretch(1);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("ScrollRows"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Columns scroll sideways only when build() turns it on; until then only vertical scrolling is
    // possible.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inner = new QWidget(m_scroll);
    m_columnLayout = new QHBoxLayout(inner);
    m_columnLayout->setContentsMargins(0, 0, 0, 0);
    m_scroll->setWidget(inner);
    layout->addWidget(m_scroll, 1);

    auto* buttons = new QHBoxLayout;
    BtnRead = button("BtnRead", this);
    BtnWrite = button("BtnWrite", this);
    BtnLoad = button("BtnLoad", this);
    BtnSave = button("BtnSave", this);
    ChkBxRedund = new QCheckBox(this);
    ChkBxRedund->setObjectName(QStringLiteral("ChkBxRedund"));
    for (QWidget* w : {static_cast<QWidget*>(BtnRead), static_cast<QWidget*>(BtnWrite),
                       static_cast<QWidget*>(BtnLoad), static_cast<QWidget*>(BtnSave),
                       static_cast<QWidget*>(ChkBxRedund)})
        buttons->addWidget(w);
    // ChkBxNum exists only on the NFS page and RGrpParaType only on the MR page; UpdateStrings
    // tests both before using them.
    if (page == ParamPage::NFS) {
        ChkBxNum = new QCheckBox(this);
        ChkBxNum->setObjectName(QStringLiteral("ChkBxNum"));
        buttons->addWidget(ChkBxNum);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);

    LblStatus = new QLabel(this);
    LblStatus->setObjectName(QStringLiteral("LblStatus"));
    LblStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LblStatus->setWordWrap(true);
    layout->addWidget(LblStatus);
    // Called here so the buttons have text from the start; it can be called again to retranslate.
    UpdateStrings();
}

EEPromPage::~EEPromPage() = default;

void EEPromPage::build(const PageRows& rows) {
    // Old flag boxes and columns are deleted before rebuilding, and the vectors are cleared so no
    // pointer to a deleted widget remains.
    for (QWidget* w : m_flagBoxes)
        delete w; // with its group, label and byte field
    for (Editgroup* g : columns)
        delete g;
    flagGroups.clear();
    flagBytes.clear();
    flagByteLabels.clear();
    m_flagBoxes.clear();
    columns.clear();
    m_columnStart.clear();

    int at = 0;
    for (const FlagGroupSpec& spec : rows.flags) {
        const int group = static_cast<int>(flagGroups.size());
        auto* box = new QWidget(this);
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        auto* g = new Chkgroup(box);
        g->setObjectName(QStringLiteral("ChkGrpFlags%1").arg(group + 1));
        g->setItems(QStringList(spec.captions.begin(), spec.captions.end()));
        // The group index is captured by value, so each box reports its own position in
        // rows.flags.
        connect(g, &Chkgroup::maskChanged, this, [this, group] { emit flagClicked(group); });
        auto* line = new QHBoxLayout;
        auto* label = new QLabel(spec.byteLabel, box);
        auto* byte = new QLineEdit(box);
        byte->setObjectName(QStringLiteral("EdtByte%1").arg(group + 1));
        // The byte field only displays a value; its text comes from showFlagByte.
        byte->setReadOnly(true);
        byte->setMaximumWidth(60);
        line->addWidget(label);
        line->addWidget(byte);
        line->addStretch(1);
        v->addWidget(g);
        v->addLayout(line);
        // `at` counts from 0, so the groups keep their spec order at the left of the top line.
        m_flagLayout->insertWidget(at++, box);
        m_flagBoxes.push_back(box);
        flagGroups.push_back(g);
        flagBytes.push_back(byte);
        flagByteLabels.push_back(label);
    }

    m_rowCount = static_cast<int>(rows.rows.size());
    const int count = std::max(1, rows.columns);
    // Rows per column round up: 31 rows in 3 columns give 11, 11 and 9. Fewer columns than
    // requested can result: 4 rows in 3 columns give 2 columns of 2, and no rows give no columns.
    const int perColumn = std::max(1, (m_rowCount + count - 1) / count);
    QWidget* inner = m_scroll->widget();
    for (int first = 0; first < m_rowCount; first += perColumn) {
        auto* g = new Editgroup(inner);
        g->setObjectName(QStringLiteral("EGrpRows%1").arg(columns.size() + 1));
        g->setMaxLength(FieldLength);
        g->setMinimumWidth(220);
        for (int r = first; r < std::min(m_rowCount, first + perColumn); ++r)
            g->addRow(rows.rows[static_cast<std::size_t>(r)].label);
        m_columnLayout->addWidget(g);
        columns.push_back(g);
        // m_columnStart holds the first row index of each column, which rowGroup searches.
        m_columnStart.push_back(first);
    }
    m_scroll->setHorizontalScrollBarPolicy(rows.horizontalScroll ? Qt::ScrollBarAsNeeded
                                                                 : Qt::ScrollBarAlwaysOff);
}

Editgroup* EEPromPage::rowGroup(int row, int* index) const {
    if (row < 0 || row >= m_rowCount)
        return nullptr;
    // Searching from the last column finds the greatest start not above row: with starts 0, 11 and
    // 22, row 25 is column 2, index 3.
    for (std::size_t c = columns.size(); c-- > 0;)
        if (row >= m_columnStart[c]) {
            *index = row - m_columnStart[c];
            return columns[c];
        }
    return nullptr;
}

ControlBinding* EEPromPage::rowField(int row) const {
    int index = 0;
    Editgroup* g = rowGroup(row, &index);
    // Null for a row outside the page; otherwise the binding of that row's field within its
    // column.
    return g ? g->binding(index) : nullptr;
}

ControlBinding* EEPromPage::flagBox(int group, int bit) const {
    if (group < 0 || static_cast<std::size_t>(group) >= flagGroups.size())
        return nullptr;
    // Only the group is range-checked here; bit goes to the Chkgroup unchecked.
    return flagGroups[static_cast<std::size_t>(group)]->binding(bit);
}

void EEPromPage::showFlagByte(int group, const QString& text) {
    // An unknown group index is ignored.
    if (group >= 0 && static_cast<std::size_t>(group) < flagBytes.size())
        flagBytes[static_cast<std::size_t>(group)]->setText(text);
}

void EEPromPage::setStatus(const QString& text) {
    LblStatus->setText(text);
}

void EEPromPage::UpdateStrings() {
    // Button texts come from the TfrmEEpromDyn translation context; "Redund" and "Num." are not
    // translated.
    BtnRead->setText(QCoreApplication::translate("TfrmEEpromDyn", "&Auslesen"));
    BtnWrite->setText(QCoreApplication::translate("TfrmEEpromDyn", "&Eintragen"));
    BtnLoad->setText(QCoreApplication::translate("TfrmEEpromDyn", "&Laden"));
    BtnSave->setText(QCoreApplication::translate("TfrmEEpromDyn", "&Speichern"));
    ChkBxRedund->setText(QStringLiteral("Redund"));
    if (ChkBxNum)
        ChkBxNum->setText(QStringLiteral("Num."));
    if (RGrpParaType)
        RGrpParaType->setTitle(QCoreApplication::translate("TfrmEEpromDyn", "Parametertyp"));
}

} // namespace ardulen
