#pragma once

#include <QColor>
#include <QListWidget>
#include <functional>
#include <optional>
#include <vector>

namespace ardulen {

class ChartView;

// The logger's line list (tbVisibleLines): one ticked entry per signal line. Unticking hides a
// line with its zero line; Enter or a double click chooses its colour, Ctrl steps its pen
// style, "+" and "-" its width, Backspace closes the list.
class LineListPopup : public QListWidget {
public:
    static constexpr int MaxWidth = 4;

    LineListPopup(ChartView& chart, QWidget* parent);

    // Lists the chart lines `lines` by their titles and sizes the list to them.
    void fill(const std::vector<int>& lines);
    int chartLine(int row) const;
    void retranslate();

    // The colour dialog; none when cancelled. Tests answer it.
    std::function<std::optional<QColor>(const QColor&)> chooseColour;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void chooseColourOf(QListWidgetItem* item);
    void stepPen(int row);
    void changeWidth(int row, int by);

    ChartView& m_chart;
    std::vector<int> m_lines;
};

} // namespace ardulen
