#pragma once

#include "params/ParamAreas.h"

#include <QWidget>
#include <vector>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace ardulen {

class Chkgroup;
class ControlBinding;
class Editgroup;
class Rgroup;
struct PageRows;

// One parameter page of the EEPROM window: its flag groups with their byte fields, its rows in
// columns of edit groups, the buttons and the page's status line.
class EEPromPage : public QWidget {
    Q_OBJECT
public:
    EEPromPage(ParamPage page, QWidget* parent = nullptr);
    ~EEPromPage() override;

    ParamPage page() const { return m_page; }
    void build(const PageRows& rows);
    ControlBinding* rowField(int row) const;
    ControlBinding* flagBox(int group, int bit) const;
    void showFlagByte(int group, const QString& text);
    void setStatus(const QString& text);
    void UpdateStrings();

    // The row's edit group and its index there; none for a row out of range.
    Editgroup* rowGroup(int row, int* index) const;
    int rowCount() const { return m_rowCount; }

    QPushButton* BtnRead = nullptr;
    QPushButton* BtnWrite = nullptr;
    QPushButton* BtnLoad = nullptr;
    QPushButton* BtnSave = nullptr;
    QCheckBox* ChkBxRedund = nullptr;
    QCheckBox* ChkBxNum = nullptr;  // NFS page only
    Rgroup* RGrpParaType = nullptr; // MR page only
    std::vector<Chkgroup*> flagGroups;
    std::vector<QLineEdit*> flagBytes;
    std::vector<QLabel*> flagByteLabels;
    std::vector<Editgroup*> columns;
    QLabel* LblStatus = nullptr;

signals:
    void flagClicked(int group);

private:
    ParamPage m_page;
    QHBoxLayout* m_flagLayout = nullptr;
    QHBoxLayout* m_columnLayout = nullptr;
    QScrollArea* m_scroll = nullptr;
    std::vector<QWidget*> m_flagBoxes;
    std::vector<int> m_columnStart; // first row of each column
    int m_rowCount = 0;
};

} // namespace ardulen
