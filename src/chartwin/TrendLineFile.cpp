/*
 * Turns a line drawn on screen into a fixed-length trend-line record, keeps such records in a file
 * whose free slots are reused, and finds which drawn lines lie under a point. TrendLineFor
 * converts screen x to bar indexes and y to prices through the chart's scale. StoreTrendLine and
 * EraseTrendLine address records by number from 1, and TrendLinesAt reports lines with the same
 * numbering, as the hits' index plus one.
 */
#include "chartwin/TrendLineFile.h"

#include <cmath>

#include "chart/ChartScale.h"
#include "chart/ChartState.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace vorn {

namespace {

// Prices are narrowed from the scale's double to float.
float PriceAt(const ChartState& c, double y) {
    return static_cast<float>(c.Price.FromY(y));
}

// The same bar rule as the note tool: offset from ChartLeft over spacing, rounded by CLng.
std::int32_t BarAt(const ChartState& c, std::int16_t spacing, double x) {
    return CLng((x - c.ChartLeft) / spacing);
}

// The free-slot test checks only mark, period and start date; other fields are ignored.
bool IsFree(const TrendLineRecord& r) {
    return r.Mark == 0 && Trim(r.Period).empty() && Trim(r.StartDate).empty();
}

}  // namespace

std::optional<TrendLineRecord> TrendLineFor(const ChartState& c, std::int16_t spacing,
                                            const std::string& periodCode, double x1, double y1,
                                            double x2, double y2) {
    // Ends are ordered by x so the start is the left end; with equal x the second point is taken
    // as the left one.
    const bool startLeft = x1 < x2;
    const double lx = startLeft ? x1 : x2, ly = startLeft ? y1 : y2;
    const double rx = startLeft ? x2 : x1, ry = startLeft ? y2 : y1;

    TrendLineRecord r;
    r.StartPrice = PriceAt(c, ly);
    r.EndPrice = PriceAt(c, ry);
    const std::int32_t left = BarAt(c, spacing, lx), right = BarAt(c, spacing, rx);
    const std::int32_t last = c.Series.BarCount;
    // Bar 0 and bars past BarCount cannot start a line; the prices already set are dropped with
    // the record.
    if (left > last || left < 1) return std::nullopt;
    r.StartDate = Trim(c.Series.Bars[static_cast<size_t>(left)].Date.view());
    if (right >= 1 && right <= last)
        r.EndDate = Trim(c.Series.Bars[static_cast<size_t>(right)].Date.view());
    else
        r.EndDate = "X" + CStr(CLng((rx - lx) / spacing));
    // For a spacing of 0 or more the mark is nonzero, so a stored record is never taken as free.
    r.Mark = static_cast<std::int16_t>(spacing + 1);
    r.Period = Trim(periodCode);
    return r;
}

std::int32_t StoreTrendLine(const FileSystem& fs, const std::string& path,
                            const TrendLineRecord& r) {
    // The file is created when absent, and the whole file is read once to look for a free slot.
    RecordFile file(fs, path, kTrendLineRecordLength, RecordFile::Mode::ReadWriteCreate);
    const std::string bytes = file.ReadAllRecords();
    const std::int32_t count = file.Count();
    // The default is one past the last record; the first free record wins, so with records 1 to 3
    // and 2 erased the new line goes to 2.
    std::int32_t n = count + 1;
    for (std::int32_t i = 0; i < count; ++i) {
        if (IsFree(
                DecodeTrendLine(bytes.data() + static_cast<size_t>(i) * kTrendLineRecordLength))) {
            n = i + 1;
            break;
        }
    }
    file.Write(n, EncodeTrendLine(r));
    file.Close();
    return n;
}

void EraseTrendLine(const FileSystem& fs, const std::string& path, std::int32_t n) {
    RecordFile file(fs, path, kTrendLineRecordLength, RecordFile::Mode::ReadWriteCreate);
    // The record is overwritten in place and the file never shrinks, so later record numbers keep
    // pointing at the same lines.
    file.Write(n, EncodeTrendLine(TrendLineRecord{}));
    file.Close();
}

std::vector<std::int32_t> TrendLinesAt(const std::vector<std::array<std::int16_t, 4>>& hits,
                                       double x, double y) {
    std::vector<std::int32_t> found;
    for (size_t i = 0; i < hits.size(); ++i) {
        const double x1 = hits[i][0], y1 = hits[i][1], x2 = hits[i][2], y2 = hits[i][3];
        // A 0 in either x marks a line not drawn, and it is skipped.
        if (x1 == 0 || x2 == 0) continue;
        bool hit;
        if (x2 - x1 != 0) {
            // Slope and intercept of the line through both ends; ends (10,20) and (30,40) give m 1
            // and c 10, so at x 100 the line's y is 110 and y must lie strictly between 108 and
            // 112.
            const double m = (y2 - y1) / (x2 - x1);
            const double c = (x2 * y1 - x1 * y2) / (x2 - x1);
            const double yLine = x * m + c;
            hit = yLine - 2 < y && y < yLine + 2;
        } else {
            // For a vertical line only the distance in x counts, whatever y is.
            hit = std::abs(x - x1) < 2;
        }
        if (hit) found.push_back(static_cast<std::int32_t>(i + 1));
    }
    return found;
}

}  // namespace vorn
