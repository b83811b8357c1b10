// The chart as picture files and on a printer.
#include "sim/runtime/SimRuntime.h"
#include "widgets/chart/ChartView.h"

#include <QFile>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ardulen;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    // An unreadable or missing file gives an empty array, so the content checks fail instead of
    // crashing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ChartOutputTest : public ::testing::Test {
protected:
    ChartOutputTest() {
        chart.resize(640, 400);
        chart.setTitle("Datenaufzeichnung");
        SeriesStyle s;
        s.title = "Temp";
        s.colour = lineColour(1);
        const int line = chart.addSeries(s);
        for (int i = 0; i < 500; ++i)
            chart.addPoint(line, 1'700'000'000'000 + i * 500, 20 + (i % 40));
        chart.showAll();
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    // The runtime is built with 0 before the chart that takes it, because members are constructed
    // in declaration order.
    SimRuntime rt{0};
    ChartView chart{rt};
};

} // namespace

TEST(ExportFormat, ChosenByExtensionInAnyCase) {
    // Only the text after the last dot of the file name counts, and case is ignored: the dot in
    // "dir.x" is not taken. Unknown or missing extensions give no format.
    const std::pair<QString, std::optional<ExportFormat>> cases[] = {
        {"chart.png", ExportFormat::Png},
        {"CHART.BMP", ExportFormat::Bmp},
        {"c.bmp", ExportFormat::Bmp},
        {"c.Jpeg", ExportFormat::Jpeg},
        {"dir.x/c.SVG", ExportFormat::Svg},
        {"c.pdf", ExportFormat::Pdf},
        {"c.wmf", std::nullopt},
        {"no_extension", std::nullopt},
    };
    for (const auto& [name, format] : cases)
        EXPECT_EQ(exportFormatFor(name), format) << name.toStdString();
}

TEST_F(ChartOutputTest, PicturesAreWrittenInEachFormat) {
    QString error;
    ASSERT_TRUE(chart.exportTo(path("c.png"), ExportFormat::Png, &error)) << error.toStdString();
    const QImage png(path("c.png"));
    // Without a size argument the picture takes the widget's own size, 640x400. With one, as for
    // the BMP, the given size is used.
    EXPECT_EQ(png.size(), QSize(640, 400));

    ASSERT_TRUE(chart.exportTo(path("c.bmp"), ExportFormat::Bmp, &error, QSize(320, 200)));
    EXPECT_EQ(QImage(path("c.bmp")).size(), QSize(320, 200));

    ASSERT_TRUE(chart.exportTo(path("c.svg"), ExportFormat::Svg, &error)) << error.toStdString();
    const QByteArray svg = readAll(path("c.svg"));
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("Datenaufzeichnung"));
    EXPECT_TRUE(svg.contains("<path") || svg.contains("<polyline"));

    ASSERT_TRUE(chart.exportTo(path("c.pdf"), ExportFormat::Pdf, &error)) << error.toStdString();
    const QByteArray pdf = readAll(path("c.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_GT(pdf.size(), 1000);

    // Nothing is left behind beside the pictures.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4);
}

TEST_F(ChartOutputTest, AFailedExportSaysWhyAndKeepsTheOldFile) {
    QString error;
    EXPECT_FALSE(chart.exportTo(path("missing/dir/c.png"), ExportFormat::Png, &error));
    EXPECT_FALSE(error.isEmpty());

    QFile old(path("old.png"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("previous");
    old.close();
    error.clear();
    // An oversized picture fails to render, and the error must be reported while the existing file
    // keeps its old content.
    EXPECT_FALSE(chart.exportTo(path("old.png"), ExportFormat::Png, &error, QSize(99999, 10)));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readAll(path("old.png")), "previous");
}

TEST_F(ChartOutputTest, PrintsToAPdfPrinterAndOpensThePreview) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("print.pdf"));
    ASSERT_TRUE(chart.print(printer));
    EXPECT_TRUE(readAll(path("print.pdf")).startsWith("%PDF"));

    QPrintPreviewDialog* preview = chart.openPrintPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    // The preview is expected to open visible and in landscape; closing it ends the test without a
    // dialog left open.
    EXPECT_EQ(preview->printer()->pageLayout().orientation(), QPageLayout::Landscape);
    preview->close();
}
