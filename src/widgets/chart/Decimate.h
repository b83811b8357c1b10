#pragma once

#include "ChartTypes.h"
#include "SeriesData.h"

#include <vector>

namespace ardulen {

// What a line needs to be drawn over `span` at `bins` columns (pixels): the points inside the
// span plus the neighbour on each side, so the line reaches both edges. When there are more
// than four points per column, each column keeps only its first, lowest, highest and last
// point in time order. A plain line or a step line drawn through these covers exactly the
// pixels the full data would, so spikes and short pulses stay visible. Points that add nothing
// to the drawing are left out as well: on a step line every repeat of the value before, on a
// plain line the middle one of three equal values.
enum class LineShape { Line, Step };
void decimate(const SeriesData& data, TimeSpan span, int bins, LineShape shape,
              std::vector<ChartPoint>& out);

} // namespace ardulen
