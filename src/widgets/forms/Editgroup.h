#pragma once

#include "widgets/forms/Bindings.h"

#include <QGroupBox>
#include <memory>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;

namespace ardulen {

// A captioned, scrollable grid of rows: label, edit field, unit. Rows are addressed by index
// from 0; an index out of range reads empty and changes nothing.
class Editgroup : public QGroupBox {
    Q_OBJECT
public:
    explicit Editgroup(QWidget* parent = nullptr);
    ~Editgroup() override;

    int addRow(const QString& label, const QString& unit = QString(),
               const QString& text = QString());
    // Adds or removes rows at the end.
    void setRowCount(int count);
    int rowCount() const { return static_cast<int>(m_rows.size()); }

    QString label(int row) const;
    void setLabel(int row, const QString& text);
    QString text(int row) const;
    void setText(int row, const QString& text);
    QString unit(int row) const;
    void setUnit(int row, const QString& text);

    void setRowEnabled(int row, bool enabled);
    bool rowEnabled(int row) const;
    void setRowVisible(int row, bool visible);
    bool rowVisible(int row) const;

    // Applies to every row, present and future.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    // 0: no limit.
    void setMaxLength(int length);
    int maxLength() const { return m_maxLength; }

    QLineEdit* edit(int row) const;
    // The row's field as view items see it.
    ControlBinding* binding(int row) const;

signals:
    // The user finished editing a row's field.
    void rowEdited(int row);

private:
    struct Row {
        QLabel* label = nullptr;
        QLineEdit* edit = nullptr;
        QLabel* unit = nullptr;
        std::unique_ptr<LineEditBinding> binding;
    };
    const Row* rowAt(int row) const;
    void applyLimits(QLineEdit* edit) const;

    QGridLayout* m_grid = nullptr;
    std::vector<Row> m_rows;
    bool m_readOnly = false;
    int m_maxLength = 0;
};

} // namespace ardulen
