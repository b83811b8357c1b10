/*
 * Lays out rows of label, line edit and unit in a grid inside a frameless scroll area within the
 * group. Each row owns a LineEditBinding for view items and reports finished edits by its index.
 * Read-only and length limits live in the group and are pushed to each edit by applyLimits, both
 * when set and when a row is added. Rows are added and removed only at the end, so each row keeps
 * its index while it exists.
 */
#include "Editgroup.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ardulen {

namespace {
// QLineEdit's own default, which means "no limit" here.
constexpr int UnlimitedLength = 32767;
} // namespace

Editgroup::Editgroup(QWidget* parent) : QGroupBox(parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    auto* scroll = new QScrollArea(this);
    // Resizable so the inner widget is sized to the viewport instead of keeping its own size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget(scroll);
    m_grid = new QGridLayout(inner);
    m_grid->setContentsMargins(2, 2, 2, 2);
    // The label column takes the spare width; AlignTop keeps few rows packed at the top.
    m_grid->setColumnStretch(0, 1);
    m_grid->setAlignment(Qt::AlignTop);
    scroll->setWidget(inner);
    // The group's own background shows through.
    scroll->viewport()->setAutoFillBackground(false);
    inner->setAutoFillBackground(false);
    outer->addWidget(scroll);
}

Editgroup::~Editgroup() = default;

int Editgroup::addRow(const QString& label, const QString& unit, const QString& text) {
    // Row widgets are parented to the scrolled inner widget, not to the group itself.
    QWidget* inner = m_grid->parentWidget();
    Row r;
    r.label = new QLabel(label, inner);
    r.edit = new QLineEdit(text, inner);
    r.unit = new QLabel(unit, inner);
    r.label->setBuddy(r.edit);
    // New rows pick up the current read-only and length settings.
    applyLimits(r.edit);
    r.binding = std::make_unique<LineEditBinding>(r.edit);
    const int index = rowCount();
    m_grid->addWidget(r.label, index, 0);
    m_grid->addWidget(r.edit, index, 1);
    m_grid->addWidget(r.unit, index, 2);
    // The captured index stays right because rows are only ever removed from the end.
    connect(r.edit, &QLineEdit::editingFinished, this, [this, index] { emit rowEdited(index); });
    m_rows.push_back(std::move(r));
    return index;
}

void Editgroup::setRowCount(int count) {
    // A negative count is taken as 0.
    count = std::max(count, 0);
    while (rowCount() < count)
        addRow(QString());
    while (rowCount() > count) {
        Row& r = m_rows.back();
        r.binding.reset();
        // Deleted by hand: popping the Row alone would leave the widgets alive as children of the
        // inner widget.
        delete r.label;
        delete r.edit;
        delete r.unit;
        m_rows.pop_back();
    }
}

const Editgroup::Row* Editgroup::rowAt(int row) const {
    return row >= 0 && row < rowCount() ? &m_rows[static_cast<std::size_t>(row)] : nullptr;
}

QString Editgroup::label(int row) const {
    const Row* r = rowAt(row);
    return r ? r->label->text() : QString();
}
void Editgroup::setLabel(int row, const QString& text) {
    if (const Row* r = rowAt(row))
        r->label->setText(text);
}
QString Editgroup::text(int row) const {
    const Row* r = rowAt(row);
    return r ? r->edit->text() : QString();
}
void Editgroup::setText(int row, const QString& text) {
    if (const Row* r = rowAt(row))
        r->edit->setText(text);
}
QString Editgroup::unit(int row) const {
    const Row* r = rowAt(row);
    return r ? r->unit->text() : QString();
}
void Editgroup::setUnit(int row, const QString& text) {
    if (const Row* r = rowAt(row))
        r->unit->setText(text);
}

void Editgroup::setRowEnabled(int row, bool enabled) {
    if (const Row* r = rowAt(row))
        r->edit->setEnabled(enabled);
}
bool Editgroup::rowEnabled(int row) const {
    const Row* r = rowAt(row);
    return r && r->edit->isEnabled();
}
void Editgroup::setRowVisible(int row, bool visible) {
    if (const Row* r = rowAt(row))
        for (QWidget* w : {static_cast<QWidget*>(r->label), static_cast<QWidget*>(r->edit),
                           static_cast<QWidget*>(r->unit)})
            w->setVisible(visible);
}
bool Editgroup::rowVisible(int row) const {
    const Row* r = rowAt(row);
    // isHidden reflects only an explicit hide of this row, so a row still reads visible while the
    // whole group is hidden.
    return r && !r->edit->isHidden();
}

void Editgroup::setReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    for (const Row& r : m_rows)
        applyLimits(r.edit);
}

void Editgroup::setMaxLength(int length) {
    // A negative length is taken as 0, which means no limit.
    m_maxLength = std::max(length, 0);
    for (const Row& r : m_rows)
        applyLimits(r.edit);
}

void Editgroup::applyLimits(QLineEdit* edit) const {
    edit->setReadOnly(m_readOnly);
    // 0 maps to QLineEdit's default cap, so clearing the limit also undoes an earlier smaller one.
    edit->setMaxLength(m_maxLength > 0 ? m_maxLength : UnlimitedLength);
}

QLineEdit* Editgroup::edit(int row) const {
    const Row* r = rowAt(row);
    return r ? r->edit : nullptr;
}

ControlBinding* Editgroup::binding(int row) const {
    const Row* r = rowAt(row);
    return r ? r->binding.get() : nullptr;
}

} // namespace ardulen
