#pragma once

#include "widgets/forms/Bindings.h"

#include <QGroupBox>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class QCheckBox;
class QVBoxLayout;

namespace ardulen {

// A captioned group of check boxes, box i standing for bit i, read and set together as one
// bit mask. Eight boxes for a byte unless the items say otherwise (at most 32).
class Chkgroup : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int MaxItems = 32;

    explicit Chkgroup(QWidget* parent = nullptr);
    ~Chkgroup() override;

    // One box per caption; the mask keeps the bits that still have a box.
    void setItems(const QStringList& captions);
    int count() const { return static_cast<int>(m_boxes.size()); }
    QString itemText(int i) const;
    void setItemText(int i, const QString& text);

    std::uint32_t mask() const;
    void setMask(std::uint32_t mask);
    bool isChecked(int i) const;
    void setChecked(int i, bool on);

    // Display only: the user cannot change the boxes, which still look active.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    void setItemEnabled(int i, bool enabled);
    bool itemEnabled(int i) const;

    QCheckBox* box(int i) const;
    ControlBinding* binding(int i) const;

signals:
    // The user ticked or cleared a box.
    void maskChanged(std::uint32_t mask);

private:
    struct Box {
        QCheckBox* box = nullptr;
        std::unique_ptr<CheckBoxBinding> binding;
    };
    void applyReadOnly(QCheckBox* box) const;

    QVBoxLayout* m_layout = nullptr;
    std::vector<Box> m_boxes;
    bool m_readOnly = false;
};

} // namespace ardulen
