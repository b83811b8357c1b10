/*
 * Shows a captioned group of radio buttons and reports which one is checked. setItems rebuilds the
 * buttons, and each button's id in the QButtonGroup is its position in the list, so index(),
 * itemText() and the indexChanged signal all work with list positions. A ControlBinding built in
 * the constructor forwards generic control calls to the group.
 */
#include "Rgroup.h"

#include <QButtonGroup>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ardulen {

namespace {

// Holds the group through a QPointer, which becomes null once the group is destroyed; after that,
// setters do nothing and the reads return -1, 0 or an empty string.
class RgroupBinding final : public ControlBinding {
public:
    explicit RgroupBinding(Rgroup* group) : m_group(group) {}
    void setIndex(int i) override {
        if (m_group)
            m_group->setIndex(i);
    }
    int index() const override { return m_group ? m_group->index() : -1; }
    int itemCount() const override { return m_group ? m_group->count() : 0; }
    QString itemText(int i) const override { return m_group ? m_group->itemText(i) : QString(); }
    void setVisible(bool visible) override {
        if (m_group)
            m_group->setVisible(visible);
    }

private:
    QPointer<Rgroup> m_group;
};

} // namespace

Rgroup::Rgroup(QWidget* parent) : QGroupBox(parent) {
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(4, 4, 4, 4);
    m_buttons = new QButtonGroup(this);
    m_binding = std::make_unique<RgroupBinding>(this);
    // idClicked passes the clicked button's id, and that id is its list position, so the signal
    // carries the new index. Only clicks emit it; setIndex's setChecked does not.
    connect(m_buttons, &QButtonGroup::idClicked, this, &Rgroup::indexChanged);
}

Rgroup::~Rgroup() = default;

void Rgroup::setItems(const QStringList& items) {
    // The old buttons are removed and deleted first so that ids 0..n-1 belong only to the new
    // items. A list of three gives ids 0, 1 and 2, with none of them checked, so index() is -1
    // until a choice is made.
    for (QAbstractButton* b : m_buttons->buttons()) {
        m_buttons->removeButton(b);
        delete b;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        m_buttons->addButton(b, i);
        m_layout->addWidget(b);
    }
}

int Rgroup::count() const {
    return static_cast<int>(m_buttons->buttons().size());
}

QString Rgroup::itemText(int i) const {
    const QAbstractButton* b = m_buttons->button(i);
    return b ? b->text() : QString();
}

int Rgroup::index() const {
    return m_buttons->checkedId();
}

// Any i that has no button, such as -1 or count(), clears the selection instead of choosing an
// item.
void Rgroup::setIndex(int i) {
    if (QAbstractButton* b = m_buttons->button(i)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group will not let its last button go.
    if (QAbstractButton* checked = m_buttons->checkedButton()) {
        m_buttons->setExclusive(false);
        checked->setChecked(false);
        m_buttons->setExclusive(true);
    }
}

} // namespace ardulen
