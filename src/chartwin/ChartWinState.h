#pragma once
// Process-wide values of the chart window and chart selection: the chart
// state (list, position, type, period, spacing, oscillator, averages, bands,
// finish date) and the window's modes.

#include <cstdint>
#include <string>

#include "chart/ChartTypes.h"

namespace vorn {

class IChartWindow;

struct ChartWinState {
    std::int16_t ListNo = 1;       // 1: the whole name file is the list to step through
    std::int16_t ListPos = 0;      // 1-based position in the chosen list; 0 before a chart
    std::string ChartType = "B";   // "B" bar, "C" candlestick, "L" line, "P" point and figure
    std::string PeriodCode = "A";  // "A" daily, "W" weekly, "M" monthly
    std::int16_t Spacing = 0;      // x distance between plotted bars
    bool FinishDateSet = false;
    bool SwingOn = false;
    bool ShowMMA = false;
    bool VolumeWanted = true;
    bool VolumeShown = true;

    bool ReversalsOn = false;    // reversal markers and their key strip on bar charts
    bool SplitScreen = false;    // split screen requested
    std::int16_t SplitHalf = 0;  // half being drawn: 0 none, 1 upper, 2 lower
    bool RecordingOff = false;   // nothing is appended to the drawing record while true
    float PFBoxValue = 0;        // point-and-figure box value in use; 0 = not yet set

    // The chart window while it is loaded (null otherwise): the windows that
    // redraw the chart or step through the list reach it here.
    IChartWindow* Window = nullptr;

    // The stored codes as the engine takes them.
    ChartKind Kind() const { return ChartKindOf(ChartType); }
    Period ChartPeriod() const { return PeriodOf(PeriodCode); }
};

}  // namespace vorn
