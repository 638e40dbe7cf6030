#include "oscillators/OscStochFX.h"

#include <exception>
#include <string>

#include "chart/ChartTypes.h"
#include "common/Context.h"
#include "common/Utilities.h"
#include "oscillators/StochasticSteps.h"
#include "oscillators/WindowFolds.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"

namespace vorn {

namespace {

// A price of 0 is not offered: it can never be above the highest, which
// starts at 0, and reads as 100000 for the lowest. So an extreme still at
// its starting value was offered nothing.
constexpr float kHiStart = 0, kLoStart = 100000;

// What bar b offers to the highest and (0 for nothing) to the lowest.
inline float OfferedHigh(const Bar& b, bool highsAndLows) {
    return highsAndLows && b.High != 0 ? b.High : b.Close;
}
inline float OfferedLow(const Bar& b, bool highsAndLows) {
    return highsAndLows && b.Low != 0 ? b.Low : b.Close;
}

// Extremes still at their starting values would plot a made-up point.
inline bool Offered(float hi, float lo) {
    return hi > 0 && lo < kLoStart;
}

// The values of bar i from its window's position.
void FinishBar(int i, int q, bool offered, const stochastic::Position& at,
               std::vector<StochValue>& values) {
    StochValue& v = values[static_cast<std::size_t>(i)];
    v = {};
    if (!offered) return;

    v.Computed = true;
    v.Num = static_cast<float>(at.num);
    v.Range = static_cast<float>(at.range);
    v.K = CLng(at.k);
    if (q < 1) return;

    // The last q computed bars, this one included, summed from the oldest.
    int first = i, found = 0;
    for (int j = i; j >= 0 && found < q; --j)
        if (values[static_cast<std::size_t>(j)].Computed) {
            first = j;
            ++found;
        }
    float s1 = 0, s2 = 0;
    std::int64_t sumD = 0;
    for (int j = first; j < i; ++j) {
        const StochValue& w = values[static_cast<std::size_t>(j)];
        if (!w.Computed) continue;
        s1 = static_cast<float>(static_cast<double>(s1) + w.Num);
        s2 = static_cast<float>(static_cast<double>(s2) + w.Range);
        sumD += w.D;
    }
    s1 = static_cast<float>(static_cast<double>(s1) + v.Num);
    s2 = static_cast<float>(static_cast<double>(s2) + v.Range);
    v.D = CLng(s2 == 0 ? 100.0 * s1 : 100.0 * s1 / s2);
    sumD += v.D;
    v.SlowD = CLng(static_cast<double>(sumD) / q);
}

}  // namespace

void StochasticBar(std::span<const Bar> bars, int i, int p, int q, bool highsAndLows,
                   std::vector<StochValue>& values) {
    values[static_cast<std::size_t>(i)] = {};
    float hi = kHiStart, lo = kLoStart;
    for (int j = i - p; j <= i; ++j) {
        const Bar& b = bars[static_cast<std::size_t>(j)];
        const float h = OfferedHigh(b, highsAndLows);
        const float l = OfferedLow(b, highsAndLows);
        hi = h > hi ? h : hi;
        lo = l != 0 && l < lo ? l : lo;
    }
    FinishBar(i, q, Offered(hi, lo),
              stochastic::PositionOf(bars[static_cast<std::size_t>(i)].Close, hi, lo), values);
}

namespace {

// Working storage of the Stochastic, kept per thread from call to call.
struct StochasticScratch {
    // What each bar offers to the highest and the lowest, and its close.
    std::vector<float> offeredHighs, offeredLows, closes;
    // Each window's highest and lowest.
    std::vector<float> windowHighs, windowLows;
    // The computed bars' closes and extremes, and their bars, where some
    // windows offer no price.
    std::vector<float> listCloses, listHighs, listLows;
    std::vector<int> barOf;
    // The computed bars' values, and the terms and sums of %D and slow %D.
    std::vector<float> nums, ranges, numSums, rangeSums;
    std::vector<std::int32_t> ks, ds, slows;
    std::vector<double> numTerms, rangeTerms, dTerms, dSums;
};

}  // namespace

void Stochastic(std::span<const Bar> bars, int p, int q, bool highsAndLows,
                std::vector<StochValue>& out) {
    const int n = static_cast<int>(bars.size());
    if (p < 0 || p + 1 >= n) {
        out.assign(bars.size(), StochValue{});
        return;
    }
    using windows::Room;
    thread_local StochasticScratch s;
    // The extremes do not depend on the order a window is taken in, so
    // several windows are taken at once.
    float* const highs = Room(s.offeredHighs, bars.size());
    float* const lows = Room(s.offeredLows, bars.size());
    float* const allCloses = Room(s.closes, bars.size());
    for (int j = 0; j < n; ++j) {
        const Bar& b = bars[static_cast<std::size_t>(j)];
        const float l = OfferedLow(b, highsAndLows);
        highs[j] = OfferedHigh(b, highsAndLows);
        lows[j] = l != 0 ? l : kLoStart;
        allCloses[j] = b.Close;
    }
    // The window of bar i: bars i - p to i, from bar p + 1 on.
    const int count = n - p - 1;
    const std::size_t size = static_cast<std::size_t>(count);
    float* const hi = Room(s.windowHighs, size);
    float* const lo = Room(s.windowLows, size);
    windows::Fold(highs + 1, count, p + 1, kHiStart, hi, windows::Highest{});
    windows::Fold(lows + 1, count, p + 1, kLoStart, lo, windows::Lowest{});

    // The computed bars, one after another: %D and slow %D take the last q
    // of them, so that each is a window over this list. q - 1 places of 0
    // before the first let the first windows take fewer bars (a sum from 0
    // that adds 0 stays 0).
    // Mostly every window offers a price: then the list is the bars.
    const float* const windowCloses = allCloses + p + 1;
    int m = 0;
    for (int w = 0; w < count; ++w) m += Offered(hi[w], lo[w]) ? 1 : 0;
    const bool everyBar = m == count;
    const float* closes = windowCloses;
    const float* his = hi;
    const float* los = lo;
    int* const barOf = Room(s.barOf, size);
    if (!everyBar) {
        float* const listCloses = Room(s.listCloses, size);
        float* const listHis = Room(s.listHighs, size);
        float* const listLos = Room(s.listLows, size);
        m = 0;
        for (int w = 0; w < count; ++w) {
            listCloses[m] = windowCloses[w];
            listHis[m] = hi[w];
            listLos[m] = lo[w];
            barOf[m] = p + 1 + w;
            m += Offered(hi[w], lo[w]) ? 1 : 0;
        }
        closes = listCloses;
        his = listHis;
        los = listLos;
    }
    const int pad = q > 1 ? q - 1 : 0;
    const std::size_t padded = size + static_cast<std::size_t>(pad);
    float* const nums = Room(s.nums, size);
    float* const ranges = Room(s.ranges, size);
    std::int32_t* const ks = Room(s.ks, size);
    std::int32_t* const ds = Room(s.ds, size);
    std::int32_t* const slows = Room(s.slows, size);
    double* const numTerms = Room(s.numTerms, padded);
    double* const rangeTerms = Room(s.rangeTerms, padded);
    double* const dTerms = Room(s.dTerms, padded);
    float* const numSums = Room(s.numSums, size);
    float* const rangeSums = Room(s.rangeSums, size);
    double* const dSums = Room(s.dSums, size);

    // Each quantity in a loop of its own, so that the compiler takes several
    // bars per instruction (the SSE2 steps where AVX2 is off); any value CLng
    // would refuse sends the series to the form taken bar by bar, which
    // throws where it did.
    const bool sse2 = !windows::WideLanes();
    const int bad = windows::Run([=]() VORN_INLINE {
        using namespace stochastic;
        int refused = sse2 ? PositionsSse2(m, closes, his, los, nums, ranges, ks)
                           : Positions(m, closes, his, los, nums, ranges, ks);
        if (q < 1) return refused;
        for (int t = 0; t < pad; ++t) numTerms[t] = rangeTerms[t] = dTerms[t] = 0;
        for (int t = 0; t < m; ++t) {
            numTerms[pad + t] = nums[t];
            rangeTerms[pad + t] = ranges[t];
        }
        windows::Fold(numTerms, m, q, 0.0f, numSums, windows::AddRounded{});
        windows::Fold(rangeTerms, m, q, 0.0f, rangeSums, windows::AddRounded{});
        refused |= sse2 ? SharesSse2(m, numSums, rangeSums, ds, dTerms + pad)
                        : Shares(m, numSums, rangeSums, ds, dTerms + pad);
        // Sums of whole numbers far below 2^53: exact in any order.
        windows::Fold(dTerms, m, q, 0.0, dSums, windows::AddDouble{});
        refused |= sse2 ? MeansSse2(m, q, dSums, slows) : Means(m, q, dSums, slows);
        return refused;
    });
    if (bad) {
        out.assign(bars.size(), StochValue{});
        for (int w = 0; w < count; ++w)
            FinishBar(p + 1 + w, q, Offered(hi[w], lo[w]),
                      stochastic::PositionOf(windowCloses[w], hi[w], lo[w]), out);
        return;
    }
    const bool averaged = q >= 1;
    auto valuesOf = [&](int t) {
        return StochValue{true,    ks[t],    averaged ? ds[t] : 0, averaged ? slows[t] : 0,
                          nums[t], ranges[t]};
    };
    if (everyBar) {
        out.resize(bars.size());
        for (int i = 0; i <= p; ++i) out[static_cast<std::size_t>(i)] = {};
        for (int t = 0; t < m; ++t) out[static_cast<std::size_t>(p + 1 + t)] = valuesOf(t);
    } else {
        out.assign(bars.size(), StochValue{});
        for (int t = 0; t < m; ++t) out[static_cast<std::size_t>(barOf[t])] = valuesOf(t);
    }
}

namespace {

// Colour table entries of the signal arrows on the price picture.
constexpr int kBuyArrow = 10;
constexpr int kSellArrow = 12;

// A signal arrow at the top of the price picture: up (buy) or down (sell).
void Arrow(IPicture& price, double x, bool up, Colour c) {
    price.SetDrawWidth(3);
    price.SetDrawStyle(DrawStyle::Solid);
    const double tail = up ? 48 : 40, head = up ? 40 : 48, barb = up ? 43 : 45;
    price.Line(x, tail, x, head, c);
    price.Line(x, head, x - 3, barb, c);
    price.Line(x, head, x + 3, barb, c);
    price.SetDrawWidth(1);
}

}  // namespace

void OscStochFX(Context& ctx, const OscPanelTarget& target) {
    OscStochFX(ctx, target, FXHalf::OwnPanel);
}

void OscStochFX(Context& ctx, const OscPanelTarget& target, FXHalf half) {
    BusyGuard busy(ctx.busy());
    const auto& cs = ctx.chartsettings;
    const std::string& code = ctx.osc.OscCode;
    const bool daily = DailyParameters(ctx.chartwin.ChartPeriod);
    const bool stoch = code == "STO";
    const bool rf = code == "R/F";
    if (!stoch && code != "FX" && !rf) return;

    int p, q;
    bool slow = false, inverted = false;
    int solidColour = osccolour::Line1, dottedColour = osccolour::Line2;
    std::string title;
    if (stoch) {
        p = daily ? cs.StochK : cs.StochKW;
        q = daily ? cs.StochD : cs.StochDW;
        slow = ctx.chartwin.SlowStoch;
        title = std::string(slow ? "SLOW " : "") + "Stochastic Oscillator (K=" + std::to_string(p) +
                " Period  D=" + std::to_string(q) + " Period)";
    } else {
        p = daily ? cs.FXF : cs.FXFW;
        q = daily ? cs.FXX : cs.FXXW;
        ctx.chartwin.SlowStoch = false;
        // Only the combined panel turns FX over, and only while FXRev is
        // "False": the settings box's "FX reversed in R/F Oscillator" ticked.
        inverted = rf && !FlagIsNotFalse(cs.FXRev);
        if (rf) {
            solidColour = osccolour::Line3;
            dottedColour = osccolour::Line4;
        }
        title = "FX Oscillator (F=" + std::to_string(p) + " Period  X=" + std::to_string(q) +
                " Period)";
    }
    if (p == 0) return;

    const bool second = half == FXHalf::OverRateOfChange;
    OscPanel panel(PanelInputOf(ctx), ctx.osc, target,
                   second ? PanelSetup::Overlay : PanelSetup::Own);
    IPicture& pic = panel.Picture();
    if (second) {
        panel.Title(title, 290, 250);
    } else {
        panel.Frame();
        panel.Title(title);
    }
    const int base = panel.Bottom() - 20;
    const std::int16_t h = CInt(base - (panel.Top() + 20));
    if (p < 0 || h <= 0) {
        panel.Close();
        ctx.shell.CallerCode = Caller::None;
        return;
    }

    // Value 0 at base, 100 at the top.
    const float s = static_cast<float>(100.0 / h);
    auto lineY = [&](double v) { return CInt(base - v / s); };
    auto pointY = [&](std::int64_t v) {
        if (inverted) v = 100 - v;
        return CLng(base - static_cast<double>(v) / s);
    };

    if (!second) {
        panel.ReferenceLine(lineY(25), inverted ? " 75%" : " 25%", DrawStyle::Solid);
        panel.ReferenceLine(lineY(75), inverted ? " 25%" : " 75%", DrawStyle::Solid);
    }

    const std::span<const Bar> bars = BarsInUse(target.Chart.Series);
    const int last = static_cast<int>(bars.size()) - 1;
    const bool signals = ctx.shell.SwitchRM;
    std::vector<std::int16_t> zones;
    std::int16_t y20 = 0, y90 = 0;
    if (signals) {
        zones.assign(bars.size(), 0);
        // Guide lines on the screen only.
        for (int v : {10, 90}) {
            const std::int16_t y = lineY(v);
            pic.Line(panel.Left(), y, panel.Right(), y, panel.ColourOf(osccolour::Border));
        }
        y20 = lineY(20);
        y90 = lineY(90);
    }
    // The zone of bar i by its %D position; on leaving the top or the bottom
    // zone, an arrow over the previous computed bar (the last in the zone).
    auto zoneRule = [&](int i, std::int32_t dy, std::int16_t markX) {
        const std::int16_t zone = dy > y20 + 3 ? 3 : dy < y90 ? 1 : 2;
        zones[static_cast<std::size_t>(i)] = zone;
        const std::int16_t before = i > 0 ? zones[static_cast<std::size_t>(i) - 1] : 0;
        if (zone != 2 || (before != 1 && before != 3)) return;
        const bool buy = before == 3;
        if (i == last) ctx.messages().Beep();
        if (target.Price) {
            ctx.osc.PriceMarked = true;
            Arrow(*target.Price, markX, buy, panel.ColourOf(buy ? kBuyArrow : kSellArrow));
        }
    };

    const bool highsAndLows = HasPriceSpans(ctx.data.NameRec.Type());
    const bool averageShown = q > 0 && !(rf && !FlagIsTrue(cs.RFAve));
    // Every bar's values at once; a series on which that fails (a value
    // beyond 32 bits) is taken bar by bar below, so that the failure is met,
    // and reported, at its bar, after the bars before it are drawn.
    std::vector<StochValue> values;
    bool allAtOnce = true;
    try {
        Stochastic(bars, p, q, highsAndLows, values);
    } catch (const std::exception&) {
        allAtOnce = false;
        values.assign(bars.size(), StochValue{});
    }
    std::int16_t prevX = 0;
    std::int32_t prevK = 0, prevD = 0, prevSlow = 0;  // 0: no previous point
    int current = 0;
    PanelFailureHandler handler(ctx.messages(), "FX", target.Chart.DataFile, [&] {
        const std::string date(bars[static_cast<std::size_t>(current)].Date.view());
        return "There is a problem with the data for " + target.Chart.DataFile + "\n at date (" +
               date + ") " + LongDate(date) + "\nUse View/Modify Data procedure to correct.";
    });

    pic.SetDrawStyle(DrawStyle::Solid);
    for (current = 0; current <= last; ++current) {
        const int i = current;
        const bool carryOn = handler.Run([&] {
            panel.SetPlotX(i);
            if (i <= p) return;
            if (!allAtOnce) StochasticBar(bars, i, p, q, highsAndLows, values);
            const StochValue& v = values[static_cast<std::size_t>(i)];
            if (!v.Computed) return;
            const std::int16_t x = panel.BarX(i);
            const std::int32_t ky = pointY(v.K);
            const std::int32_t dy = q > 0 ? pointY(v.D) : 0;
            std::int32_t slowY = 0;
            if (!slow) {
                if (prevK != 0) panel.Segment('L', prevX, prevK, x, ky, solidColour);
                if (averageShown) {
                    pic.SetDrawStyle(DrawStyle::Dot);
                    if (prevD != 0) {
                        panel.Segment('D', prevX, prevD, x, dy, dottedColour);
                        if (signals && stoch) zoneRule(i, dy, prevX);
                    }
                }
            } else if (q > 0) {
                if (prevD != 0) panel.Segment('L', prevX, prevD, x, dy, osccolour::Line1);
                slowY = pointY(v.SlowD);
                if (i > p + q && prevSlow != 0) {
                    pic.SetDrawStyle(DrawStyle::Dot);
                    panel.Segment('D', prevX, prevSlow, x, slowY, osccolour::Line3);
                    // The zones follow %D, the solid line.
                    if (signals) zoneRule(i, dy, prevX);
                }
            }
            prevX = x;
            prevK = ky;
            prevD = dy;
            prevSlow = slowY;
            pic.SetDrawStyle(DrawStyle::Solid);
        });
        if (!carryOn) return;
    }
    panel.Close();
    ctx.shell.CallerCode = Caller::None;
}

}  // namespace vorn
