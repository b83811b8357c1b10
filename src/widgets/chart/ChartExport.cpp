// The chart as a picture file, on a printer and in the print preview.
#include "ChartView.h"
#include "ChartViewSeries.h"
#include "core/AtomicWrite.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSvgGenerator>
#include <algorithm>

namespace ardulen {

namespace {

// Beyond this a picture is refused rather than allocated.
constexpr int MaxSide = 16000;

const char* rasterFormat(ExportFormat format) {
    switch (format) {
    case ExportFormat::Png:
        return "PNG";
    case ExportFormat::Bmp:
        return "BMP";
    case ExportFormat::Jpeg:
        return "JPG";
    case ExportFormat::Svg:
    case ExportFormat::Pdf:
        break;
    }
    return nullptr;
}

} // namespace

std::optional<ExportFormat> exportFormatFor(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return ExportFormat::Png;
    if (suffix == QLatin1String("bmp"))
        return ExportFormat::Bmp;
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return ExportFormat::Jpeg;
    if (suffix == QLatin1String("svg"))
        return ExportFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return ExportFormat::Pdf;
    return std::nullopt;
}

// Uses the requested size unless either side is zero or negative, then the widget's size, then 800
// x 600 if the widget has no size yet. For example, `wanted` (0, 0) on a widget that has never
// been shown gives 800 x 600.
QSize ChartView::exportSize(QSize wanted) const {
    // The widget's own size: a hidden chart's plot has not been laid out yet.
    QSize size = wanted.isEmpty() ? this->size() : wanted;
    if (size.isEmpty())
        size = QSize(800, 600);
    return size;
}

void ChartView::renderTo(QCPPainter& painter, QSize size) {
    m_plot->toPainter(&painter, size.width(), size.height());
}

// Draws the whole file into memory first and writes it only when drawing succeeded, so a failed
// export leaves any existing file at `path` as it was. `error` may be null; when it is given, it
// receives the first message.
bool ChartView::exportTo(const QString& path, ExportFormat format, QString* error, QSize wanted) {
    const QSize size = exportSize(wanted);
    // Checked before any pixmap is allocated, so 20000 x 100 fails here with a message and nothing
    // is drawn.
    if (size.width() > MaxSide || size.height() > MaxSide) {
        if (error)
            *error = tr("Picture size %1 x %2 is too large").arg(size.width()).arg(size.height());
        return false;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool drawn = false;
    // `rasterFormat` returns a Qt image format name only for the bitmap formats; null sends Svg
    // and Pdf to the vector branches below.
    if (const char* raster = rasterFormat(format)) {
        const QImage image = m_plot->toPixmap(size.width(), size.height()).toImage();
        QImageWriter writer(&buffer, raster);
        drawn = !image.isNull() && writer.write(image);
        if (!drawn && error)
            *error = writer.errorString();
    } else if (format == ExportFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        // A view box the size of the picture makes one SVG unit equal one layout pixel, so the
        // drawing is not rescaled.
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(title());
        QCPPainter painter;
        drawn = painter.begin(&svg);
        if (drawn) {
            painter.setMode(QCPPainter::pmVectorized);
            renderTo(painter, size);
            painter.end();
        }
    } else {
        QPdfWriter pdf(&buffer);
        // At 72 dots per inch, a device pixel is one point, so a page measured in points at the
        // chart's pixel size holds an 800 x 600 chart exactly, with no margins.
        pdf.setResolution(72); // one point per pixel
        pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(size), QPageSize::Point),
                                      QPageLayout::Portrait, QMarginsF()));
        pdf.setTitle(title());
        QCPPainter painter;
        drawn = painter.begin(&pdf);
        if (drawn) {
            painter.setMode(QCPPainter::pmVectorized);
            painter.setMode(QCPPainter::pmNoCaching);
            renderTo(painter, size);
            painter.end();
        }
    }
    buffer.close();
    // An empty buffer counts as a failure even when the writer reported success. The generic
    // message is set only when no more specific one (such as the image writer's) is already there.
    if (!drawn || bytes.isEmpty()) {
        if (error && error->isEmpty())
            *error = tr("The chart could not be drawn");
        return false;
    }
    return writeFileAtomically(path, bytes, error);
}

// Returns false only when the printer cannot be opened for painting.
bool ChartView::print(QPrinter& printer) {
    QCPPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The printable area in device pixels at the printer's own resolution; the chart is scaled to
    // fit it.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // Laid out at its screen size and scaled to the page, so fonts keep their proportion.
    const QSize size = exportSize({});
    // The smaller ratio keeps the aspect and fits the page. For example, a 3000 x 4000 pixel page
    // and an 800 x 600 chart give min(3.75, 6.67) = 3.75, so the chart fills the width.
    const double scale = std::min(page.width() / size.width(), page.height() / size.height());
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    painter.scale(scale, scale);
    renderTo(painter, size);
    painter.end();
    return true;
}

// Parented to the view and landscape by default. The preview calls `print` each time it needs its
// pages again; the result of `print` is not used there.
QPrintPreviewDialog* ChartView::openPrintPreview() {
    auto* dialog = new QPrintPreviewDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->printer()->setPageOrientation(QPageLayout::Landscape);
    connect(dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { print(*printer); });
    dialog->open();
    return dialog;
}

} // namespace ardulen
