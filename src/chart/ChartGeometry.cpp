#include "chart/ChartGeometry.h"

#include <cstdint>

#include "common/Context.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"

namespace vorn {

namespace {

// (size x percent, rounded) \ 100, as a 16-bit picture coordinate.
std::int16_t PercentOf(double size, int percent) {
    const std::int32_t v = CLng(size * percent) / 100;
    if (v > kMaxRecords16 || v < -kMaxRecords16 - 1) throw VbError(err::Overflow);
    return static_cast<std::int16_t>(v);
}

}  // namespace

void SetChartRight(Context& ctx, double scaleWidth) {
    ctx.chart.ChartRight = PercentOf(scaleWidth, 99);
}

void SetChartGeometry(Context& ctx, double scaleWidth, double scaleHeight, bool oscPaneShown) {
    ChartState& c = ctx.chart;
    const ChartWinState& w = ctx.chartwin;
    if (w.SplitScreen && w.SplitHalf == 1) {
        c.PriceTop = 2;
        c.PriceBottom = PercentOf(scaleHeight, 46);
    } else if (w.SplitScreen && w.SplitHalf == 2) {
        c.PriceTop = PercentOf(scaleHeight, 51);
        c.PriceBottom = PercentOf(scaleHeight, 95);
        ctx.osc.PanelTop = 2;
    } else {
        c.PriceTop = PercentOf(scaleHeight, oscPaneShown ? 13 : 10);
        c.PriceBottom = PercentOf(scaleHeight, 95);
    }
    c.ChartLeft = 42;
    c.AvgStartX = c.ChartLeft;
    SetChartRight(ctx, scaleWidth);
    c.VolumeBottom = c.PriceBottom;
}

bool VolumeBarsShown(const Context& ctx) {
    return ctx.chartwin.ChartType != "P" && ctx.chartwin.VolumeWanted && ctx.chartwin.VolumeShown &&
           ctx.shell.CallerCode == 0;
}

void SetVolumeArea(Context& ctx) {
    ChartState& c = ctx.chart;
    if (VolumeBarsShown(ctx)) {
        c.VolumeBottom = c.PriceBottom;
        c.PriceBottom = CInt(c.PriceBottom * 0.9);
        c.VolumeTop = c.PriceBottom;
    } else {
        c.VolumeBottom = c.PriceBottom;
    }
}

}  // namespace vorn
