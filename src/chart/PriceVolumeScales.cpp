/*
 * Turns chart ranges into the state fields that map prices and volumes to y. SetPriceScale checks
 * the range and hands it to the logarithmic or arithmetic setup. SetVolumeScale fills
 * VolumePerUnit, or VolumeLogBase and VolumeLogFactor, and VolumeToY reads those fields back, so
 * it needs SetVolumeScale to have run with the same logVolume.
 */
#include "chart/PriceVolumeScales.h"

#include <cmath>
#include <limits>

#include "chart/ChartScale.h"
#include "chart/ChartState.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace vorn {

namespace {

// A y beyond the 16-bit picture range is held at its edge.
std::int16_t ClampY(double y) {
    if (std::isnan(y)) return 0;
    if (y > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    if (y < std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    // Values inside the range are truncated toward zero.
    return static_cast<std::int16_t>(y);
}

}  // namespace

ScaleRefusal SetPriceScale(ChartState& c, const PriceRange& range, bool logScale) {
    // Both ends 0 is refused on either scale; a logarithmic scale is refused for a negative base
    // only when neither end is 0.
    if (range.base != 0 && range.top != 0 && logScale) {
        if (range.base < 0) return ScaleRefusal::NegativeValues;
    } else if (range.base == 0 && range.top == 0) {
        return ScaleRefusal::NoManualScale;
    }
    if (logScale)
        SetLogPriceScale(c, range);
    else
        SetArithPriceScale(c, range);
    return ScaleRefusal::None;
}

void SetVolumeScale(ChartState& c, bool logVolume, std::int16_t volumeHeight, bool limitHeight) {
    if (!logVolume) {
        // VolScaleAvg is replaced by the product and holds the scaled mean afterwards; anything
        // under 11, 0 and negatives included, becomes 10.
        std::int64_t avg = static_cast<std::int64_t>(c.VolScaleAvg) * volumeHeight;
        if (avg < 11) avg = 10;
        if (avg > std::numeric_limits<std::int32_t>::max()) throw VbError(err::Overflow);
        c.VolScaleAvg = static_cast<std::int32_t>(avg);
        // A picture too small for a volume scale still gets one unit.
        std::int32_t h = CLng(c.VolumeBottom - 1.03 * c.VolumeTop);
        if (h == 0) h = 1;
        double perUnit = static_cast<double>(c.VolScaleAvg - c.VolScaleMin) / h;
        // Full height: the greatest volume's bar is shown whole, so the scale
        // widens until it ends at the top of the volume frame.
        const double full = static_cast<double>(c.VolScaleMax) - c.VolScaleMin;
        const std::int32_t frame = c.VolumeBottom - c.VolumeTop;
        // With VolumeBottom 400 and VolumeTop 300, h is 91, and a scaled mean of 910 over a
        // minimum of 0 gives 10 per unit; a maximum of 2000 over the frame of 100 needs 20, which
        // wins.
        if (!limitHeight && frame > 0 && full / frame > perUnit) perUnit = full / frame;
        c.VolumePerUnit = static_cast<float>(perUnit);
        return;
    }
    if (c.VolScaleMin <= 0) throw VbError(err::InvalidProcedureCall);
    c.VolumeLogBase = static_cast<float>(std::log(static_cast<double>(c.VolScaleMin)));
    const double span = std::log(static_cast<double>(c.VolScaleMax)) - c.VolumeLogBase;
    if (span == 0) throw VbError(err::DivisionByZero);
    // Negative when VolumeTop lies above VolumeBottom, so larger volumes give smaller y.
    c.VolumeLogFactor = static_cast<float>((c.VolumeTop - c.VolumeBottom) / span);
}

std::int16_t VolumeToY(const ChartState& c, bool logVolume, std::int32_t volume) {
    if (volume <= 0) return 0;
    double y;
    if (logVolume) {
        y = std::floor((std::log(static_cast<double>(volume)) - c.VolumeLogBase) *
                           c.VolumeLogFactor +
                       c.VolumeBottom);
    } else {
        if (c.VolumePerUnit == 0) return 0;
        y = RoundHalfEven(c.VolumeBottom -
                          static_cast<double>(volume - static_cast<double>(c.VolScaleMin)) /
                              c.VolumePerUnit);
    }
    const std::int16_t out = ClampY(y);
    // With bottom 400, minimum 0 and 20 per unit, 2000 lands on 300; 3000 would give 250 and is
    // held at VolumeTop 300.
    return out < c.VolumeTop ? c.VolumeTop : out;
}

}  // namespace vorn
