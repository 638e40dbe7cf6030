/*
 * Computes the Elder Ray powers bar by bar and draws them as two histograms in one panel. ElderRay
 * fills the average and both powers, SymmetricRange gives each power a scale that is symmetric
 * about zero, and OscElderRay hangs one bar per power from that power's own zero line.
 */
#include "oscillators/OscElderRay.h"

#include <algorithm>

#include "common/Context.h"
#include "oscillators/OscWilliams.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"

namespace vorn {

void ElderRay(std::span<const Bar> bars, int period, bool closesOnly, ElderRayPowers& out) {
    const std::size_t n = bars.size();
    for (auto* v : {&out.Average, &out.Bull, &out.Bear}) v->assign(n, 0.0f);
    // A period longer than the bar count also leaves all three vectors at zero.
    if (period < 1 || static_cast<std::size_t>(period) > n) return;
    const auto p = static_cast<std::size_t>(period);
    float sum = 0;
    // Each addition widens to double and rounds back to float, so the seed sum keeps single
    // precision at every step.
    for (std::size_t j = 0; j < p; ++j)
        sum = static_cast<float>(static_cast<double>(sum) + bars[j].Close);
    out.Average[p - 1] = static_cast<float>(static_cast<double>(sum) / period);
    // For period 9, a = 0.2: each new average takes a fifth of the close and four fifths of the
    // average before.
    const float a = static_cast<float>(2.0 / (period + 1));
    for (std::size_t j = p; j < n; ++j) {
        const float avg = static_cast<float>(static_cast<double>(bars[j].Close) * a +
                                             (1.0 - a) * out.Average[j - 1]);
        out.Average[j] = avg;
        const float high = closesOnly ? bars[j].Close : bars[j].High;
        const float low = closesOnly ? bars[j].Close : bars[j].Low;
        out.Bull[j] = static_cast<float>(static_cast<double>(high) - avg);
        out.Bear[j] = static_cast<float>(static_cast<double>(low) - avg);
    }
}

namespace {

// The largest and the smallest of values from `first` on, from -1000 and
// 1000, made symmetric about zero.
void SymmetricRange(const std::vector<float>& values, int first, float& largest, float& smallest) {
    largest = -1000, smallest = 1000;
    for (std::size_t i = static_cast<std::size_t>(first); i < values.size(); ++i) {
        largest = std::max(largest, values[i]);
        smallest = std::min(smallest, values[i]);
    }
    // The wider side sets both bounds: values from -70 to 20 give 70 and -70, and values from 5 to
    // 40 give 40 and -40.
    if (-largest > smallest)
        largest = -smallest;
    else
        smallest = -largest;
}

}  // namespace

void OscElderRay(Context& ctx, const OscPanelTarget& target) {
    BusyGuard busy(ctx.busy());
    const auto& cs = ctx.chartsettings;
    const BarSeries& series = target.Chart.Series;
    ctx.chart.AvgCount = series.BarCount;
    const int period = DailyParameters(ctx.chartwin.ChartPeriod) ? cs.ERA : cs.ERW;
    // An unset period or an empty series returns before any panel is opened, so not even the frame
    // is drawn.
    if (period == 0 || series.BarCount < 1) return;

    const std::span<const Bar> bars = BarsInUse(series);
    const int last = static_cast<int>(bars.size()) - 1;
    ElderRayPowers powers;
    ElderRay(bars, period, ClosesOnly(ctx.data.NameRec.RecType), powers);
    float bullHigh, bullLow, bearHigh, bearLow;
    // The scan starts at bar period, the first bar that has powers.
    SymmetricRange(powers.Bull, std::max(period, 0), bullHigh, bullLow);
    SymmetricRange(powers.Bear, std::max(period, 0), bearHigh, bearLow);

    OscPanel panel(PanelInputOf(ctx), ctx.osc, target);
    panel.Frame();
    panel.Title("Elder Ray ( " + TitleNumber(period) + "  Period )  ");
    // Measured from the panel's top edge: the dividing line halfway down,
    // the bull zero at 30 % and the bear zero at 75 % of the frame's height.
    const std::int16_t h = CInt(panel.Bottom() - panel.Top());
    const float g = static_cast<float>(h / 2.0);
    const std::int16_t yU = CInt(h * 0.3), yD = CInt(h * 0.75);
    // Each power's symmetric range is spread over half the frame: a range from -70 to 70 with h =
    // 200 gives g = 100 and kU = 1.4 units per pixel.
    const float kU = static_cast<float>((static_cast<double>(bullHigh) - bullLow) / g);
    const float kD = static_cast<float>((static_cast<double>(bearHigh) - bearLow) / g);
    // A zero scale or a negative period closes the panel with only the frame and title drawn.
    if (period < 0 || g == 0 || kU == 0 || kD == 0) {
        panel.Close();
        return;
    }

    panel.CheckBarsFit(last);
    IPicture& pic = panel.Picture();
    pic.SetDrawStyle(DrawStyle::Solid);
    panel.Rule(panel.Left(), g);
    panel.Text(panel.Left() + 1, yU - 6, "Bull");
    panel.Text(panel.Left() + 1, yD - 6, "Bear");
    panel.LeftLabel(yU, "0.0");
    panel.LeftLabel(yD, "0.0");

    for (int i = period; i <= last; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const std::int16_t x = panel.BarX(i);
        // Screen y grows downward, so a positive power rises: a bull power of 14 with kU = 1.4
        // ends 10 pixels above yU.
        const double bull = yU - static_cast<double>(powers.Bull[u]) / kU;
        const double bear = yD - static_cast<double>(powers.Bear[u]) / kD;
        panel.Segment('L', x, yU, x, static_cast<float>(bull), ColourRole::OscUp);
        panel.Segment('L', x, yD, x, static_cast<float>(bear), ColourRole::OscDown);
    }
    panel.SetPlotX(last);
    panel.Close();
}

}  // namespace vorn
