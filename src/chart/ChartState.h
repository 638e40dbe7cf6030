#pragma once
// The state of one chart of the price chart engine: its bar series and the
// geometry and scale values its drawing leaves (ctx.chart: the chart window's).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "chart/BarSeries.h"
#include "chart/PriceMapping.h"
#include "chart/SwingState.h"

namespace vorn {

// One chart: its bar series and the geometry and scale values its drawing
// fills. ctx.chart is the chart window's; a window that draws a chart of its
// own makes its own.
struct ChartState {
    std::string CompName;  // name of the checked compare file; empty when none

    // The bars drawn (LoadPriceData) and the price file they came from: the
    // trimmed code followed by ".WDT", without folder.
    BarSeries Series;
    std::string DataFile;

    // Chart geometry of the last chart drawn (chart picture units, y downwards).
    std::int16_t ChartLeft = 42;
    std::int16_t ChartRight = 0;
    std::int16_t PriceTop = 0;
    std::int16_t PriceBottom = 0;
    std::int16_t VolumeTop = 0;
    std::int16_t VolumeBottom = 0;

    // Price scale: the bottom price the scale step chose (SetChartScale) and
    // the mapping of prices to y the chart was drawn with.
    float ScaleBase = 0;
    PriceMapping Price;
    float ScaleStep = 0;  // price step between scale labels
    std::int16_t ScaleSteps = 0;

    // Volume scale.
    std::int32_t VolScaleMin = 0, VolScaleMax = 0, VolScaleAvg = 0;
    std::string VolumeUnits;  // unit label of the volumes ("'000", "x000"); empty when none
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

    // The swing engines' state, kept from one chart to the next.
    VariableSwingState VariableSwing;
    StandardSwingState StandardSwing;

    // The close of the last bar of the last chart drawn (the footer's).
    float LastClose = 0;

    // Where the saved trend lines were drawn: x1, y1, x2, y2 per record of
    // the trend-line file (all 0 for a record not drawn), for the trend-line
    // tools to find the line under the mouse; TrendCount the file's records.
    std::vector<std::array<std::int16_t, 4>> TrendHits;
    std::int16_t TrendCount = 0;

    // Height available to the chart window's panes (window scale height less the status bar).
    float PaneArea = 0;

    bool operator==(const ChartState&) const = default;
};

}  // namespace vorn
