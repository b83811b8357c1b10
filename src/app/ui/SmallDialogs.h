#pragma once

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace ardulen {

// The first-start language question.
class TFrmLangDlg : public QDialog {
    Q_OBJECT
public:
    explicit TFrmLangDlg(QWidget* parent = nullptr);
    // The chosen language number (1, 2, 4, 5, 6).
    int language() const;
    QComboBox* list() const { return m_list; }

private:
    QComboBox* m_list = nullptr;
};

// The about box: product name and version.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    TAboutBox(const QString& productName, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* e) override;

private:
    void retranslate();
    QLabel* m_text = nullptr;
    QPushButton* m_ok = nullptr;
    QString m_product;
};

} // namespace ardulen
