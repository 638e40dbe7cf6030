// The oscillators that fold a window at every bar take several bars' windows
// at once. Each must give, bit for bit, what a plain loop over each window
// gives: the loops below, over random series of 50 to 10,000 bars.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

#include "oscillators/DirMoveEntries.h"
#include "oscillators/OscDirMove.h"
#include "oscillators/OscHolyGrail.h"
#include "oscillators/OscRSI.h"
#include "oscillators/OscStochFX.h"
#include "oscillators/OscWilliams.h"
#include "oscillators/StochasticSteps.h"
#include "oscillators/WindowFolds.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace vorn {
namespace {

// ---- The plain loops: one window at a time. ----

std::vector<OscValue> PlainRsi(const std::vector<Bar>& bars, int period) {
    // Gives each bar from period on an RSI of the closes before it. The window of bar i runs over
    // the pairs of closes j and j + 1 for j from i - period to i - 2, so its last change ends at
    // bar i - 1 and it holds period - 1 changes, yet both averages divide by period. Bars before
    // period - 1 stay without a value.
    const int n = static_cast<int>(bars.size());
    std::vector<OscValue> out(bars.size());
    // A period below 1 has no window, so every bar is left empty.
    if (period < 1) return out;
    // The bar just before the first window gets 0 rather than no value; with a period longer than
    // the series nothing is set here.
    if (period - 1 < n) out[period - 1] = 0.0f;
    for (int i = period; i < n; ++i) {
        float riseSum = 0, fallSum = 0;
        bool rose = false, fell = false;
        for (int j = i - period; j <= i - 2; ++j) {
            const float a = bars[j].Close, b = bars[j + 1].Close;
            // An earlier close of 0 marks a day without a trade, so the change out of it counts
            // neither way; the change into it (a above 0 = b) counts as a fall.
            if (a == 0) continue;
            if (a < b) {
                // Each change is added in double and the sum rounded back to float at every step,
                // so the sum depends on the order of the terms; the kernels under test must add in
                // this same order to match bit for bit.
                riseSum = static_cast<float>(riseSum + (static_cast<double>(b) - a));
                rose = true;
            } else if (a > b) {
                fallSum = static_cast<float>(fallSum + (static_cast<double>(a) - b));
                fell = true;
            }
        }
        // Example: period 4 with rises of 2 and 1 and one fall of 1 gives rise 0.75 and fall 0.25,
        // so the value is 100 - 100 / (1 + 3) = 75.
        const float rise = rose ? static_cast<float>(static_cast<double>(riseSum) / period) : 0;
        const float fall = fell ? static_cast<float>(static_cast<double>(fallSum) / period) : 0;
        // With no fall the value is 100 if anything rose and 0 for a flat or tradeless window,
        // which keeps the division below away from a zero fall.
        if (fall == 0)
            out[i] = rise != 0 ? 100.0f : 0.0f;
        else
            out[i] = static_cast<float>(100 - 100 / (1 + static_cast<double>(rise) / fall));
    }
    return out;
}

std::vector<OscValue> PlainWilliams(const std::vector<Bar>& bars, int period, bool closesOnly) {
    // Gives each bar from period on a Williams %R: how far its close lies below the highest high
    // of the last period bars, bar i included, as a share of that window's range. Bars before
    // period, windows without a nonzero price and windows without a range stay empty.
    const int n = static_cast<int>(bars.size());
    std::vector<OscValue> out(bars.size());
    for (int i = period; i < n; ++i) {
        // The starting extremes lie far outside the prices, so the flags, not these values, tell
        // whether a nonzero price was seen.
        float hi = -100000, lo = 100000;
        bool haveHi = false, haveLo = false;
        for (int j = i - period + 1; j <= i; ++j) {
            // In closes-only mode the close stands for both the high and the low.
            const float h = closesOnly ? bars[j].Close : bars[j].High;
            const float l = closesOnly ? bars[j].Close : bars[j].Low;
            if (h != 0 && h > hi) {
                hi = h;
                haveHi = true;
            }
            if (l != 0 && l < lo) {
                lo = l;
                haveLo = true;
            }
        }
        if (!haveHi || !haveLo || hi == lo) continue;
        const double range = static_cast<double>(hi) - lo;
        // Example: highest 12, lowest 8 and close 9 give (12 - 9) / 4 * 100 = 75; a close at the
        // high gives 0, one at the low 100.
        out[i] = static_cast<float>((static_cast<double>(hi) - bars[i].Close) / range * 100);
    }
    return out;
}

void PlainStochasticBar(std::span<const Bar> bars, int i, int p, int q, bool highsAndLows,
                        std::vector<StochValue>& values) {
    // Computes the stochastic of bar i into values[i] and reads the bars before it from values, so
    // those must be filled first, in rising order. The window runs from i - p to i, p + 1 bars. %K
    // comes from this window, %D from the Num and Range of the last q computed bars, and slow %D
    // from the mean of their %D.
    StochValue& v = values[static_cast<std::size_t>(i)];
    // Clearing the entry first leaves Computed false and every value 0 on each early return.
    v = {};
    // A price of 0 is not offered: it can never be above the highest, which
    // starts at 0, and reads as 100000 for the lowest. So an extreme still
    // at its starting value was offered nothing.
    float hi = 0, lo = 100000;
    for (int j = i - p; j <= i; ++j) {
        const Bar& b = bars[static_cast<std::size_t>(j)];
        // A missing high or low, or closes-only mode, falls back to the close.
        const float h = highsAndLows && b.High != 0 ? b.High : b.Close;
        const float l = highsAndLows && b.Low != 0 ? b.Low : b.Close;
        hi = h > hi ? h : hi;
        lo = l != 0 && l < lo ? l : lo;
    }
    // Extremes still at their starting values would plot a made-up point.
    if (!(hi > 0) || !(lo < 100000)) return;

    const double num = static_cast<double>(bars[static_cast<std::size_t>(i)].Close) - lo;
    const double range = static_cast<double>(hi) - lo;
    v.Computed = true;
    v.Num = static_cast<float>(num);
    v.Range = static_cast<float>(range);
    // A window with no range gives 100 * num instead of a share: range 0 with num 0.5 gives 50.
    // CLng can refuse a value too large for it, and the overflow test below expects a VbError with
    // err::Overflow in that case.
    v.K = CLng(range == 0 ? 100 * num : 100 * num / range);
    // With q below 1 there is no %D or slow %D; both stay 0.
    if (q < 1) return;

    // The last q computed bars, this one included, summed from the oldest.
    int first = i, found = 0;
    // Walks back from i, skipping bars that were not computed, until q computed bars are found or
    // bar 0 is passed; first ends as the oldest of them. Example: with q 2 and bar 19 not
    // computed, i 20 gives first 18, and the sums below skip 19.
    for (int j = i; j >= 0 && found < q; --j)
        if (values[static_cast<std::size_t>(j)].Computed) {
            first = j;
            ++found;
        }
    float s1 = 0, s2 = 0;
    for (int j = first; j <= i; ++j) {
        const StochValue& w = values[static_cast<std::size_t>(j)];
        if (!w.Computed) continue;
        // As in PlainRsi, each term is added in double and the sum rounded to float at each step.
        s1 = static_cast<float>(static_cast<double>(s1) + w.Num);
        s2 = static_cast<float>(static_cast<double>(s2) + w.Range);
    }
    // %D is the summed Num over the summed Range, or 100 times the summed Num when the ranges sum
    // to 0.
    v.D = CLng(s2 == 0 ? 100.0 * s1 : 100.0 * s1 / s2);

    std::int64_t sumD = 0;
    for (int j = first; j <= i; ++j)
        if (values[static_cast<std::size_t>(j)].Computed)
            sumD += values[static_cast<std::size_t>(j)].D;
    // The %D sum is divided by q even when fewer than q computed bars were found near the start of
    // the series.
    v.SlowD = CLng(static_cast<double>(sumD) / q);
}

std::vector<StochValue> PlainStochastic(const std::vector<Bar>& bars, int p, int q, bool hl) {
    // Bars up to p never get a value; starting at p + 1 keeps every window, which reaches back to
    // i - p, clear of bar 0.
    std::vector<StochValue> out(bars.size());
    for (int i = p + 1; i < static_cast<int>(bars.size()); ++i)
        PlainStochasticBar(bars, i, p, q, hl, out);
    return out;
}

std::vector<HolyGrailBar> PlainHolyGrail(const std::vector<Bar>& bars, int period) {
    // Builds three lines in passes over the bars, each pass reading what the pass before it wrote.
    // Detrended is the close minus the mean of the last three closes. Main then becomes the mean
    // of the last period Detrended values, and Signal is the mean of the last period Main values.
    // Bar 0 keeps all zeros.
    const int n = static_cast<int>(bars.size());
    std::vector<HolyGrailBar> out(bars.size());
    // Bars 1 and 2 have no three-close mean, so their Detrended is the bare close.
    for (int j = 1; j < n; ++j) out[j].Detrended = bars[j].Close;
    for (int j = 3; j < n; ++j) {
        const float sum = bars[j - 2].Close + bars[j - 1].Close + bars[j].Close;
        // This three-close mean is only a step: from bar period + 2 the next pass writes over
        // Main, and the values left below that are never read by Signal.
        out[j].Main = static_cast<float>(static_cast<double>(sum) / 3);
        out[j].Detrended = bars[j].Close - out[j].Main;
    }
    // Starting at period + 2 makes the oldest term j - period + 1 at least 3, so every Detrended
    // in the window is a close minus its mean, never a bare close. This sum is kept in float and
    // the Signal sum below in double; the kernels must keep the same widths.
    for (int j = period + 2; j < n; ++j) {
        float sum = 0;
        for (int k = j - period + 1; k <= j; ++k) sum += out[k].Detrended;
        out[j].Main = static_cast<float>(static_cast<double>(sum) / period);
    }
    // Starting at 2 * period + 4 makes the oldest term at least period + 5, so only Main values
    // from the pass above enter, never three-close means. Example: period 2 gives Signal from bar
    // 8, the mean of Main at bars 7 and 8.
    for (int j = 2 * period + 4; j < n; ++j) {
        double sum = 0;
        for (int k = j - period + 1; k <= j; ++k) sum += out[k].Main;
        out[j].Signal = static_cast<float>(sum / period);
    }
    return out;
}

std::vector<DirMoveBar> PlainDirMove(const std::vector<Bar>& bars, int p, int q) {
    // Gives each bar the ratios of its directional moves to its true range. From bar p it adds the
    // directional indexes over the last p ratios and their DX, and after q more bars the smoothed
    // ADX. The ADX carries from one bar to the next, so the bars are visited in order.
    const int n = static_cast<int>(bars.size());
    std::vector<DirMoveBar> out(bars.size());
    // The weight of an exponential mean over q bars: q 3 gives 0.5.
    const float a = static_cast<float>(2.0 / (q + 1));
    float adx = 0;
    for (int i = 1; i < n; ++i) {
        const Bar& b = bars[i];
        const Bar& prev = bars[i - 1];
        const float up = static_cast<float>(static_cast<double>(b.High) - prev.High);
        const float down = static_cast<float>(static_cast<double>(prev.Low) - b.Low);
        float plusDM = 0, minusDM = 0;
        // Only the larger move counts, and only when it is positive; equal moves count for neither
        // side.
        if (up > 0 && up > down)
            plusDM = up;
        else if (down > 0 && down > up)
            minusDM = down;
        // The true range is the widest of the bar's own span and its gaps from the previous close,
        // taken in double.
        const double tr = std::max({std::abs(static_cast<double>(b.High) - b.Low),
                                    std::abs(static_cast<double>(b.High) - prev.Close),
                                    std::abs(static_cast<double>(b.Low) - prev.Close)});
        DirMoveBar& d = out[i];
        // A bar with no range keeps both ratios at 0.
        if (tr != 0) {
            d.UpRatio = static_cast<float>(plusDM / tr);
            d.DownRatio = static_cast<float>(minusDM / tr);
        }
        // Bars before p have no full window of ratios. The window starts at i - p + 1, so it never
        // reaches bar 0, whose ratios stay 0.
        if (i < p) continue;
        double upSum = 0, downSum = 0;
        for (int j = i - p + 1; j <= i; ++j) {
            upSum += out[j].UpRatio;
            downSum += out[j].DownRatio;
        }
        d.PlusDI = static_cast<std::int16_t>(Int(upSum / p * 100));
        d.MinusDI = static_cast<std::int16_t>(Int(downSum / p * 100));
        // DX is the gap between the indexes as a share of their sum, kept positive; when both
        // indexes are 0 it stays 0.
        const int both = d.PlusDI + d.MinusDI;
        if (both != 0)
            d.DX = static_cast<std::int16_t>(
                std::abs(Int(static_cast<double>(d.PlusDI - d.MinusDI) / both * 100)));
        const int after = i - p;
        // Once q bars after bar p have a DX, the ADX starts as their plain mean over bars p + 1 to
        // p + q, and that start is not stored on this bar; each later bar blends its DX in with
        // weight a. Example: q 3 and DX values 20, 30 and 40 start it at 30; a next DX of 50 gives
        // 0.5 * 50 + 0.5 * 30 = 40.
        if (after == q) {
            double sum = 0;
            for (int j = p + 1; j <= i; ++j) sum += out[j].DX;
            adx = static_cast<float>(sum / q);
        } else if (after > q) {
            adx = static_cast<float>(a * static_cast<double>(d.DX) + (1.0 - a) * adx);
            // ADX stays 0 on every bar up to p + q.
            d.ADX = CInt(adx);
        }
    }
    return out;
}

// ---- Bit-for-bit comparison. ----

std::uint32_t Bits(float f) {
    // Compares bit patterns, so a NaN matches a NaN with the same bits and 0 differs from -0,
    // where == would say the opposite in both cases.
    return std::bit_cast<std::uint32_t>(f);
}

void ExpectSame(const std::vector<OscValue>& got, const std::vector<OscValue>& want) {
    // Both series must have the same length, leave the same bars empty and agree bit for bit on
    // the rest. A failed ASSERT returns only from this helper, and the calling test goes on.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        ASSERT_EQ(got[i].has_value(), want[i].has_value()) << "bar " << i;
        if (got[i]) {
            ASSERT_EQ(Bits(*got[i]), Bits(*want[i])) << "bar " << i;
        }
    }
}

// Random walks with the awkward cases a price file holds: days without a
// trade (all 0), unchanged closes, a missing high or low, a price far off.
std::vector<Bar> RandomBars(std::mt19937& rng, int n) {
    // A random walk of closes: each bar moves up to 4% either way or, in 7 draws of 100, keeps its
    // close. In 3 draws of 100 the bar is left all 0. One draw each leaves the high at 0, leaves
    // the low at 0, flattens the bar onto its close, or puts the high at 50 times the close.
    std::uniform_real_distribution<float> step(-0.04f, 0.04f);
    std::uniform_int_distribution<int> odd(0, 99);
    std::vector<Bar> bars(static_cast<std::size_t>(n));
    // The walk carries on through bars without a trade, so the close after one continues from the
    // last close.
    float close = std::uniform_real_distribution<float>(0.01f, 200.0f)(rng);
    for (Bar& b : bars) {
        const int k = odd(rng);
        if (k < 3) continue;  // no trade
        if (k >= 10) close *= 1 + step(rng);
        b.Close = close;
        b.Open = close * (1 + step(rng));
        // High and low are drawn around the close, so the high lies at or above it and the low at
        // or below it, except in the cases that zero or move them.
        b.High = k == 3 ? 0 : close * (1 + std::abs(step(rng)));
        b.Low = k == 4 ? 0 : close * (1 - std::abs(step(rng)));
        if (k == 5) b.High = b.Low = b.Close;
        if (k == 6) b.High = close * 50;
        b.Volume = 1000;
    }
    return bars;
}

// Turns the 256-bit paths on or off for a scope (they are on by default).
class WideLanes {
public:
    // Sets the switch when the scope opens and turns it back on when the scope ends, whatever it
    // was before.
    explicit WideLanes(bool on) { windows::AllowWideLanes(on); }
    ~WideLanes() { windows::AllowWideLanes(true); }
};

TEST(WindowFolds, EveryWindowAsThePlainLoopGivesIt) {
    // Both instruction sets where the processor has the wider one.
    for (bool wide : {true, false}) {
        // Each pass rebuilds the same series from the same seed, so both instruction sets meet the
        // same input.
        const WideLanes lanes(wide);
        SCOPED_TRACE(wide ? "wide lanes" : "SSE2 lanes");
        std::mt19937 rng(20261214);
        std::uniform_int_distribution<int> length(50, 10000);
        std::vector<OscValue> values;
        std::vector<StochValue> stoch;
        std::vector<HolyGrailBar> grail;
        std::vector<DirMoveBar> dm;
        // The result vectors live across rounds, so each call must resize and refill them; the
        // size checks catch anything a longer or shorter earlier series would leave behind.
        for (int round = 0; round < 40; ++round) {
            // The first four rounds fix the length at 50 to 53 bars; the rest draw a length from
            // 50 to 10,000.
            const int n = round < 4 ? 50 + round : length(rng);
            const std::vector<Bar> bars = RandomBars(rng, n);
            // Short and long windows, and one longer than the series.
            const int period =
                round % 5 == 4 ? n + 3 : std::uniform_int_distribution<int>(1, 60)(rng);
            // q is drawn from 0, and 0 turns %D and slow %D off.
            const int q = std::uniform_int_distribution<int>(0, 9)(rng);
            SCOPED_TRACE(::testing::Message()
                         << "bars " << n << ", period " << period << ", q " << q);

            RelativeStrength(bars, period, values);
            ExpectSame(values, PlainRsi(bars, period));

            for (bool closesOnly : {false, true}) {
                WilliamsR(bars, period, closesOnly, values);
                ExpectSame(values, PlainWilliams(bars, period, closesOnly));

                // The Stochastic takes highs and lows wherever Williams takes closes only, so the
                // two passes try both modes of each.
                Stochastic(bars, period, q, !closesOnly, stoch);
                const auto want = PlainStochastic(bars, period, q, !closesOnly);
                // The panel's bar by bar form gives the same.
                std::vector<StochValue> byBar(bars.size());
                // Covers the same range of bars, in the same rising order, as PlainStochastic.
                for (int i = period + 1; i < n; ++i)
                    StochasticBar(bars, i, period, q, !closesOnly, byBar);
                ASSERT_EQ(stoch.size(), want.size());
                for (std::size_t i = 0; i < want.size(); ++i) {
                    // The vectorised result and the bar by bar result are each held to the plain
                    // loop.
                    for (const StochValue* g : {&stoch[i], &byBar[i]}) {
                        const StochValue& w = want[i];
                        ASSERT_TRUE(g->Computed == w.Computed && g->K == w.K && g->D == w.D &&
                                    g->SlowD == w.SlowD && Bits(g->Num) == Bits(w.Num) &&
                                    Bits(g->Range) == Bits(w.Range))
                            << "bar " << i;
                    }
                }
            }

            HolyGrail(bars, period, grail);
            const auto wantGrail = PlainHolyGrail(bars, period);
            for (std::size_t i = 0; i < wantGrail.size(); ++i)
                ASSERT_TRUE(Bits(grail[i].Detrended) == Bits(wantGrail[i].Detrended) &&
                            Bits(grail[i].Main) == Bits(wantGrail[i].Main) &&
                            Bits(grail[i].Signal) == Bits(wantGrail[i].Signal))
                    << "bar " << i;

            // q can be 0 here, so the smoothing count is raised to at least 1.
            DirectionalMovement(bars, period, std::max(q, 1), dm);
            const auto wantDm = PlainDirMove(bars, period, std::max(q, 1));
            for (std::size_t i = 0; i < wantDm.size(); ++i) {
                const DirMoveBar &g = dm[i], &w = wantDm[i];
                ASSERT_TRUE(Bits(g.UpRatio) == Bits(w.UpRatio) &&
                            Bits(g.DownRatio) == Bits(w.DownRatio) && g.PlusDI == w.PlusDI &&
                            g.MinusDI == w.MinusDI && g.DX == w.DX && g.ADX == w.ADX)
                    << "bar " << i;
            }
        }
    }
}

// Damaged series: the vectorised Directional Movement hands a series whose
// indicators do not fit 16 bits (a jump over a tiny range, a price that is
// no number or infinite) to the bar by bar form, and keeps one whose close
// is no number (it drops out of the next true range); either way it gives
// what the plain loop gives, or fails where it fails.
TEST(WindowFolds, DirectionalMovementOfDamagedSeries) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // In case 0 a high of 0 comes before a bar whose range is 0.0001, so a move up of about 10
    // meets a tiny true range and the ratio, and with it the index, goes far past 16 bits. The
    // other cases put a NaN high, a low of minus infinity and a NaN close at bar 150.
    const std::function<void(std::vector<Bar>&)> damages[] = {
        [](std::vector<Bar>& b) {
            b[100].High = 0;
            b[100].Low = b[100].Close = b[101].Low = b[101].Close = 10;
            b[101].High = 10.0001f;
        },
        [&](std::vector<Bar>& b) { b[150].High = nan; },
        [&](std::vector<Bar>& b) { b[150].Low = -inf; },
        [&](std::vector<Bar>& b) { b[150].Close = nan; },
    };
    for (bool wide : {true, false}) {
        const WideLanes lanes(wide);
        for (std::size_t c = 0; c < std::size(damages); ++c) {
            // Each case seeds with its own index, so the same series meets both instruction sets.
            std::mt19937 rng(static_cast<std::uint32_t>(c));
            std::vector<Bar> bars = RandomBars(rng, 300);
            damages[c](bars);
            // Period 1 makes each bar's index its own ratio alone; period 14 averages the ratio
            // over a window.
            for (int p : {1, 14}) {
                SCOPED_TRACE(::testing::Message() << "case " << c << ", period " << p);
                std::vector<DirMoveBar> got;
                std::vector<DirMoveBar> want;
                bool gotFailed = false, wantFailed = false;
                // A VbError from either side is only recorded. Both must fail or both succeed, and
                // the bars are compared only when neither failed.
                try {
                    DirectionalMovement(bars, p, 3, got);
                } catch (const VbError&) {
                    gotFailed = true;
                }
                try {
                    want = PlainDirMove(bars, p, 3);
                } catch (const VbError&) {
                    wantFailed = true;
                }
                ASSERT_EQ(gotFailed, wantFailed);
                if (wantFailed) continue;
                ASSERT_EQ(got.size(), want.size());
                for (std::size_t i = 0; i < want.size(); ++i) {
                    const DirMoveBar &g = got[i], &w = want[i];
                    ASSERT_TRUE(Bits(g.UpRatio) == Bits(w.UpRatio) &&
                                Bits(g.DownRatio) == Bits(w.DownRatio) && g.PlusDI == w.PlusDI &&
                                g.MinusDI == w.MinusDI && g.DX == w.DX && g.ADX == w.ADX)
                        << "bar " << i;
                }
            }
        }
    }
}

// Windows without any price (a stretch of days without a trade longer than
// the window) get no values, and %D and slow %D reach back over them to the
// last computed bars.
TEST(WindowFolds, StochasticReachesBackOverWindowsWithoutPrices) {
    std::mt19937 rng(48);
    std::vector<Bar> bars = RandomBars(rng, 400);
    // The blanked bars form runs from 100 to 104 and from 250 to 257, longer than any window here
    // (p + 1 bars with p at most 2), so some windows see only tradeless bars. Bar 20 is blanked
    // alone, so with p 0 its one-bar window holds no price.
    for (int stretch : {20, 100, 101, 102, 103, 104, 250, 251, 252, 253, 254, 255, 256, 257})
        bars[static_cast<std::size_t>(stretch)] = Bar{};
    for (bool wide : {true, false}) {
        const WideLanes lanes(wide);
        // p 0 makes each window a single bar, and q 0 turns %D off.
        for (int p : {0, 1, 2})
            for (int q : {0, 1, 3, 5})
                for (bool highsAndLows : {true, false}) {
                    std::vector<StochValue> got;
                    Stochastic(bars, p, q, highsAndLows, got);
                    const auto want = PlainStochastic(bars, p, q, highsAndLows);
                    ASSERT_EQ(got.size(), want.size());
                    for (std::size_t i = 0; i < want.size(); ++i) {
                        const StochValue &g = got[i], &w = want[i];
                        ASSERT_TRUE(g.Computed == w.Computed && g.K == w.K && g.D == w.D &&
                                    g.SlowD == w.SlowD && Bits(g.Num) == Bits(w.Num) &&
                                    Bits(g.Range) == Bits(w.Range))
                            << "p " << p << " q " << q << " bar " << i;
                    }
                    // Some windows had no price.
                    EXPECT_FALSE(got[103].Computed);
                }
    }
}

// A value CLng refuses (a close far above its bar's high, in a window without
// a range) throws as the plain loop does, from the same bar.
TEST(WindowFolds, StochasticThrowsWhereThePlainLoopThrows) {
    // Forty flat bars at 1 give every window a range of 0, so %K falls back to 100 * num.
    std::vector<Bar> bars(40);
    for (Bar& b : bars) b.High = b.Low = b.Close = 1;
    // Bar 33 then has num 1e9 - 1, and 100 * num, about 1e11, is more than CLng takes. Every
    // earlier bar has num 0, so its %K and %D are 0.
    bars[33].Close = 1e9f;
    auto overflowBar = [](auto&& run) {
        try {
            run();
        } catch (const VbError& e) {
            return e.number() == err::Overflow;
        }
        return false;
    };
    // With p 0 each window is just its own bar, so only bar 33 sees the far close; q 2 runs the %D
    // steps as well.
    EXPECT_TRUE(overflowBar([&] { PlainStochastic(bars, 0, 2, true); }));
    for (bool wide : {true, false}) {
        const WideLanes lanes(wide);
        std::vector<StochValue> got;
        EXPECT_TRUE(overflowBar([&] { Stochastic(bars, 0, 2, true, got); }));
        // Every bar before it was finished, as bar by bar.
        ASSERT_EQ(got.size(), bars.size());
        // The bars before 33 keep their values, and bar 34 was never reached.
        EXPECT_TRUE(got[32].Computed && got[32].K == 0 && got[32].D == 0);
        EXPECT_FALSE(got[34].Computed);
    }
}

// The fold itself, on every step and both sides of a block of lanes.
TEST(WindowFolds, FoldMatchesOneWindowAtATime) {
    for (bool wide : {true, false}) {
        const WideLanes lanes(wide);
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> value(-1000, 1000);
        // Counts on either side of the narrow and wide block sizes, plus remainders left after
        // whole blocks. The widths include 0, where every window is its start value, and 1.
        for (int count : {1, windows::kLanes - 1, windows::kLanes, 3 * windows::kLanes + 5,
                          windows::kWideLanes, 2 * windows::kWideLanes + windows::kLanes + 3}) {
            for (int width : {0, 1, 2, 17}) {
                // The count windows of width terms start at 0 to count - 1, so count + width terms
                // cover all of them.
                std::vector<float> f(static_cast<std::size_t>(count + width));
                std::vector<double> d(f.size());
                for (std::size_t i = 0; i < f.size(); ++i) {
                    f[i] = value(rng);
                    // Dividing by 3 leaves most terms inexact, so any change in the order of the
                    // additions shows in the bits.
                    d[i] = static_cast<double>(value(rng)) / 3;
                }
                std::vector<float> rounded(static_cast<std::size_t>(count)), sums(rounded.size()),
                    hi(rounded.size()), lo(rounded.size());
                std::vector<double> wide(rounded.size()), doubles(rounded.size());
                windows::Fold(d.data(), count, width, 0.0f, rounded.data(), windows::AddRounded{});
                windows::Fold(f.data(), count, width, 0.0f, sums.data(), windows::AddFloat{});
                windows::Fold(f.data(), count, width, 0.0, wide.data(), windows::AddWide{});
                windows::Fold(d.data(), count, width, 0.0, doubles.data(), windows::AddDouble{});
                // The start values of -5000 and 5000 lie beyond every term, so they win only in
                // windows of width 0.
                windows::Fold(f.data(), count, width, -5000.0f, hi.data(), windows::Highest{});
                windows::Fold(f.data(), count, width, 5000.0f, lo.data(), windows::Lowest{});
                // The double sums of d and of f side by side.
                std::vector<windows::Pair> terms(f.size()), pairs(rounded.size());
                for (std::size_t i = 0; i < f.size(); ++i) terms[i] = {d[i], f[i]};
                windows::Fold(terms.data(), count, width, windows::Pair{}, pairs.data(),
                              windows::AddPairs{});
                for (int i = 0; i < count; ++i) {
                    // The reference for window i folds terms i to i + width - 1 one at a time from
                    // the start value, each kind in its own width: r rounds to float after each
                    // double add, s adds in float, w adds floats in double, and e adds doubles.
                    float r = 0, s = 0, h = -5000, l = 5000;
                    double w = 0, e = 0;
                    for (int k = i; k < i + width; ++k) {
                        e += d[k];
                        r = static_cast<float>(static_cast<double>(r) + d[k]);
                        s += f[k];
                        w += f[k];
                        h = std::max(h, f[k]);
                        l = std::min(l, f[k]);
                    }
                    ASSERT_EQ(Bits(rounded[i]), Bits(r)) << count << " " << width << " " << i;
                    ASSERT_EQ(Bits(sums[i]), Bits(s));
                    ASSERT_EQ(std::bit_cast<std::uint64_t>(wide[i]),
                              std::bit_cast<std::uint64_t>(w));
                    ASSERT_EQ(std::bit_cast<std::uint64_t>(doubles[i]),
                              std::bit_cast<std::uint64_t>(e));
                    ASSERT_EQ(std::bit_cast<std::uint64_t>(pairs[i].a),
                              std::bit_cast<std::uint64_t>(e));
                    ASSERT_EQ(std::bit_cast<std::uint64_t>(pairs[i].b),
                              std::bit_cast<std::uint64_t>(w));
                    // The extremes are compared by value, not by bits.
                    ASSERT_EQ(hi[i], h);
                    ASSERT_EQ(lo[i], l);
                }
            }
        }
    }
}

// ---- Each vector kernel against the plain loop in src/ it must equal. ----

std::uint64_t Bits(double d) {
    // The double overload serves the tests below, whose sums and pair fields are doubles.
    return std::bit_cast<std::uint64_t>(d);
}

// Terms that try the kernels' corners: ordinary values, and now and then a
// zero of either sign, an infinity, a NaN, a denormal or a value far off.
template <class T>
std::vector<T> AwkwardTerms(std::mt19937& rng, std::size_t n) {
    std::uniform_real_distribution<T> value(-1000, 1000);
    std::uniform_int_distribution<int> pick(0, 99);
    const T odd[] = {0,
                     -T{0},
                     std::numeric_limits<T>::infinity(),
                     -std::numeric_limits<T>::infinity(),
                     std::numeric_limits<T>::quiet_NaN(),
                     std::numeric_limits<T>::denorm_min(),
                     static_cast<T>(3e9)};
    std::vector<T> terms(n);
    for (T& t : terms) {
        const int k = pick(rng);
        // Each of the 7 odd values comes up about once in 100 terms; the rest are ordinary values
        // divided by 3, so most of them are inexact.
        t = k < static_cast<int>(std::size(odd)) ? odd[k] : value(rng) / 3;
    }
    return terms;
}

// Fold (its blocks in vector lanes) gives FoldPlain's windows bit for bit,
// for every kind, in both instruction sets, on both sides of every block size.
TEST(WindowFolds, LanesGiveThePlainFoldBitForBit) {
    for (bool wide : {true, false}) {
        const WideLanes lanes(wide);
        SCOPED_TRACE(wide ? "wide lanes" : "SSE2 lanes");
        std::mt19937 rng(11);
        // Counts one below, at and one above 8, 16, 32 and 64, plus larger ones, so every block
        // size meets a short tail, an exact fit and one spare term.
        for (int count : {1, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 65, 100, 517}) {
            for (int width : {0, 1, 2, 3, 15, 50}) {
                SCOPED_TRACE(::testing::Message() << "count " << count << ", width " << width);
                const std::size_t n = static_cast<std::size_t>(count + width);
                const std::vector<float> f = AwkwardTerms<float>(rng, n);
                const std::vector<double> d = AwkwardTerms<double>(rng, n);
                std::vector<windows::Pair> pairs(n);
                for (std::size_t i = 0; i < n; ++i) pairs[i] = {d[i], f[i]};
                // Runs one kind both ways over the same terms and start value and compares every
                // window by bits, field by field for pairs.
                auto same = [&](auto kind, const auto* terms, auto init) {
                    using Kind = decltype(kind);
                    std::vector<typename Kind::Acc> got(static_cast<std::size_t>(count)),
                        want(got.size());
                    windows::Fold(terms, count, width, init, got.data(), kind);
                    windows::FoldPlain<Kind>(terms, count, width, init, want.data());
                    for (int i = 0; i < count; ++i) {
                        if constexpr (std::is_same_v<typename Kind::Acc, windows::Pair>)
                            ASSERT_TRUE(Bits(got[i].a) == Bits(want[i].a) &&
                                        Bits(got[i].b) == Bits(want[i].b))
                                << "window " << i;
                        else
                            ASSERT_EQ(Bits(got[i]), Bits(want[i])) << "window " << i;
                    }
                };
                same(windows::AddRounded{}, d.data(), 0.0f);
                same(windows::AddFloat{}, f.data(), 0.0f);
                same(windows::AddWide{}, f.data(), 0.0);
                same(windows::AddDouble{}, d.data(), 0.0);
                same(windows::AddPairs{}, pairs.data(), windows::Pair{});
                // A zero start meets zeros of either sign: the oldest stays.
                for (float init : {0.0f, -0.0f, -5000.0f, 5000.0f}) {
                    same(windows::Highest{}, f.data(), init);
                    same(windows::Lowest{}, f.data(), init);
                }
            }
        }
    }
}

// The Stochastic's SSE2 steps give the plain steps' values bit for bit and
// refuse where they refuse: windows of every kind, a range of 0, a close far
// beyond its range (a %K beyond 32 bits), prices that are no number.
TEST(WindowFolds, StochasticSse2StepsAsThePlainSteps) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> price(0.01f, 200.0f);
    std::uniform_int_distribution<int> pick(0, 99);
    int refusals = 0;
    for (int round = 0; round < 300; ++round) {
        // The first eight rounds try 0 to 7 bars, the empty series included; later rounds draw 1
        // to 400 bars.
        const int m = round < 8 ? round : std::uniform_int_distribution<int>(1, 400)(rng);
        const int q = 1 + round % 9;
        const bool awkward = round % 3 == 0;  // some rounds refuse, others do not
        SCOPED_TRACE(::testing::Message() << "round " << round << ", m " << m << ", q " << q);
        const std::size_t size = static_cast<std::size_t>(m);
        std::vector<float> closes(size), highs(size), lows(size);
        for (std::size_t t = 0; t < size; ++t) {
            lows[t] = price(rng);
            // Highs lie up to 99% above their lows, and closes run from the low to the high in 99
            // steps, so every range is positive unless the draw is 0.
            highs[t] = lows[t] * (1 + static_cast<float>(pick(rng)) / 100);
            closes[t] = lows[t] + (highs[t] - lows[t]) * static_cast<float>(pick(rng)) / 99;
            // In awkward rounds about 3 bars in 100 get a close of 1e9 or a NaN instead.
            if (awkward && pick(rng) < 3) closes[t] = pick(rng) < 50 ? 1e9f : std::nanf("");
        }
        std::vector<float> nums[2], ranges[2];
        std::vector<std::int32_t> ks[2], ds[2], slows[2];
        std::vector<double> wide[2];
        int refused[2][3];
        for (int form = 0; form < 2; ++form) {
            // Every output starts at -1, so a place that one form writes and the other leaves
            // alone shows up as a difference.
            nums[form].assign(size, -1);
            ranges[form].assign(size, -1);
            ks[form].assign(size, -1);
            ds[form].assign(size, -1);
            slows[form].assign(size, -1);
            wide[form].assign(size, -1);
        }
        using namespace stochastic;
        // Each step returns whether it refused. The plain and SSE2 forms of a step get the same
        // inputs, and the later steps read only the plain form's output, so each step is judged on
        // its own.
        refused[0][0] = Positions(m, closes.data(), highs.data(), lows.data(), nums[0].data(),
                                  ranges[0].data(), ks[0].data());
        refused[1][0] = PositionsSse2(m, closes.data(), highs.data(), lows.data(), nums[1].data(),
                                      ranges[1].data(), ks[1].data());
        // The sums of the last q Num and Range, in single precision.
        std::vector<float> numSums(size), rangeSums(size);
        for (std::size_t t = 0; t < size; ++t)
            for (std::size_t j = t >= size_t(q) - 1 ? t - (q - 1) : 0; j <= t; ++j) {
                numSums[t] = static_cast<float>(static_cast<double>(numSums[t]) + nums[0][j]);
                rangeSums[t] = static_cast<float>(static_cast<double>(rangeSums[t]) + ranges[0][j]);
            }
        refused[0][1] = Shares(m, numSums.data(), rangeSums.data(), ds[0].data(), wide[0].data());
        refused[1][1] =
            SharesSse2(m, numSums.data(), rangeSums.data(), ds[1].data(), wide[1].data());
        std::vector<double> dSums(size);
        for (std::size_t t = 0; t < size; ++t)
            dSums[t] = awkward && pick(rng) < 3 ? 1e12 : static_cast<double>(pick(rng) * q);
        refused[0][2] = Means(m, q, dSums.data(), slows[0].data());
        refused[1][2] = MeansSse2(m, q, dSums.data(), slows[1].data());

        // Both forms must refuse at the same steps.
        for (int step = 0; step < 3; ++step) EXPECT_EQ(refused[0][step], refused[1][step]) << step;
        const int any = refused[0][0] | refused[0][1] | refused[0][2];
        if (!awkward) {
            EXPECT_EQ(any, 0);
        }
        refusals += any;
        for (std::size_t t = 0; t < size; ++t) {
            ASSERT_TRUE(Bits(nums[0][t]) == Bits(nums[1][t]) &&
                        Bits(ranges[0][t]) == Bits(ranges[1][t]) && ks[0][t] == ks[1][t] &&
                        ds[0][t] == ds[1][t] && Bits(wide[0][t]) == Bits(wide[1][t]) &&
                        slows[0][t] == slows[1][t])
                << "bar " << t;
        }
    }
    // Across all rounds refusals must come up often enough to try that path.
    EXPECT_GT(refusals, 20);
}

// The Directional Movement's SSE2 entries give the plain loop's bit for bit
// wherever they take a series, and leave to it the series whose indicators
// do not fit 16 bits (where the plain loop rounds or throws).
TEST(WindowFolds, DirectionalMovementSse2EntriesAsThePlainLoop) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> ratio(0.0f, 1.0f);
    std::uniform_int_distribution<int> pick(0, 999);
    int taken = 0, left = 0;
    for (int round = 0; round < 200; ++round) {
        const int n = std::uniform_int_distribution<int>(1, 600)(rng);
        const int p = std::uniform_int_distribution<int>(1, 30)(rng);
        const int q = std::uniform_int_distribution<int>(1, 20)(rng);
        if (p >= n) continue;
        SCOPED_TRACE(::testing::Message()
                     << "round " << round << ", n " << n << ", p " << p << ", q " << q);
        const bool awkward = round % 4 == 0;
        // Each buffer holds dirmove::kStep entries beyond the n bars; that padding stays 0.
        const std::size_t size = static_cast<std::size_t>(n + dirmove::kStep);
        // Bars 1 on move up or down or neither, as ratios do; the windows'
        // sums oldest first.
        std::vector<float> ups(size), downs(size);
        // Bar 0 keeps no move. Of each 1000 draws 450 go to the up side and the rest to the down
        // side, and 100 of the down-side draws stay 0, leaving that bar with neither move.
        for (int i = 1; i < n; ++i) {
            const int k = pick(rng);
            float& side = k < 450 ? ups[i] : downs[i];
            if (k < 900) side = ratio(rng);
            // In awkward rounds about one draw in 97 becomes 1000, far beyond any ratio, or a NaN.
            if (awkward && k % 97 == 0) side = k % 2 ? 1000.0f : std::nanf("");
        }
        std::vector<windows::Pair> sums(size);
        // sums[w] holds the ratios of bars w + 1 to w + p, oldest first, which is the window of
        // bar w + p: with p 3, sums[0] covers bars 1 to 3, the first bar with indexes.
        for (int w = 0; w < n - p; ++w)
            for (int j = w + 1; j <= w + p; ++j) {
                sums[w].a += ups[j];
                sums[w].b += downs[j];
            }
        std::vector<DirMoveBar> plain(static_cast<std::size_t>(n)), lanes(plain.size());
        // Both copies start from the same ratios and zeroed indicators.
        for (int i = 0; i < n; ++i) plain[i] = lanes[i] = {ups[i], downs[i], 0, 0, 0, 0};
        std::vector<double> terms(size);
        // When EntriesSse2 declines a series, that series goes to the plain loop, and only awkward
        // rounds may be declined.
        if (!dirmove::EntriesSse2(n, p, q, ups.data(), downs.data(), sums.data(), terms.data(),
                                  lanes.data())) {
            ++left;
            EXPECT_TRUE(awkward);
            continue;
        }
        ++taken;
        // The plain entries run only on the series the SSE2 form took, and the two must match on
        // every bar.
        dirmove::Entries(n, p, q, sums.data(), plain.data());
        for (int i = 0; i < n; ++i) {
            const DirMoveBar &g = lanes[i], &w = plain[i];
            ASSERT_TRUE(Bits(g.UpRatio) == Bits(w.UpRatio) &&
                        Bits(g.DownRatio) == Bits(w.DownRatio) && g.PlusDI == w.PlusDI &&
                        g.MinusDI == w.MinusDI && g.DX == w.DX && g.ADX == w.ADX)
                << "bar " << i;
        }
    }
#if defined(__SSE2__)
    // Where SSE2 is built in, more than 100 rounds must be taken and more than 10 declined, so
    // both paths are tried.
    EXPECT_GT(taken, 100);
    EXPECT_GT(left, 10);
#endif
}

}  // namespace
}  // namespace vorn
