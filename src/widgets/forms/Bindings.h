/*
 * Adapters that let view items drive a line edit, check box, combo box or label through the shared
 * ControlBinding interface. Each overrides only the calls that fit its control, and none of them
 * owns the control it wraps.
 */
#pragma once

#include "symbols/ControlBinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace ardulen {

// View items reach plain Qt controls through these. A binding outlives nothing: when its
// control is gone it does nothing.

class LineEditBinding final : public ControlBinding {
public:
    // Only watches the edit: the widget stays with its own parent and is never deleted here.
    explicit LineEditBinding(QLineEdit* edit) : m_edit(edit) {}
    void setText(const QString& text) override;
    QString text() const override;
    void setHint(const QString& hint) override;
    void setVisible(bool visible) override;

private:
    // QPointer reads null once the widget is destroyed, which is what each call checks first.
    QPointer<QLineEdit> m_edit;
};

class CheckBoxBinding final : public ControlBinding {
public:
    explicit CheckBoxBinding(QCheckBox* box) : m_box(box) {}
    void setChecked(bool on) override;
    bool checked() const override;
    void setText(const QString& text) override;
    QString text() const override;
    void setVisible(bool visible) override;

private:
    QPointer<QCheckBox> m_box;
};

class ComboBoxBinding final : public ControlBinding {
public:
    // The index range is not fixed here; setIndex checks it against the combo's count at the time
    // of each call.
    explicit ComboBoxBinding(QComboBox* combo) : m_combo(combo) {}
    void setIndex(int index) override;
    int index() const override;
    int itemCount() const override;
    QString itemText(int index) const override;
    void setVisible(bool visible) override;

private:
    QPointer<QComboBox> m_combo;
};

class LabelBinding final : public ControlBinding {
public:
    explicit LabelBinding(QLabel* label) : m_label(label) {}
    void setText(const QString& text) override;
    QString text() const override;
    void setVisible(bool visible) override;

private:
    QPointer<QLabel> m_label;
};

} // namespace ardulen
