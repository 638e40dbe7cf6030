#pragma once
// The price range a chart's scale step picks and the mapping between prices
// and y positions (y grows downwards) that the chart is drawn with.

#include <cstdint>

namespace vorn {

// The prices at the bottom and the top of a chart's price scale.
struct PriceRange {
    float base = 0;
    float top = 0;

    bool operator==(const PriceRange&) const = default;
};

enum class PriceScale : std::uint8_t { Arithmetic, Logarithmic };

// Prices to y and back on an arithmetic or a logarithmic scale: `base` lies
// at `bottomY`; arithmetic steps `perUnit` price per y unit, logarithmic
// `logFactor` y units per unit of ln(price) from `logBase` = ln(base) (both
// in single precision, as the scale is kept).
struct PriceMapping {
    PriceScale scale = PriceScale::Arithmetic;
    float base = 0;
    std::int16_t bottomY = 0;
    float perUnit = 0;    // arithmetic
    float logBase = 0;    // logarithmic
    float logFactor = 0;  // logarithmic; negative

    [[nodiscard]] bool IsLogarithmic() const { return scale == PriceScale::Logarithmic; }
    // The y of a price on the mapping's own scale (16-bit; a failure throws
    // VbError, see ArithPriceToY and LogPriceToY).
    [[nodiscard]] std::int16_t ToY(float price) const;
    // The price at y on the mapping's own scale.
    [[nodiscard]] double FromY(double y) const;

    bool operator==(const PriceMapping&) const = default;
};

// Each scale's own formulas, for a reader that knows its scale. The y
// results are 16-bit; a failure (a price of 0 or below on the logarithmic
// scale, a zero divisor, a y beyond 16 bits) throws VbError.
[[nodiscard]] std::int16_t ArithPriceToY(const PriceMapping& m, float price);  // halves to even
[[nodiscard]] float ArithYToPrice(const PriceMapping& m, double y);
[[nodiscard]] std::int16_t LogPriceToY(const PriceMapping& m, float price);  // rounded down
[[nodiscard]] double LogYToPrice(const PriceMapping& m, double y);

}  // namespace vorn
