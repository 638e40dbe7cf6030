#pragma once
// The layout of a chart picture: the chart's edges and the price and volume
// areas, in the picture's own scale units (y grows downwards).

namespace vorn {

struct Context;

// Lays the chart out on a picture of the given scale size: ChartLeft 42,
// AvgStartX at ChartLeft, ChartRight at 99 % of the width, PriceTop at 10 %
// of the height (13 % with the oscillator pane shown) and PriceBottom at
// 95 %; the halves of a split screen (ctx.chartwin.SplitScreen, SplitHalf)
// take 2 to 46 % and 51 to 95 %, and the lower half puts the oscillator
// panel top (PanelTop) at 2 so that tools span both halves. VolumeBottom
// starts equal to PriceBottom.
void SetChartGeometry(Context& ctx, double scaleWidth, double scaleHeight, bool oscPaneShown);

// ChartRight for a picture of the given scale width (99 %, whole units).
void SetChartRight(Context& ctx, double scaleWidth);

// Splits the volume area off the bottom of the price area once the bars are
// loaded: when the chart is not point and figure, volume is wanted and shown
// and the chart is not the second of a pair (CallerCode 0), VolumeBottom is
// the old PriceBottom and PriceBottom and VolumeTop move up to 90 % of it;
// otherwise VolumeBottom = PriceBottom.
void SetVolumeArea(Context& ctx);

// True when SetVolumeArea gives the chart volume bars.
bool VolumeBarsShown(const Context& ctx);

}  // namespace vorn
