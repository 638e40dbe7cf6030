#include "oscillators/OscStochFX.h"

#include <string>

#include "chart/ChartTypes.h"
#include "common/Context.h"
#include "common/Utilities.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"

namespace vorn {

void StochasticBar(std::span<const Bar> bars, int i, int p, int q, bool highsAndLows,
                   std::vector<StochValue>& values) {
    StochValue& v = values[static_cast<std::size_t>(i)];
    v = {};
    // A price of 0 is not offered: it can never be above the highest, which
    // starts at 0, and reads as 100000 for the lowest. So an extreme still
    // at its starting value was offered nothing.
    float hi = 0, lo = 100000;
    for (int j = i - p; j <= i; ++j) {
        const Bar& b = bars[static_cast<std::size_t>(j)];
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
    v.K = CLng(range == 0 ? 100 * num : 100 * num / range);
    if (q < 1) return;

    // The last q computed bars, this one included, summed from the oldest.
    int first = i, found = 0;
    for (int j = i; j >= 0 && found < q; --j)
        if (values[static_cast<std::size_t>(j)].Computed) {
            first = j;
            ++found;
        }
    float s1 = 0, s2 = 0;
    for (int j = first; j <= i; ++j) {
        const StochValue& w = values[static_cast<std::size_t>(j)];
        if (!w.Computed) continue;
        s1 = static_cast<float>(static_cast<double>(s1) + w.Num);
        s2 = static_cast<float>(static_cast<double>(s2) + w.Range);
    }
    v.D = CLng(s2 == 0 ? 100.0 * s1 : 100.0 * s1 / s2);

    std::int64_t sumD = 0;
    for (int j = first; j <= i; ++j)
        if (values[static_cast<std::size_t>(j)].Computed)
            sumD += values[static_cast<std::size_t>(j)].D;
    v.SlowD = CLng(static_cast<double>(sumD) / q);
}

void Stochastic(std::span<const Bar> bars, int p, int q, bool highsAndLows,
                std::vector<StochValue>& out) {
    out.assign(bars.size(), StochValue{});
    if (p < 0) return;
    for (int i = p + 1; i < static_cast<int>(bars.size()); ++i)
        StochasticBar(bars, i, p, q, highsAndLows, out);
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
    const bool daily = DailyParameters(ctx.chartwin.PeriodCode);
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
    OscPanel panel(PanelInputOf(ctx), ctx.osc, target, second ? PanelSetup::Overlay : PanelSetup::Own);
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
        ctx.shell.CallerCode = 0;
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
        if (target.Price)
            Arrow(*target.Price, markX, buy, panel.ColourOf(buy ? kBuyArrow : kSellArrow));
    };

    const bool highsAndLows = ctx.data.NameRec.RecType > 3;
    const bool averageShown = q > 0 && !(rf && !FlagIsTrue(cs.RFAve));
    std::vector<StochValue> values(bars.size());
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
            StochasticBar(bars, i, p, q, highsAndLows, values);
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
    ctx.shell.CallerCode = 0;
}

}  // namespace vorn
