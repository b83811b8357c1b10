#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QProgressBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace ardulen {

class Runtime;

// The bus structure window: a tree with the PC as root and one node per identified device,
// in identification order, so a node's position equals the device's index in the device table.
class TfrmBusstruct : public QWidget {
public:
    TfrmBusstruct(Runtime& rt, QObject* mainWindow, QWidget* parent = nullptr);

    void resetTree(const QString& rootText);
    void addDevice(const QString& text);
    // Position 0 hides the bar; the eBus scan counts up to 5.
    void setProgress(int position, bool visible);
    int nodeCount() const;
    QString nodeText(int position) const;

    // A device node was chosen (click, arrow keys); never called for the root.
    std::function<void(int position)> onSelectDevice;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void selectNode(QTreeWidgetItem* item);
    void openNode(QTreeWidgetItem* item);
    int positionOf(QTreeWidgetItem* item) const;

    Runtime& m_rt;
    QPointer<QObject> m_mainWindow;
    QTreeWidget* m_tree;
    QProgressBar* m_progress;
    QTreeWidgetItem* m_root = nullptr;
};

} // namespace ardulen
