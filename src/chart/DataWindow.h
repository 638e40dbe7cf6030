#pragma once
// Which price records a chart loads: as many of the latest records as fit
// the plot at the chart's spacing, ending at the finish date when one is set.

#include <cstdint>
#include <string_view>

namespace vorn {

// Plot width when the chart picture is widened to take the whole window of
// records (the multi-oscillator window's wide picture).
inline constexpr std::int32_t kWidePlotWidth = 2100;

// Price records per spacing unit of the plot: weekly ("W" or "w") the week
// factor when it lies in 4 to 5.25, else 4.75; monthly 20; otherwise 1.
[[nodiscard]] double RecordsPerUnit(std::string_view periodCode, float weekFactor);

// The x units the bars may use, and where a swing line starts (0 without
// swing): the whole chart less the blank space after the last bar; in swing
// mode 65 % of it for the automatic X-point method, else half less the
// blank space, the swing line 30 units right of that.
struct PlotArea {
    std::int32_t width = 0;
    std::int32_t swingStartX = 0;
};
[[nodiscard]] PlotArea PlotAreaOf(std::int16_t chartLeft, std::int16_t chartRight,
                                  double blankSpace, bool swingOn, std::string_view swingType);

// The number of the first record to load: the last record less the records
// that fit (records per unit x plot width / spacing, rounded), at least 1 and
// at most the last record. A spacing of 0 counts as 2.
[[nodiscard]] std::int32_t FirstRecordToLoad(std::int32_t lastRecord, double recordsPerUnit,
                                             std::int32_t plotWidth, std::int16_t spacing);

// The record a finish date ends the chart at: the first record (from 1) of
// the price file's bytes whose date, taken as a number, is on or after the
// limit taken as a number; 0 when no record reaches it.
[[nodiscard]] std::int32_t FinishRecord(std::string_view records, std::string_view limitYmd);

}  // namespace vorn
