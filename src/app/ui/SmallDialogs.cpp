/*
 * Defines two small dialogs: the first-start language question and the about box. The language
 * dialog offers five fixed names that stay untranslated, since no language is active yet, and
 * turns the chosen row into a language number. The about box builds a rich-text label from the
 * product name and program version, and rebuilds it whenever the application's language changes.
 */
#include "SmallDialogs.h"

#include "app/Settings.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ardulen {

TFrmLangDlg::TFrmLangDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmLangDlg"));
    setWindowTitle(QApplication::applicationName());
    auto* layout = new QVBoxLayout(this);
    // Shown before any language is chosen: these texts stay as they are.
    layout->addWidget(new QLabel(QStringLiteral("Select your language:"), this));
    m_list = new QComboBox(this);
    m_list->addItems({QStringLiteral("Deutsch"), QStringLiteral("English"),
                      QStringLiteral("French"), QStringLiteral("Spain"),
                      QStringLiteral("Italian")});
    // Row 1, English, is preselected when the dialog opens.
    m_list->setCurrentIndex(1);
    layout->addWidget(m_list);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok);
}

int TFrmLangDlg::language() const {
    return languageOfDialogRow(m_list->currentIndex());
}

TAboutBox::TAboutBox(const QString& productName, QWidget* parent)
    : QDialog(parent), m_product(productName) {
    setObjectName(QStringLiteral("AboutBox"));
    auto* layout = new QVBoxLayout(this);
    m_text = new QLabel(this);
    m_text->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_text);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(m_ok, 0, Qt::AlignCenter);
    retranslate();
}

void TAboutBox::retranslate() {
    setWindowTitle(tr("Über"));
    // The leading <h2> makes QLabel treat the text as rich text, so the product name is
    // HTML-escaped to keep characters like < or & from being read as markup.
    m_text->setText(QStringLiteral("<h2>") + m_product.toHtmlEscaped() + QStringLiteral("</h2>") +
                    QStringLiteral("Version ") + QLatin1String(ProgramVersion) +
                    QStringLiteral("<br><br>") +
                    tr("Service- und Diagnoseprogramm für Feuerungsautomaten und Regler"));
}

// LanguageChange arrives when a translator is installed or removed; retranslating here swaps in
// the title and description of the new language.
void TAboutBox::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(e);
}

} // namespace ardulen
