#pragma once
// The price and volume scales of bar, candlestick and line charts, set up
// from the range SetChartScale chose, and the volume-to-y mapping.

#include <cstdint>

namespace vorn {

struct ChartState;

// Why a chart cannot be drawn on its scale.
enum class ScaleRefusal {
    None,
    NegativeValues,  // a logarithmic scale over a bottom below 0
    NoManualScale,   // manual scaling without a base and top in the name file
};

// Turns the bottom (ScaleBase) and top (PricePerUnit) that SetChartScale
// left into the mapping of the price area between PriceTop and PriceBottom:
// logarithmic (LogScaleBase, LogScaleFactor; PricePerUnit keeps the top) or
// arithmetic (PricePerUnit the price per y unit). `scaleTop` gets the top.
// A refusal changes nothing.
ScaleRefusal SetPriceScale(ChartState& c, bool logScale, float& scaleTop);

// The volume scale between VolumeTop and VolumeBottom from VolScaleMin,
// VolScaleMax and VolScaleAvg: linear with the mean volume times the volume
// height setting (at least 10) reaching 1.03 x VolumeTop's distance from
// the bottom, or logarithmic from the least to the greatest volume.
void SetVolumeScale(ChartState& c, bool logVolume, std::int16_t volumeHeight);

// The y of the top of a volume bar; 0 (no bar) for a volume of 0 or below.
// With `limitHeight` a bar reaching above the volume area ends at VolumeTop.
std::int16_t VolumeToY(const ChartState& c, bool logVolume, bool limitHeight, std::int32_t volume);

}  // namespace vorn
