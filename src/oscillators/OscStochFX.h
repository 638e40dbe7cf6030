#pragma once
// The Stochastic ("STO", fast or slow), the FX oscillator ("FX") and the FX
// half of the combined Rate of Change and FX panel ("R/F"): where each bar's
// close lies in the range of the last P + 1 bars (%K), the same over the sums
// of the last Q computed bars (%D), and the mean of the last Q %D (slow %D).

#include <cstdint>
#include <span>
#include <vector>

#include "oscillators/OscPanel.h"
#include "oscillators/OscSeries.h"

namespace vorn {

// The values of one bar.
struct StochValue {
    bool Computed = false;  // false: no window before the bar, or one without prices
    std::int32_t K = 0, D = 0, SlowD = 0;
    float Num = 0;    // close - lowest
    float Range = 0;  // highest - lowest
};

// The values of bar i (i > p) from the bars and the values of the bars
// before it. The window is bars i - p to i; each bar offers its high and low
// (`highsAndLows`, when they are not 0) or else its close (when not 0) to the
// highest (from 0) and the lowest (from 100000). A window that offers no
// price gets no values. %K = 100 x (close - lowest) / (highest - lowest), or
// 100 x (close - lowest) when the range is 0; with q > 0, %D the same of
// the sums of the last q computed bars' Num and Range (in single precision,
// oldest first), and slow %D the sum of the last q %D divided by q; all
// rounded, halves to even. A value beyond 32 bits throws VbError 6.
void StochasticBar(std::span<const Bar> bars, int i, int p, int q, bool highsAndLows,
                   std::vector<StochValue>& values);

// StochasticBar for every bar from p + 1 on (none for a negative p); `out`
// gets one entry per bar (its storage is reused).
void Stochastic(std::span<const Bar> bars, int p, int q, bool highsAndLows,
                std::vector<StochValue>& out);

// The panel of OscCode "STO", "FX" or "R/F" (nothing for any other code).
// The Stochastic takes StochK and StochD (daily) or StochKW and StochDW, and
// is slow while the chart window's SlowStoch is set; "FX" and "R/F" take FXF
// and FXX or FXFW and FXXW, and clear SlowStoch. Drawn as the second half of
// "R/F" (FXHalf::OverRateOfChange) the FX line goes over the Rate of Change
// panel, upside down (100 - value) while FXRev is "False". Under the "RM" and "GD"
// switches the Stochastic marks the bars where %D leaves its top or bottom
// zone with an arrow on the price picture, and beeps when that is the last
// bar. Failures inside the bar loop are reported under "FX" and end the
// drawing; CallerCode is 0 at the end.
enum class FXHalf {
    OwnPanel,          // a panel of its own
    OverRateOfChange,  // over the Rate of Change panel just drawn ("R/F")
};
void OscStochFX(Context& ctx, const OscPanelTarget& target, FXHalf half);
// On a panel of its own (the dispatch table's entry for "STO" and "FX").
void OscStochFX(Context& ctx, const OscPanelTarget& target);

}  // namespace vorn
