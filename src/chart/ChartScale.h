#pragma once
// The price scale of a chart and the mappings between prices, volumes and
// chart y positions (y grows downwards).

#include <cstdint>
#include <string>

#include "chart/ChartTypes.h"

namespace vorn {

struct Context;
struct ChartState;

// Where the price scale's bottom and top come from: the loaded extremes
// (automatic, unless ScMethod says "False"), or the Base and Top of the
// security's name record.
struct ScaleSource {
    bool automatic = true;
    float base = 0, top = 0;  // the name record's, for a manual scale
};

// Picks the bottom (ScaleBase) and top (left in PricePerUnit) prices of the
// price scale and the label step ScaleStep with its count ScaleSteps:
// automatically from the series' PriceHigh and PriceLow (which it rewrites),
// or from the source's base and top. Manual scaling with a base or top of 0
// leaves ScaleBase = PricePerUnit = 0 and the step values untouched.
void SetChartScale(ChartState& c, const ScaleSource& source);
// The chart window's source: ScMethod and the current name record.
ScaleSource ScaleSourceOf(const Context& ctx);

// The label step for a scale from bottom to top (ScaleStep and, unless the
// step is 0, ScaleSteps).
void SetScaleStep(ChartState& c, float bottom, float top);

// True when a chart of the kind draws on a logarithmic price scale: bar
// and candlestick charts by BCCalTp, line charts by LCalTp.
bool IsLogPriceScale(ChartKind kind, bool logBarScale, bool logLineScale);

// Turns the bottom and top left by SetChartScale into the mapping constants.
// Logarithmic: LogScaleBase and LogScaleFactor, PricePerUnit keeps the top;
// refused (false, nothing changed) when ScaleBase is 0 or below. Arithmetic:
// PricePerUnit becomes the price per y unit. A zero-height price area or an
// empty logarithmic range throws VbError 11.
bool SetLogPriceScale(ChartState& c);
void SetArithPriceScale(ChartState& c);

// The mappings of the chart geometry. The y results are 16-bit; a failure
// (a price of 0 or below on the logarithmic scale, a zero divisor, a y beyond
// 16 bits) throws VbError.
std::int16_t ArithPriceToY(const ChartState& c, float price);  // rounded, halves to even
float ArithYToPrice(const ChartState& c, double y);
std::int16_t LogPriceToY(const ChartState& c, float price);  // rounded down
double LogYToPrice(const ChartState& c, double y);
// Point and figure: PFBoxHeight units per box of the box value.
std::int16_t PFPriceToY(const ChartState& c, float boxValue, float price);
float PFYToPrice(const ChartState& c, float boxValue, double y);

// The mappings for bar, candlestick and line charts, on the logarithmic or
// the arithmetic scale. Any other chart kind leaves the result as passed;
// any failure gives y = 0 / price = 0.
void PriceToY(const ChartState& c, ChartKind kind, bool logScale, float price, std::int16_t& y);
// The price is rounded to 2 decimal places (3 below 0.3).
void YToPrice(const ChartState& c, ChartKind kind, bool logScale, std::int16_t y, float& price);

// The volume-scale label at y of the volume area: whole hundreds from 1000,
// whole tens from 100, as the general numeric text form (a leading blank for
// a value that is not negative). Any failure gives " ".
std::string YToVolume(const ChartState& c, bool logVolumeScale, std::int16_t y);

// The same for the chart on screen: ctx.chart on the scale it was drawn
// with (the chart window's chart type as the current security is drawn: a
// series of closes only is a line chart) and the scale settings.
bool IsLogPriceScale(const Context& ctx);
void PriceToY(const Context& ctx, float price, std::int16_t& y);
void YToPrice(const Context& ctx, std::int16_t y, float& price);
std::string YToVolume(const Context& ctx, std::int16_t y);

}  // namespace vorn
