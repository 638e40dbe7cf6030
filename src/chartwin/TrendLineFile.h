#pragma once
// Storing the user's trend lines in the security's trend-line file (27-byte
// records, chart/AnnotationFiles.h) and finding the saved line under the
// pointer, apart from the mouse handling of the trend-line tool.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chart/AnnotationFiles.h"

namespace vorn {

struct ChartState;
class FileSystem;

// The record of a line drawn between two points of the chart on screen:
// the left end first; each end's price by the chart's mapping (Price), not
// rounded; the bar of each end (x less ChartLeft, over `spacing`, rounded
// halves to even). A right end past the last bar is "X" and the number of bar
// slots from the left end. None when the left end lies outside bars 1 to
// BarCount (bar 0 is never a start).
[[nodiscard]] std::optional<TrendLineRecord> TrendLineFor(const ChartState& c, std::int16_t spacing,
                                                          const std::string& periodCode, double x1,
                                                          double y1, double x2, double y2);

// Writes the record into the first free record of the file (mark 0, blank
// period and start date) or, when none is free, after the last; the file is
// made when missing. Returns the record's number (from 1).
std::int32_t StoreTrendLine(const FileSystem& fs, const std::string& path,
                            const TrendLineRecord& r);

// Writes an erased record (mark 0, blank texts, prices 0) at record `n`.
void EraseTrendLine(const FileSystem& fs, const std::string& path, std::int32_t n);

// The records (from 1) whose lines as last drawn (`hits`, x1 y1 x2 y2 per
// record; 0 in x1 or x2 for a line not drawn) pass within 2 units above or
// below (x, y), each line taken as extended beyond its ends. A vertical line
// is found within 2 units left or right of it.
std::vector<std::int32_t> TrendLinesAt(const std::vector<std::array<std::int16_t, 4>>& hits,
                                       double x, double y);

}  // namespace vorn
