#pragma once
// The user's trend lines and text notes on the price chart, placed by date
// and price on the chart as now scaled, from the security's files in the
// annotations folder (AnnotationFiles.h).

#include <optional>
#include <string_view>

namespace vorn {

struct BarSeries;
struct ChartDrawing;

// The x of the bar of a date: the first bar from index 1 on (bar 0 is never
// matched) whose date is the date or, with `orLater`, sorts after it; x =
// `chartLeft` + 1 + index x `spacing`. None when no bar matches.
[[nodiscard]] std::optional<double> BarXOfDate(const BarSeries& s, std::string_view date,
                                               bool orLater, int chartLeft, int spacing);

// Draws and records (as "H" lines in the trend lines' colour) the trend lines of the
// security saved on a chart of this period, and leaves where each was drawn
// in ChartState::TrendHits. A line is drawn when both ends lie on the chart
// (an "X" end up to 10 units past the right edge) and within 20 units of the
// price area. A record that cannot be placed is passed over.
void DrawTrendlines(ChartDrawing& d);

// Draws and records (as "T" lines) the security's notes at the bar of each
// note's date (on weekly and monthly charts the bar holding the date) and the
// height of its price, in the chart title's colour. A line that cannot be read or placed is
// passed over.
void DrawTextNotes(ChartDrawing& d);

}  // namespace vorn
