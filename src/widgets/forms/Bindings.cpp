/*
 * Forwards each ControlBinding call to the Qt control it wraps, checking first that the guarded
 * pointer still holds one. With the control gone, setters do nothing and getters give an empty
 * string, false, -1 or 0.
 */
#include "Bindings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace ardulen {

void LineEditBinding::setText(const QString& text) {
    if (m_edit)
        m_edit->setText(text);
}
QString LineEditBinding::text() const {
    return m_edit ? m_edit->text() : QString();
}
void LineEditBinding::setHint(const QString& hint) {
    if (m_edit)
        m_edit->setToolTip(hint);
}
void LineEditBinding::setVisible(bool visible) {
    if (m_edit)
        m_edit->setVisible(visible);
}

void CheckBoxBinding::setChecked(bool on) {
    if (m_box)
        m_box->setChecked(on);
}
bool CheckBoxBinding::checked() const {
    // Reads false both when the box is clear and when it is gone.
    return m_box && m_box->isChecked();
}
void CheckBoxBinding::setText(const QString& text) {
    if (m_box)
        m_box->setText(text);
}
QString CheckBoxBinding::text() const {
    return m_box ? m_box->text() : QString();
}
void CheckBoxBinding::setVisible(bool visible) {
    if (m_box)
        m_box->setVisible(visible);
}

void ComboBoxBinding::setIndex(int index) {
    // An index outside the current items clears the selection with -1 rather than being passed on
    // as given.
    if (m_combo)
        m_combo->setCurrentIndex(index >= 0 && index < m_combo->count() ? index : -1);
}
int ComboBoxBinding::index() const {
    // -1 matches the combo's own "no selection", so a caller sees a vanished combo as one with
    // nothing chosen.
    return m_combo ? m_combo->currentIndex() : -1;
}
int ComboBoxBinding::itemCount() const {
    // 0 items when the combo is gone, so loops over itemCount simply do not run.
    return m_combo ? m_combo->count() : 0;
}
QString ComboBoxBinding::itemText(int index) const {
    return m_combo ? m_combo->itemText(index) : QString();
}
void ComboBoxBinding::setVisible(bool visible) {
    if (m_combo)
        m_combo->setVisible(visible);
}

void LabelBinding::setText(const QString& text) {
    if (m_label)
        m_label->setText(text);
}
QString LabelBinding::text() const {
    return m_label ? m_label->text() : QString();
}
void LabelBinding::setVisible(bool visible) {
    if (m_label)
        m_label->setVisible(visible);
}

} // namespace ardulen
