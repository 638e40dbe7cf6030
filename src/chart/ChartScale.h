#pragma once
// The price scale of a chart and the mappings between prices, volumes and
// chart y positions (y grows downwards).

#include <cstdint>
#include <string>

#include "chart/ChartTypes.h"
#include "chart/PriceMapping.h"

namespace vorn {

struct ChartState;
struct NameRecord;

// Where the price scale's bottom and top come from: the loaded extremes
// (automatic, unless ScMethod says "False"), or the Base and Top of the
// security's name record.
struct ScaleSource {
    bool automatic = true;
    float base = 0, top = 0;  // the name record's, for a manual scale
};

// Picks the bottom and top prices of the price scale (returned; the bottom
// also kept in ScaleBase) and the label step ScaleStep with its count
// ScaleSteps: automatically from the series' PriceHigh and PriceLow (which it
// rewrites), or from the source's base and top. Manual scaling with a base or
// top of 0 gives the range {0, 0}, leaves ScaleBase = 0 and the step values
// untouched.
PriceRange SetChartScale(ChartState& c, const ScaleSource& source);
// The source for a scaling choice and a security's name record.
[[nodiscard]] ScaleSource ScaleSourceOf(bool automatic, const NameRecord& name);

// The label step for a scale from bottom to top (ScaleStep and, unless the
// step is 0, ScaleSteps).
void SetScaleStep(ChartState& c, float bottom, float top);

// True when a chart of the kind draws on a logarithmic price scale: bar
// and candlestick charts by BCCalTp, line charts by LCalTp.
[[nodiscard]] bool IsLogPriceScale(ChartKind kind, bool logBarScale, bool logLineScale);

// Turns the range the scale step chose into the chart's mapping (Price)
// between PriceTop and PriceBottom. Logarithmic: refused (false, nothing
// changed) when the range's base is 0 or below. A zero-height price area or
// an empty logarithmic range throws VbError 11.
bool SetLogPriceScale(ChartState& c, const PriceRange& range);
void SetArithPriceScale(ChartState& c, const PriceRange& range);

// Point and figure: PFBoxHeight units per box of the box value, from
// ScaleBase at PriceBottom. The y results are 16-bit; a failure throws
// VbError.
[[nodiscard]] std::int16_t PFPriceToY(const ChartState& c, float boxValue, float price);
[[nodiscard]] float PFYToPrice(const ChartState& c, float boxValue, double y);

// The mappings of the chart on screen for bar, candlestick and line charts,
// on the scale the chart was drawn with. Any other chart kind leaves the
// result as passed; any failure gives y = 0 / price = 0.
void PriceToY(const PriceMapping& m, ChartKind kind, float price, std::int16_t& y);
// The price is rounded to 2 decimal places (3 below 0.3).
void YToPrice(const PriceMapping& m, ChartKind kind, std::int16_t y, float& price);

// The volume-scale label at y of the volume area: whole hundreds from 1000,
// whole tens from 100, as the general numeric text form (a leading blank for
// a value that is not negative). Any failure gives " ".
[[nodiscard]] std::string YToVolume(const ChartState& c, bool logVolumeScale, std::int16_t y);

}  // namespace vorn
