#pragma once
// The price scale of a chart and the mappings between prices, volumes and
// chart y positions (y grows downwards).

#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

struct Context;
struct ChartState;

// A flag setting held as text: on only for "True" (any case, blanks around).
bool FlagIsTrue(std::string_view text);

// Picks the bottom (ScaleBase) and top (left in PricePerUnit) prices of the
// price scale and the label step ScaleStep with its count ScaleSteps:
// automatically from PriceHigh and PriceLow (which it rewrites), or, when
// ScMethod is "False", from the name record's Base and Top. Manual scaling
// with a base or top of 0 leaves ScaleBase = PricePerUnit = 0 and the step
// values untouched.
void SetChartScale(Context& ctx);

// The label step for a scale from bottom to top (ScaleStep and, unless the
// step is 0, ScaleSteps).
void SetScaleStep(ChartState& c, float bottom, float top);

// True when the current chart type draws on a logarithmic price scale:
// "B" and "C" by BCCalTp, "L" by LCalTp.
bool IsLogPriceScale(const Context& ctx);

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
// Point and figure: PFBoxHeight units per box of ctx.chartwin.PFBoxValue.
std::int16_t PFPriceToY(const Context& ctx, float price);
float PFYToPrice(const Context& ctx, double y);

// The chart window's mappings for bar, candlestick and line charts. Any other
// chart type leaves the result as passed; any failure gives y = 0 / price = 0.
void PriceToY(const Context& ctx, float price, std::int16_t& y);
// The price is rounded to 2 decimal places (3 below 0.3).
void YToPrice(const Context& ctx, std::int16_t y, float& price);

// The volume-scale label at y of the volume area: whole hundreds from 1000,
// whole tens from 100, as the general numeric text form (a leading blank for
// a value that is not negative). Any failure gives " ".
std::string YToVolume(const Context& ctx, std::int16_t y);

}  // namespace vorn
