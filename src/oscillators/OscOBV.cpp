/*
 * Accumulates on-balance volume from a base of 100000 and draws it against a five-line grid.
 * OnBalanceVolume adds each rising close's volume, subtracts each falling close's volume, and
 * tracks the extremes. OscOBV checks whether the total moved, and DrawTotals scales the totals
 * between those extremes. Failures inside the drawing go to PanelFailureHandler with a message
 * naming the data file.
 */
#include "oscillators/OscOBV.h"

#include "common/Context.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"

namespace vorn {

namespace {

constexpr std::int32_t kStart = 100000;

std::int32_t Add32(std::int32_t a, std::int64_t b) {
    // The sum is widened to 64 bits so it can be checked before narrowing; a total beyond 32 bits
    // throws an overflow error rather than wrapping.
    const std::int64_t sum = a + b;
    if (sum < INT32_MIN || sum > INT32_MAX) throw VbError(err::Overflow);
    return static_cast<std::int32_t>(sum);
}

// The grid, the labels and the series of a total that moved.
void DrawTotals(OscPanel& panel, std::span<const std::int32_t> totals, const ObvRange& range,
                std::int16_t titleWidth) {
    const OscPanel::TenthBand band = panel.TenthMarginBand();
    const double top = static_cast<double>(panel.Top()) + band.margin;
    // Splitting the band into 100 steps puts the grid lines on quarters; k = 0 is the top line and
    // is labelled with the highest total.
    const float step = static_cast<float>((band.bottom - top) / 100);
    const double hi = range.Highest, lo = range.Lowest;
    for (int k = 0; k <= 100; k += 25) {
        const bool solid = k % 50 == 0;
        const float y = static_cast<float>(top + static_cast<double>(step) * k);
        // The top line starts past the title.
        const double x0 = k == 0 ? panel.Left() + titleWidth + 10 : panel.Left();
        panel.Picture().SetDrawStyle(solid ? DrawStyle::Solid : DrawStyle::Dot);
        // Lines at 0, 50 and 100 are solid, and those at 25 and 75 are dotted.
        panel.Rule(x0, y, solid ? 'L' : 'E');
        panel.LeftLabel(y, ObvLabel(lo + (hi - lo) * ((100 - k) / 100.0)));
    }

    panel.Picture().SetDrawStyle(DrawStyle::Solid);
    // A total that moved once and then stayed has no range to scale.
    if (band.height <= 0 || range.Highest == range.Lowest) return;
    const float s = static_cast<float>((hi - lo) / band.height);
    const int last = static_cast<int>(totals.size()) - 1;
    panel.CheckBarsFit(last);
    std::vector<std::int16_t> ys(totals.size());
    // Bar 0 keeps y 0; the lowest total lands on band.bottom and the highest lands band.height
    // above it.
    for (int i = 1; i <= last; ++i) ys[i] = CInt(band.bottom - (totals[i] - lo) / s);

    // The first point is not joined; the first segment ends at bar 3.
    for (int i = 3; i <= last; ++i)
        panel.Segment('H', panel.BarX(i - 1), ys[i - 1], panel.BarX(i), ys[i],
                      ys[i] < ys[i - 1] ? ColourRole::OscUp : ColourRole::OscDown);
    panel.SetPlotX(last);
}

}  // namespace

ObvRange OnBalanceVolume(std::span<const Bar> bars, std::vector<std::int32_t>& out) {
    const int n = static_cast<int>(bars.size());
    out.assign(bars.size(), 0);
    ObvRange range;
    std::int32_t total = kStart;
    // Bar 0 is never counted; its entry stays 0 while later entries start from the base.
    for (int i = 1; i < n; ++i) {
        const float close = bars[i].Close, before = bars[i - 1].Close;
        if (close != 0 && before != 0) {
            if (close > before)
                total = Add32(total, bars[i].Volume);
            else if (close < before)
                total = Add32(total, -std::int64_t{bars[i].Volume});
            // The extremes change only on bars where both closes are nonzero; if no bar qualifies,
            // the range keeps its initial values.
            if (total > range.Highest) range.Highest = total;
            if (total < range.Lowest) range.Lowest = total;
        }
        out[i] = total;
    }
    return range;
}

std::string ObvLabel(double total) {
    // Labels are in units of 10000: a total of 123456 becomes 12345.6 tens, then 12.3456 before
    // formatting with a k suffix.
    const float tens = static_cast<float>(total / 10);
    return FormatNumber(static_cast<float>(tens / 1000.0), "##.#") + "k";
}

void OscOBV(Context& ctx, const OscPanelTarget& target) {
    BusyGuard busy(ctx.busy());
    OscPanel panel(PanelInputOf(ctx), ctx.osc, target);
    panel.SetPlotX(0);
    panel.Frame();
    const std::string title = "On-Balance Volume (base 10000)";
    const std::int16_t titleWidth = CInt(panel.Picture().TextWidth(title));
    panel.Title(title);

    const std::string& file = target.Chart.DataFile;
    const std::string dataMessage =
        "There is a problem with the volume data or there is no volume data for " + file +
        "\n\nUse View/Modify Data procedure to correct.";
    PanelFailureHandler handler(ctx.messages(), "OBV", file, [&] { return dataMessage; });
    const bool ended = handler.Run([&] {
        const std::span<const Bar> bars = BarsInUse(target.Chart.Series);
        // With two bars or fewer, only the frame and title are drawn.
        if (bars.size() <= 2) return;
        std::vector<std::int32_t> totals;
        const ObvRange range = OnBalanceVolume(bars, totals);
        // No bar counted, or every counted total back at the start.
        const bool moved = range.Counted() && !(range.Highest == kStart && range.Lowest == kStart);
        if (!moved) {
            panel.Text(panel.Left() + 2, panel.Top() + 30, "No Volume Data");
            return;
        }
        DrawTotals(panel, totals, range, titleWidth);
    });
    if (ended) ctx.shell.CallerCode = Caller::None;
    panel.Close();
}

}  // namespace vorn
