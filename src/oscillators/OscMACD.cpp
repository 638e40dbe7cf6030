#include "oscillators/OscMACD.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "chart/ChartScale.h"
#include "chart/ChartTypes.h"
#include "common/Context.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
#include "platform/Text.h"

namespace vorn {

namespace {

// The exponential average of period n of src(j), seeded at bar n + offset,
// into r (bars before the seed left as they are).
template <class Source>
void ExpAverage(int n, int offset, int last, Source src, std::vector<float>& r) {
    const int seed = n + offset;
    if (seed > last) return;
    float sum = 0;
    for (int j = seed - n + 1; j <= seed; ++j)
        sum = static_cast<float>(static_cast<double>(sum) + src(j));
    r[static_cast<std::size_t>(seed)] = static_cast<float>(static_cast<double>(sum) / n);
    const float k = static_cast<float>(2.0 / (n + 1));
    for (int i = seed + 1; i <= last; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const float now = static_cast<float>(static_cast<double>(k) * src(i));
        const float before = static_cast<float>((1.0 - k) * r[u - 1]);
        r[u] = static_cast<float>(static_cast<double>(now) + before);
    }
}

}  // namespace

void Macd(std::span<const Bar> bars, int p1, int p2, int p3, MacdLines& out) {
    const std::size_t n = bars.size();
    for (auto* v : {&out.A1, &out.A2, &out.M, &out.S}) v->assign(n, 0.0f);
    if (p1 < 1 || p2 < 1 || p3 < 1) return;
    const int last = static_cast<int>(n) - 1;
    auto close = [&](int j) { return bars[static_cast<std::size_t>(j)].Close; };
    ExpAverage(p1, -1, last, close, out.A1);
    ExpAverage(p2, p1 - 1, last, close, out.A2);
    for (int i = p1 + p2 - 1; i <= last; ++i) {
        const auto u = static_cast<std::size_t>(i);
        out.M[u] = static_cast<float>(static_cast<double>(out.A1[u]) - out.A2[u]);
    }
    ExpAverage(
        p3, p1 + p2 - 1, last, [&](int j) { return out.M[static_cast<std::size_t>(j)]; }, out.S);
}

void OscMACD(Context& ctx, const OscPanelTarget& target) {
    BusyGuard busy(ctx.busy());
    const auto& cs = ctx.chartsettings;
    const BarSeries& series = target.Chart.Series;
    ctx.chart.AvgCount = series.BarCount;
    const Period period = ctx.chartwin.ChartPeriod;
    int p1 = 0, p2 = 0, p3 = 0;
    if (period == Period::Daily) {
        p1 = cs.Md1, p2 = cs.Md2, p3 = cs.Md3;
    } else if (period == Period::Weekly || period == Period::Monthly) {
        p1 = cs.Md1W, p2 = cs.Md2W, p3 = cs.Md3W;
    }
    if (p1 == 0 || p2 == 0 || p3 == 0 || series.BarCount < 1) return;

    const std::span<const Bar> bars = BarsInUse(series);
    const int last = static_cast<int>(bars.size()) - 1;
    MacdLines lines;
    Macd(bars, p1, p2, p3, lines);
    const int lineStart = p1 + p2 - 1, signalStart = p1 + p2 + p3 - 1;
    auto histogram = [&](int i) {
        const auto u = static_cast<std::size_t>(i);
        return static_cast<double>(lines.M[u]) - lines.S[u];
    };

    // The histogram's range, made symmetric about zero.
    float top = 0, bottom = 10000;
    for (int i = std::max(signalStart, 0); i <= last; ++i) {
        const float d = static_cast<float>(histogram(i));
        top = std::max(top, d);
        bottom = std::min(bottom, d);
    }

    OscPanel panel(PanelInputOf(ctx), ctx.osc, target);
    const std::string title = "MACD ( " + TitleNumber(p1) + " / " + TitleNumber(p2) + " / " +
                              TitleNumber(p3) + "  Period )  ";
    if (!panel.FrameAndTitle(title, std::min({p1, p2, p3}))) return;
    if (-top > bottom)
        top = -bottom;
    else
        bottom = -top;
    const float unit = static_cast<float>((static_cast<double>(top) - bottom) / panel.BandHeight());
    if (unit == 0) {
        panel.Close();
        return;
    }

    // Positions first, so that a failure leaves no half-drawn panel. The
    // histogram's zero stands at mid, measured from the panel's top edge.
    panel.CheckBarsFit(last);
    const std::int16_t mid = CInt((panel.Bottom() - panel.Top()) / 2.0);
    const double bandBottom = panel.BandBottom();
    std::vector<float> barEnds(bars.size());
    for (int i = signalStart + 1; i <= last; ++i)
        barEnds[static_cast<std::size_t>(i)] =
            static_cast<float>(bandBottom - (mid + histogram(i) / unit - 10));

    // The two lines on the price chart: under the chart window, on a chart
    // with a price scale. A value the logarithmic scale cannot place keeps
    // the line's previous point.
    const ChartKind kind = ctx.chartwin.ChartType;
    const bool onPrice =
        target.Price && ctx.osc.OscHost != OscHost::MultiOsc && HasPriceScale(kind);
    const bool logScale = IsLogPriceScale(kind, cs.LogBarScale(), cs.LogLineScale());
    auto priceY = [&](float v) -> std::optional<std::int16_t> {
        if (logScale) {
            if (v <= 0) return std::nullopt;
            return LogPriceToY(target.Chart.Price, v);
        }
        return ArithPriceToY(target.Chart.Price, v);
    };
    std::vector<std::optional<std::int16_t>> firstY(bars.size()), secondY(bars.size());
    if (onPrice) {
        for (int i = std::max(lineStart, 0); i <= last; ++i) {
            const auto u = static_cast<std::size_t>(i);
            if (lines.M[u] != 0)
                firstY[u] =
                    priceY(static_cast<float>(static_cast<double>(lines.A2[u]) + lines.M[u]));
            if (lines.S[u] != 0)
                secondY[u] =
                    priceY(static_cast<float>(static_cast<double>(lines.A2[u]) + lines.S[u]));
        }
    }

    // The scale: the zero label, and dotted lines with their labels at the
    // top, half the top, the bottom and half the bottom; the top line starts
    // after the title.
    IPicture& pic = panel.Picture();
    pic.SetDrawStyle(DrawStyle::Dot);
    panel.LeftLabel(mid, "0.0");
    const std::int16_t titleEnd = CInt(panel.Left() + CInt(pic.TextWidth(title)) + 2);
    const float levels[] = {top, static_cast<float>(top * 0.5), bottom,
                            static_cast<float>(bottom * 0.5)};
    for (std::size_t k = 0; k < std::size(levels); ++k) {
        const double v = levels[k];
        const float y = static_cast<float>(bandBottom - (v - bottom) / unit);
        panel.Rule(k == 0 ? titleEnd : panel.Left(), y);
        panel.LeftLabel(y, FormatNumber(v, "####.00"));
    }

    pic.SetDrawStyle(DrawStyle::Solid);
    std::int16_t x1 = 0, x2 = 0;
    float y1 = 0, y2 = 0;  // the latest point of each price line
    bool have1 = false, have2 = false;
    for (int i = 0; i <= last; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const std::int16_t x = panel.BarX(i);
        if (firstY[u]) {
            const float y = *firstY[u];
            if (have1) panel.PriceLine(x1, y1, x, y, ColourRole::OscUp);
            x1 = x, y1 = y, have1 = true;
        }
        if (secondY[u]) {
            const float y = *secondY[u];
            if (have2) {
                // The signal line above the MACD line shows down.
                const ColourRole c = y < y1 ? ColourRole::OscDown : ColourRole::OscUp;
                panel.PriceLine(x2, y2, x, y, c);
                panel.PriceLine(x, y1, x, y, c);
            }
            x2 = x, y2 = y, have2 = true;
        }
        if (i > signalStart) panel.Segment('H', x, mid, x, barEnds[u], ColourRole::Macd);
    }
    panel.SetPlotX(last);
    panel.Close();
}

}  // namespace vorn
