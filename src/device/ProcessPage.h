#pragma once

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;

namespace ardulen {

class Chkgroup;
class Editgroup;

// The process values page: inputs, outputs, flame signal, blocking counters and the status
// lists. It only displays; the window's logic fills it.
class ProcessPage : public QWidget {
public:
    explicit ProcessPage(QWidget* parent = nullptr);

    // Texts in the current language.
    void UpdateStrings();
    // Newer firmware: the last fault list takes the place of the last step list.
    void useLastErrorList();

    Chkgroup* ChkGrpInlets = nullptr;
    Chkgroup* ChkGrpOutlets = nullptr;
    Editgroup* EGrpSetpoints = nullptr;
    Editgroup* EGrpCounter = nullptr;
    QGroupBox* GrpStatus = nullptr;
    QLabel* lblBetriebsart = nullptr;
    QComboBox* CbBxBetriebsart = nullptr;
    QLabel* lblFCode = nullptr;
    QComboBox* CbBxFCode = nullptr;
    QLabel* lblLastS5Step = nullptr;
    QComboBox* CbBxLastS5Step = nullptr;
    QLabel* lblLastError = nullptr;
    QComboBox* CbBxLastError = nullptr;
};

} // namespace ardulen
