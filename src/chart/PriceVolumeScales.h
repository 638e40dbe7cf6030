#pragma once
// The price and volume scales of bar, candlestick and line charts, set up
// from the range SetChartScale chose, and the volume-to-y mapping.

#include <cstdint>

namespace vorn {

struct ChartState;
struct PriceRange;

// Why a chart cannot be drawn on its scale.
enum class ScaleRefusal {
    None,
    NegativeValues,  // a logarithmic scale over a bottom below 0
    NoManualScale,   // manual scaling without a base and top in the name file
};

// Turns the range SetChartScale chose into the chart's price mapping between
// PriceTop and PriceBottom, logarithmic or arithmetic. A refusal changes
// nothing.
[[nodiscard]] ScaleRefusal SetPriceScale(ChartState& c, const PriceRange& range, bool logScale);

// The volume scale between VolumeTop and VolumeBottom from VolScaleMin,
// VolScaleMax and VolScaleAvg: linear with the mean volume times the volume
// height setting (at least 10) reaching 1.03 x VolumeTop's distance from
// the bottom, or logarithmic from the least to the greatest volume. Without
// `limitHeight` (full-height bars) a linear scale is widened, when it must
// be, so that the greatest volume reaches VolumeTop and no further.
void SetVolumeScale(ChartState& c, bool logVolume, std::int16_t volumeHeight, bool limitHeight);

// The y of the top of a volume bar; 0 (no bar) for a volume of 0 or below.
// A bar never reaches above the volume frame: one that would (a volume
// beyond the linear scale with limited height) ends at VolumeTop.
[[nodiscard]] std::int16_t VolumeToY(const ChartState& c, bool logVolume, std::int32_t volume);

}  // namespace vorn
