#pragma once
// Process-wide values of the price chart engine: the bar series, the chart
// geometry and scale state left by the last chart drawn, the drawing record.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Text.h"

namespace vorn {

// One bar of the series: a day, a week or a month of the price file.
struct Bar {
    FixedText<8> Date;  // "yyyymmdd"; weekly and monthly: the period's last record
    float Open = 0, High = 0, Low = 0, Close = 0;
    std::int32_t Volume = 0;     // monthly bars: in hundreds of the file's unit
    std::int16_t AdjRecord = 0;  // price-file record carrying an adjustment factor, 0 when none
};

struct ChartState {
    std::string CompName;  // name of the checked compare file; empty when none

    // The bar series and its loading. Bars 0 to BarCount are in use; -1 before
    // the first load.
    std::vector<Bar> Bars;
    std::int16_t BarCount = -1;
    std::int16_t FirstRecord = 0;   // first price record of the range (from 1)
    std::int16_t PriceCount = 0;    // last price record of the range
    std::int16_t RecordCount = 0;   // records in the price file
    std::int16_t LoadRecordNo = 0;  // record being read while a load runs; 0 otherwise
    float PriceHigh = -100000;      // highest price of the range
    float PriceLow = 100000;        // lowest non-zero price of the range
    std::int32_t VolMin = 100000000, VolMax = 0, VolAvg = 0;

    // Chart geometry of the last chart drawn (chart picture units, y downwards).
    std::int16_t ChartLeft = 42;
    std::int16_t ChartRight = 0;
    std::int16_t PriceTop = 0;
    std::int16_t PriceBottom = 0;
    std::int16_t VolumeTop = 0;
    std::int16_t VolumeBottom = 0;

    // Price scale: bottom price, and top price (from SetChartScale) or price
    // per y unit (arithmetic scale once set up).
    float ScaleBase = 0;
    float PricePerUnit = 0;
    float LogScaleBase = 0;
    float LogScaleFactor = 0;  // y units per unit of ln(price); negative
    float ScaleStep = 0;       // price step between scale labels
    std::int16_t ScaleSteps = 0;

    // Volume scale.
    std::int32_t VolScaleMin = 0, VolScaleMax = 0, VolScaleAvg = 0;
    float VolumePerUnit = 0;
    float VolumeLogBase = 0;    // ln(VolScaleMin)
    float VolumeLogFactor = 0;  // y units per unit of ln(volume); negative

    // Point and figure: box and column pitch.
    std::int16_t PFBoxHeight = 6;

    // Close positions of the bars drawn, for the averages and bands.
    std::vector<std::int16_t> AvgY;
    std::int16_t AvgCount = 0;
    std::int16_t AvgStartX = 42;  // x of the first plotted bar
    std::int16_t AverageNo = 0;   // 1 the first average (and every multiple average), 2 the second
    std::int16_t FirstChartBarCount = 0;  // BarCount of the first chart of a pair

    // Height available to the chart window's panes (window scale height less the status bar).
    float PaneArea = 0;
};

}  // namespace vorn
