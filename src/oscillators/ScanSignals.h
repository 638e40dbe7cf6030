#pragma once
// The chart scan's oscillator signals: each oscillator's last two values are
// placed on the rows of a notional panel (row numbers grow downwards, so a
// smaller row is a higher value) and compared with the panel's overbought
// and oversold rows. The values come from the panels' compute functions where
// the scan works them out the same way (RSI, Williams %R on closes) and from
// scan variants of their own where it does not (%K without %D, unrounded
// Rate of Change and Momentum). Rows are 32-bit.

#include <cstdint>
#include <span>

#include "oscillators/OscSeries.h"

namespace vorn {

enum class ScanSignal { None, OB, CutOBUp, OS, CutOSDn, CutOBDn, CutOSUp };

// "OB", "Cut OB UP", "OS", "Cut OS DN", "Cut OB DN", "Cut OS UP"; "" for None.
const char* ScanSignalText(ScanSignal s);

// The kinds of signal the user asked for.
struct SignalKinds {
    bool OB = false;     // overbought, and entering it
    bool CutOB = false;  // crossing the overbought row either way
    bool OS = false;     // oversold, and entering it
    bool CutOS = false;  // crossing the oversold row either way
    bool Any() const { return OB || CutOB || OS || CutOS; }
    bool operator==(const SignalKinds&) const = default;
};

// The signal of the last row L after the row before it R against the
// overbought row OBr and the oversold row OSr, reported only when its kind
// was asked for: "Cut OB UP" (L <= OBr < R) with OB or CutOB; "OB" (both at
// or above OBr) with OB; "Cut OS DN" (R < OSr <= L) with OS or CutOS; "OS"
// with OS; then, leaving a zone, "Cut OB DN" with CutOB and "Cut OS UP" with
// CutOS. A pair whose signal was not asked for gives None.
[[nodiscard]] ScanSignal ClassifySignal(std::int32_t L, std::int32_t R, std::int32_t OBr,
                                        std::int32_t OSr, SignalKinds kinds);

// Each works on bars 0 to BarCount (bar 0 is never read) and gives None when
// no kind is asked for, for a period below 1, and when the bars are too few
// for both compared values to come from them.

// %K over the k + 1 bars ending at each of the last two bars: highest high
// and lowest low, rounded to whole percent; rows 121 - %K / (100 / 99), so
// %K 75 is row 47 (overbought) and 25 row 96 (oversold). Needs BarCount >=
// k + 2. A window whose highs and lows are all 0 (a close-only series) gives
// no signal.
[[nodiscard]] ScanSignal StochasticSignal(std::span<const Bar> bars, int k, SignalKinds kinds);

// Williams %R on closes over n bars (WilliamsR), rows %R x 1.18 + 13 smoothed
// over three rows; L the smoothed row after the last bar, R before it.
// Levels 25 and 119. Needs three rows before the last bar.
[[nodiscard]] ScanSignal WilliamsSignal(std::span<const Bar> bars, int n, SignalKinds kinds);

// Rate of Change (d / newer close x 100) or Momentum (d x 100) of the close
// over p bars, unrounded, on a scale of -M to M (M the largest magnitude,
// rows 13 to 131). Levels at round(+-0.8 M), or at +-0.8 M itself where that
// rounding would not lie strictly inside the scale's half (0 < level <= M),
// so that a security with a small range still has two zones. Needs BarCount
// > p; no signal when M is 0 or 0.8 M is above 32766.
enum class ChangeKind { RateOfChange, Momentum };
[[nodiscard]] ScanSignal ChangeSignal(std::span<const Bar> bars, int p, ChangeKind kind,
                                      SignalKinds kinds);

// RSI over p bars (RelativeStrength), rows 131 - RSI x 1.19; levels 48 and
// 95 (the 70 and 30 lines). Needs BarCount >= p + 2.
[[nodiscard]] ScanSignal RsiSignal(std::span<const Bar> bars, int p, SignalKinds kinds);

}  // namespace vorn
