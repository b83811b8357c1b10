/*
 * A list widget that shows chosen chart lines and edits their look directly on the ChartView.
 * fill() creates one checkable item per line and records each row's chart line in m_lines. Every
 * edit maps its row back through chartLine() and calls a ChartView setter. Apart from item text
 * colour, the list keeps no style of its own and reads the current style from the chart each time.
 */
#include "LineListPopup.h"

#include "logger/DataLoggerTexts.h"
#include "widgets/chart/ChartView.h"

#include <QColorDialog>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <algorithm>

namespace ardulen {

LineListPopup::LineListPopup(ChartView& chart, QWidget* parent)
    : QListWidget(parent), m_chart(chart) {
    setObjectName(QStringLiteral("tbVisibleLinesList"));
    setFrameShape(QFrame::Box);
    // The default asks the colour dialog; an invalid colour means the dialog was cancelled. Tests
    // may replace this function.
    chooseColour = [this](const QColor& current) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(current, this);
        if (!c.isValid())
            return std::nullopt;
        return c;
    };
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // Any item change, including a tick, sets the line's visibility from its check state.
        m_chart.setSeriesVisible(chartLine(row(item)), item->checkState() == Qt::Checked);
    });
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { chooseColourOf(item); });
    retranslate();
    hide();
}

void LineListPopup::retranslate() {
    setToolTip(DataLoggerTexts::tr("Close: <Back>\nVisible/unvisible: <Space>\nColor: "
                                   "<Enter>\nLinewidth:<+/->\nLinestyle:<Strg>"));
}

void LineListPopup::fill(const std::vector<int>& lines) {
    // Blocking signals keeps clear() and setCheckState from firing itemChanged, which would call
    // setSeriesVisible for every item.
    const QSignalBlocker block(this);
    clear();
    m_lines = lines;
    int longest = 0;
    for (int line : lines) {
        const SeriesStyle st = m_chart.style(line);
        auto* item = new QListWidgetItem(st.title, this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(st.visible ? Qt::Checked : Qt::Unchecked);
        item->setForeground(st.colour);
        longest = std::max(longest, fontMetrics().horizontalAdvance(st.title));
    }
    // Room for every title and a box per entry; never narrower or lower than the classic
    // 6 pixels per character plus 28, and 20 plus 15 per entry.
    int chars = 0;
    for (int line : lines)
        chars = std::max(chars, int(m_chart.style(line).title.size()));
    const int rowHeight = count() > 0 ? std::max(15, sizeHintForRow(0)) : 15;
    // For a longest title of 10 characters drawn 70 px wide, the width is max(88, 118) = 118.
    // Three entries with a row hint of 18 give a height of 20 + 54 = 74.
    resize(std::max(6 * chars + 28, longest + 48), 20 + rowHeight * int(lines.size()));
    if (count() > 0)
        setCurrentRow(0);
}

int LineListPopup::chartLine(int row) const {
    // Rows outside the filled list map to -1; every caller returns early on a negative line.
    return row >= 0 && row < int(m_lines.size()) ? m_lines[static_cast<std::size_t>(row)] : -1;
}

void LineListPopup::chooseColourOf(QListWidgetItem* item) {
    const int line = chartLine(row(item));
    if (line < 0 || !chooseColour)
        return;
    // A cancelled dialog leaves both the chart and the item colour unchanged.
    if (const auto c = chooseColour(m_chart.style(line).colour)) {
        m_chart.setSeriesColour(line, *c);
        item->setForeground(*c);
    }
}

void LineListPopup::stepPen(int row) {
    const int line = chartLine(row);
    if (line < 0)
        return;
    static constexpr Qt::PenStyle Order[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                             Qt::DashDotLine, Qt::DashDotDotLine};
    const Qt::PenStyle now = m_chart.style(line).pen;
    // A style not in Order leaves next at 0, so the line becomes solid. DashDotDotLine, at index
    // 4, wraps round to SolidLine.
    std::size_t next = 0;
    for (std::size_t i = 0; i < std::size(Order); ++i)
        if (Order[i] == now)
            next = (i + 1) % std::size(Order);
    // Stepping the pen style also sets the width to 1.
    m_chart.setSeriesPen(line, 1, Order[next]);
}

void LineListPopup::changeWidth(int row, int by) {
    const int line = chartLine(row);
    if (line < 0)
        return;
    const SeriesStyle st = m_chart.style(line);
    // Width stays within 1 ... MaxWidth, so "+" at width 4 keeps 4.
    m_chart.setSeriesPen(line, std::clamp(st.width + by, 1, MaxWidth), st.pen);
}

void LineListPopup::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Backspace:
        hide();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (QListWidgetItem* item = currentItem())
            chooseColourOf(item);
        return;
    case Qt::Key_Control:
        stepPen(currentRow());
        return;
    case Qt::Key_Plus:
        changeWidth(currentRow(), +1);
        return;
    case Qt::Key_Minus:
        changeWidth(currentRow(), -1);
        return;
    default:
        break;
    }
    // Other keys, such as Space and the arrows, get the list's default handling.
    QListWidget::keyPressEvent(e);
}

} // namespace ardulen
