/*
 * Lays out a chart picture in its own scale units. SetChartGeometry picks the price area from the
 * frame's half and height and fixes the left edge, and it sets the right edge through
 * SetChartRight. SetVolumeArea then takes the volume area off the bottom of that price area. Every
 * percentage goes through PercentOf, so a coordinate that does not fit 16 bits throws an overflow
 * VbError instead of wrapping. SetVolumeArea reads PriceBottom as SetChartGeometry left it, so
 * each call of it moves PriceBottom up by a further tenth.
 */
#include "chart/ChartGeometry.h"

#include "chart/ChartState.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"

namespace vorn {

namespace {

// (size x percent, rounded) \ 100, as a 16-bit picture coordinate.
std::int16_t PercentOf(double size, int percent) {
    // The product is rounded first and the division then drops the remainder: a size of 601.5 at
    // 46 % gives 27669 / 100 = 276.
    const std::int32_t v = CLng(size * percent) / 100;
    // The result must fit a 16-bit picture coordinate, so anything outside -kMaxRecords16 - 1 to
    // kMaxRecords16 raises an overflow VbError.
    if (v > kMaxRecords16 || v < -kMaxRecords16 - 1) throw VbError(err::Overflow);
    return static_cast<std::int16_t>(v);
}

}  // namespace

ChartHalf ChartHalfOf(bool splitScreen, int splitHalf) {
    if (!splitScreen) return ChartHalf::Whole;
    if (splitHalf == 1) return ChartHalf::Upper;
    if (splitHalf == 2) return ChartHalf::Lower;
    return ChartHalf::Whole;
}

void SetChartRight(ChartState& c, double scaleWidth) {
    c.ChartRight = PercentOf(scaleWidth, 99);
}

void SetChartGeometry(ChartState& c, const ChartFrame& frame, std::int16_t& panelTop) {
    const double height = frame.ScaleHeight;
    switch (frame.Half) {
        case ChartHalf::Upper:
            c.PriceTop = 2;
            c.PriceBottom = PercentOf(height, 46);
            break;
        case ChartHalf::Lower:
            c.PriceTop = PercentOf(height, 51);
            c.PriceBottom = PercentOf(height, 95);
            panelTop = 2;
            break;
        case ChartHalf::Whole:
            // The oscillator pane needs more room above the prices: a height of 500 gives a
            // PriceTop of 65 instead of 50.
            c.PriceTop = PercentOf(height, frame.OscPaneShown ? 13 : 10);
            c.PriceBottom = PercentOf(height, 95);
            break;
    }
    c.ChartLeft = 42;
    c.AvgStartX = c.ChartLeft;
    SetChartRight(c, frame.ScaleWidth);
    // With no volume split this leaves the volume area empty, ending where the prices end.
    c.VolumeBottom = c.PriceBottom;
}

bool VolumeBarsShown(ChartKind kind, bool volumeWanted, bool volumeShown, PairMode pair) {
    return kind != ChartKind::PointFigure && volumeWanted && volumeShown &&
           pair == PairMode::Ordinary;
}

void SetVolumeArea(ChartState& c, bool volumeBars) {
    if (volumeBars) {
        c.VolumeBottom = c.PriceBottom;
        // A PriceBottom of 480 becomes 432, so the volume bars take 432 to 480.
        c.PriceBottom = CInt(c.PriceBottom * 0.9);
        c.VolumeTop = c.PriceBottom;
    } else {
        c.VolumeBottom = c.PriceBottom;
    }
}

}  // namespace vorn
