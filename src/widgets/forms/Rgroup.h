#pragma once

#include "symbols/ControlBinding.h"

#include <QGroupBox>
#include <QStringList>
#include <memory>

class QButtonGroup;
class QVBoxLayout;

namespace ardulen {

// A captioned group of radio buttons of which at most one is selected.
class Rgroup : public QGroupBox {
    Q_OBJECT
public:
    explicit Rgroup(QWidget* parent = nullptr);
    ~Rgroup() override;

    void setItems(const QStringList& items);
    int count() const;
    QString itemText(int i) const;
    // -1: nothing selected.
    int index() const;
    void setIndex(int i);

    ControlBinding* binding() const { return m_binding.get(); }

signals:
    void indexChanged(int index);

private:
    QVBoxLayout* m_layout = nullptr;
    QButtonGroup* m_buttons = nullptr;
    std::unique_ptr<ControlBinding> m_binding;
};

} // namespace ardulen
