#pragma once
// The layout of a chart picture: the chart's edges and the price and volume
// areas, in the picture's own scale units (y grows downwards).

#include <cstdint>

#include "chart/ChartTypes.h"

namespace vorn {

struct ChartState;

// Which part of the picture the chart takes: all of it, or a half of a split
// screen.
enum class ChartHalf { Whole, Upper, Lower };

// The half of a split screen being drawn (SplitScreen, SplitHalf 1 upper,
// 2 lower); a half is only a half on a split screen.
ChartHalf ChartHalfOf(bool splitScreen, int splitHalf);

// The picture a chart is laid out on.
struct ChartFrame {
    double ScaleWidth = 0, ScaleHeight = 0;  // the picture's scale size
    bool OscPaneShown = false;               // the oscillator pane is shown under it
    ChartHalf Half = ChartHalf::Whole;
};

// Lays the chart out: ChartLeft 42, AvgStartX at ChartLeft, ChartRight at
// 99 % of the width, PriceTop at 10 % of the height (13 % with the
// oscillator pane shown) and PriceBottom at 95 %; the halves of a split
// screen take 2 to 46 % and 51 to 95 %, and the lower half puts the
// oscillator panel top (`panelTop`) at 2 so that tools span both halves.
// VolumeBottom starts equal to PriceBottom.
void SetChartGeometry(ChartState& c, const ChartFrame& frame, std::int16_t& panelTop);

// ChartRight for a picture of the given scale width (99 %, whole units).
void SetChartRight(ChartState& c, double scaleWidth);

// True when a chart draws volume bars: not point and figure, volume wanted
// and shown (the loaded bars carry volume), and an ordinary chart (neither
// chart of a superimposed pair).
bool VolumeBarsShown(ChartKind kind, bool volumeWanted, bool volumeShown, PairMode pair);

// Splits the volume area off the bottom of the price area once the bars are
// loaded: with volume bars, VolumeBottom is the old PriceBottom and
// PriceBottom and VolumeTop move up to 90 % of it; otherwise VolumeBottom =
// PriceBottom.
void SetVolumeArea(ChartState& c, bool volumeBars);

}  // namespace vorn
