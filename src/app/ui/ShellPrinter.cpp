/*
 * Prints child windows and opens the page setup, sharing one QPrinter that is created on first use
 * and kept for the object's lifetime, so setup choices carry over to every later print. print goes
 * through the print dialog and a confirmation, then paints either the laid-out pages of a text
 * viewer or the caption and a picture of any other window.
 */
#include "ShellPrinter.h"

#include "app/PrintLayout.h"
#include "app/ui/TextViewer.h"
#include "core/UserInterface.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>

namespace ardulen {

ShellPrinter::ShellPrinter(UserInterface& ui) : m_ui(ui) {}

ShellPrinter::~ShellPrinter() = default;

QPrinter& ShellPrinter::printer() {
    // HighResolution makes the painter work in the printer's own device resolution rather than the
    // screen's.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void ShellPrinter::setup(QWidget* parent) {
    QPageSetupDialog dlg(&printer(), parent);
    dlg.exec();
}

void ShellPrinter::print(QMdiSubWindow* sub, QWidget* parent) {
    if (!sub || !sub->widget())
        return;
    QPrintDialog dlg(&printer(), parent);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const QString caption = sub->windowTitle();
    // Cancelling this confirmation ends printing after the print dialog was already accepted;
    // nothing reaches the printer.
    if (m_ui.askOkCancel(QStringLiteral("Printing \"") + caption + QLatin1Char('"')) != Answer::Ok)
        return;
    QPainter painter;
    if (!painter.begin(&printer())) {
        m_ui.showError(QCoreApplication::translate("ardulen::TMainForm", "Drucken nicht möglich"));
        return;
    }
    if (auto* viewer = qobject_cast<TextViewer*>(sub->widget())) {
        // Page units of 0.1 mm.
        const double scale = printer().resolution() / 254.0;
        painter.scale(scale, scale);
        QFont font(QStringLiteral("Courier New"));
        font.setStyleHint(QFont::Monospace);
        // Set after the scaling, so FontHeight counts in tenths of a millimetre as well.
        font.setPixelSize(TextPrint::FontHeight);
        painter.setFont(font);
        const auto pages =
            TextPrint::layout(caption, viewer->memo()->toPlainText().split(QLatin1Char('\n')));
        for (std::size_t i = 0; i < pages.size(); ++i) {
            // The printer already starts on a first page, so a new page is opened only before the
            // second and later pages.
            if (i > 0)
                printer().newPage();
            for (const PrintedText& t : pages[i])
                painter.drawText(t.at, t.text);
        }
    } else {
        // Picture viewers and every other window: the caption and the window's picture over
        // the page.
        painter.drawText(QPoint(10, 10 + painter.fontMetrics().ascent()), caption);
        // Drawing into the viewport rectangle stretches the grabbed window picture to the whole
        // page, regardless of its aspect ratio.
        painter.drawImage(painter.viewport(), sub->widget()->grab().toImage());
    }
    painter.end();
    sub->widget()->update();
}

} // namespace ardulen
