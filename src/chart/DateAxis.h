#pragma once
// The date axis of a price chart: no scale of its own, but a mark under the
// chart at the first bar of every month (a tick, or on daily charts with the
// grid on a full-height line), the month's letter on daily charts, and at a
// new year a dashed marker with the year.

#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

struct ChartDrawing;

class DateAxis {
public:
    // True when the date ("yyyymmdd") starts a month later, as text, than
    // the last one marked; the first bar of a chart always does.
    bool IsNewMonth(std::string_view date) const;

    // Marks the month of a bar dated `date` at x (the bars' loops call it
    // for each bar that starts a new month). True when it drew the new-year
    // marker. The second chart of a superimposed pair marks nothing.
    bool Mark(ChartDrawing& d, std::string_view date, std::int16_t x);

private:
    std::string lastMonth_;  // "yyyymm"
    std::string lastYear_;   // "yyyy"
    std::int32_t lastTickColumn_ = 0;
    double lastYearEnd_ = 0;  // the x where the last year written ends
};

}  // namespace vorn
