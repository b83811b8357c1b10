/*
 * Shows a one-level tree whose root is position 0 and whose children are positions 1..n in
 * insertion order. Clicks and arrow keys report a device's position through onSelectDevice. A
 * double-click or Enter on a device sets a wait cursor and posts OpenDeviceWindow to the main
 * window. resetTree must run before addDevice, which the constructor ensures by building the "PC"
 * root.
 */
#include "BusStructWindow.h"

#include "core/Runtime.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QProgressBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ardulen {

TfrmBusstruct::TfrmBusstruct(Runtime& rt, QObject* mainWindow, QWidget* parent)
    : QWidget(parent), m_rt(rt), m_mainWindow(mainWindow), m_tree(new QTreeWidget(this)),
      m_progress(new QProgressBar(this)) {
    setObjectName(QStringLiteral("frmBusstruct"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QCoreApplication::translate("TfrmBusstruct", "Busstruktur"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tree);
    layout->addWidget(m_progress);
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The filter sees the tree's keys before the tree handles them, so arrows, Enter and typed
    // characters can be acted on here.
    m_tree->installEventFilter(this);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progress->hide();
    resize(153, 359);

    connect(m_tree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { selectNode(item); });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item, int) { openNode(item); });
    resetTree(QStringLiteral("PC"));
}

void TfrmBusstruct::resetTree(const QString& rootText) {
    m_tree->clear();
    m_root = new QTreeWidgetItem(m_tree, QStringList{rootText}); // owned by the tree
    m_tree->setCurrentItem(m_root);
}

void TfrmBusstruct::addDevice(const QString& text) {
    auto* node = new QTreeWidgetItem(m_root, QStringList{text}); // owned by the root
    m_root->setExpanded(true);
    m_tree->setCurrentItem(node);
}

void TfrmBusstruct::setProgress(int position, bool visible) {
    // Each call resets the range to 0..5, replacing the 0..100 set in the constructor.
    m_progress->setRange(0, 5);
    m_progress->setValue(position);
    m_progress->setVisible(visible);
}

int TfrmBusstruct::nodeCount() const {
    // Counts the root as well, so 3 devices give 4.
    return m_root ? m_root->childCount() + 1 : 0;
}

QString TfrmBusstruct::nodeText(int position) const {
    if (!m_root || position < 0 || position > m_root->childCount())
        return {};
    // Position 0 is the root, and position p is child p-1; position 2 reads the second device.
    return position == 0 ? m_root->text(0) : m_root->child(position - 1)->text(0);
}

int TfrmBusstruct::positionOf(QTreeWidgetItem* item) const {
    if (!item || item == m_root)
        return 0;
    // An item not under the root gets indexOfChild -1, giving 0, so selectNode and openNode treat
    // it like the root and ignore it.
    return m_root->indexOfChild(item) + 1;
}

void TfrmBusstruct::selectNode(QTreeWidgetItem* item) {
    const int position = positionOf(item);
    if (position > 0 && onSelectDevice)
        onSelectDevice(position);
}

void TfrmBusstruct::openNode(QTreeWidgetItem* item) {
    if (positionOf(item) == 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor); // the main window restores it
    m_rt.post(m_mainWindow.data(), Message{MsgId::OpenDeviceWindow, 0, 0});
}

bool TfrmBusstruct::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_tree && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        auto* key = static_cast<QKeyEvent*>(e);
        const int k = key->key();
        // Selection is reported on release, after the press has moved the current item; returning
        // false lets the tree see the release too.
        if (e->type() == QEvent::KeyRelease && (k == Qt::Key_Up || k == Qt::Key_Down)) {
            selectNode(m_tree->currentItem());
            return false;
        }
        if (e->type() == QEvent::KeyPress && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
            openNode(m_tree->currentItem());
            // Returning true keeps the tree from also handling Enter.
            return true;
        }
        // Other character keys act as a click and are consumed.
        if (e->type() == QEvent::KeyPress && !key->text().isEmpty() && key->text()[0].isPrint()) {
            selectNode(m_tree->currentItem());
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

} // namespace ardulen
