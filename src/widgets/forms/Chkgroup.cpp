/*
 * Builds and rebuilds a column of check boxes inside the group and maps them to a bit mask, bit i
 * for box i. Each box carries a CheckBoxBinding; setItems replaces all boxes at once, while the
 * per-index accessors return nothing or do nothing for an index out of range. User clicks are
 * reported as the whole new mask.
 */
#include "Chkgroup.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace ardulen {

Chkgroup::Chkgroup(QWidget* parent) : QGroupBox(parent) {
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(4, 4, 4, 4);
    m_layout->setSpacing(2);
    // Eight empty captions give the default byte-wide group.
    setItems(QStringList(8, QString()));
}

Chkgroup::~Chkgroup() = default;

void Chkgroup::setItems(const QStringList& captions) {
    // Read before the old boxes go, so ticks carry over by position: with mask 0b1010 and three
    // new captions, box 1 is ticked and bit 3 is lost.
    const std::uint32_t kept = mask();
    for (Box& b : m_boxes) {
        b.binding.reset();
        delete b.box;
    }
    m_boxes.clear();
    // Capped at MaxItems so that 1u << i in mask() stays within 32 bits.
    const int n = std::min(static_cast<int>(captions.size()), MaxItems);
    for (int i = 0; i < n; ++i) {
        Box b;
        b.box = new QCheckBox(captions[i], this);
        applyReadOnly(b.box);
        b.binding = std::make_unique<CheckBoxBinding>(b.box);
        // Only clicked, which comes from user action, reports the mask, so setMask and setChecked
        // raise no maskChanged.
        connect(b.box, &QCheckBox::clicked, this, [this] { emit maskChanged(mask()); });
        m_layout->addWidget(b.box);
        m_boxes.push_back(std::move(b));
    }
    setMask(kept);
}

QString Chkgroup::itemText(int i) const {
    const QCheckBox* b = box(i);
    return b ? b->text() : QString();
}

void Chkgroup::setItemText(int i, const QString& text) {
    if (QCheckBox* b = box(i))
        b->setText(text);
}

std::uint32_t Chkgroup::mask() const {
    std::uint32_t m = 0;
    for (int i = 0; i < count(); ++i)
        if (m_boxes[static_cast<std::size_t>(i)].box->isChecked())
            m |= 1u << i;
    return m;
}

void Chkgroup::setMask(std::uint32_t mask) {
    for (int i = 0; i < count(); ++i)
        m_boxes[static_cast<std::size_t>(i)].box->setChecked((mask >> i) & 1u);
}

bool Chkgroup::isChecked(int i) const {
    const QCheckBox* b = box(i);
    return b && b->isChecked();
}

void Chkgroup::setChecked(int i, bool on) {
    if (QCheckBox* b = box(i))
        b->setChecked(on);
}

void Chkgroup::setReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    for (const Box& b : m_boxes)
        applyReadOnly(b.box);
}

void Chkgroup::applyReadOnly(QCheckBox* box) const {
    // Mouse events pass through and focus is refused, so neither clicks nor keys can toggle, yet
    // the box stays enabled and looks active.
    box->setAttribute(Qt::WA_TransparentForMouseEvents, m_readOnly);
    box->setFocusPolicy(m_readOnly ? Qt::NoFocus : Qt::StrongFocus);
}

void Chkgroup::setItemEnabled(int i, bool enabled) {
    if (QCheckBox* b = box(i))
        b->setEnabled(enabled);
}

bool Chkgroup::itemEnabled(int i) const {
    const QCheckBox* b = box(i);
    return b && b->isEnabled();
}

QCheckBox* Chkgroup::box(int i) const {
    return i >= 0 && i < count() ? m_boxes[static_cast<std::size_t>(i)].box : nullptr;
}

ControlBinding* Chkgroup::binding(int i) const {
    return i >= 0 && i < count() ? m_boxes[static_cast<std::size_t>(i)].binding.get() : nullptr;
}

} // namespace ardulen
