/*
 * Works out which price records a chart loads. RecordsPerUnit and PlotAreaOf give the inputs
 * FirstRecordToLoad uses to count back from the last record, sized to the plot width at the
 * chart's spacing. FinishRecord scans the price file's fixed-length records for the record where a
 * finish date ends the chart.
 */
#include "chart/DataWindow.h"

#include "datafiles/Records.h"
#include "platform/Numbers.h"

namespace vorn {

double RecordsPerUnit(std::string_view periodCode, float weekFactor) {
    if (periodCode == "W" || periodCode == "w")
        return weekFactor >= 4.0f && weekFactor <= 5.25f ? weekFactor : 4.75f;
    if (periodCode == "M" || periodCode == "m") return 20;
    return 1;
}

PlotArea PlotAreaOf(std::int16_t chartLeft, std::int16_t chartRight, double blankSpace,
                    bool swingOn, std::string_view swingType) {
    // In swing mode the bars get only part of the span, and the swing line starts 30 units right
    // of where they stop. For example, left 42, right 642, blank 20 outside XPointAuto: span 600,
    // width 280, swingStartX 372. XPointAuto ignores the blank space.
    const double span = chartRight - chartLeft;
    PlotArea a;
    if (!swingOn) {
        a.width = CLng(span - blankSpace);
    } else if (swingType == "XPointAuto") {
        a.width = CLng(0.65 * span);
        a.swingStartX = CLng(0.65 * span + chartLeft + 30);
    } else {
        a.width = CLng(span / 2 - blankSpace);
        a.swingStartX = CLng(span / 2 + chartLeft + 30);
    }
    return a;
}

std::int32_t FirstRecordToLoad(std::int32_t lastRecord, double recordsPerUnit,
                               std::int32_t plotWidth, std::int16_t spacing) {
    // For example, 1000 records, daily (1 per unit), width 400, spacing 4: shown = 100, so first =
    // 900. A negative shown would push first past lastRecord, which the clamp stops.
    const double pitch = spacing == 0 ? 2 : spacing;
    const std::int64_t shown = CLng(recordsPerUnit * (plotWidth / pitch));
    std::int64_t first = lastRecord - shown;
    if (first > lastRecord) first = lastRecord;
    if (first < 1) first = 1;
    return static_cast<std::int32_t>(first);
}

std::int32_t FinishRecord(std::string_view records, std::string_view limitYmd) {
    const double limit = Val(limitYmd);
    // Trailing bytes short of a whole record are ignored. Records count from 1, so a match at
    // index 0 returns 1.
    const size_t count = records.size() / kPriceRecordLength;
    for (size_t i = 0; i < count; ++i) {
        const std::string_view date =
            records.substr(i * kPriceRecordLength + pricefield::Date, pricefield::DateWidth);
        if (Val(date) >= limit) return static_cast<std::int32_t>(i + 1);
    }
    return 0;
}

}  // namespace vorn
