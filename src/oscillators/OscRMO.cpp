#include "oscillators/OscRMO.h"

#include <algorithm>
#include <string>

#include "chart/ChartState.h"
#include "common/Context.h"
#include "datafiles/PriceFile.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
#include "platform/Text.h"

namespace vorn {

void RmoCompute(std::span<const PriceRecord> records, std::span<const PriceRecord> compare,
                std::span<const std::int32_t> pairs, int period, RmoSeries& out) {
    out.Values.assign(records.size(), 0.0f);
    if (period < 1) return;
    out.Window.Start(period);
    for (std::size_t k = 0; k < records.size(); ++k) {
        // A compare close of 0 gives no ratio either.
        const std::optional<float> ratio = PairedRatio(records[k].Close, pairs[k], compare);
        if (!ratio || *ratio == 0) continue;
        float mean = 0;
        if (out.Window.Feed(*ratio, mean))
            out.Values[k] = static_cast<float>(static_cast<double>(mean) - *ratio);
    }
}

void OscRMO(Context& ctx, const OscPanelTarget& target) {
    const std::string compName = CheckedCompareName(ctx);
    if (compName.empty()) return;

    BusyGuard busy(ctx.busy());
    const auto& cs = ctx.chartsettings;
    const bool daily = DailyParameters(ctx.chartwin.ChartPeriod);
    const int period = daily ? cs.RmoP : cs.RmoPW;
    const int average = daily ? cs.RmoA : cs.RmoAW;
    if (period == 0) return;

    OscPanel panel(PanelInputOf(ctx), ctx.osc, target);
    ctx.osc.PlotX = panel.Left();
    // The average is named also when there is none.
    if (!panel.FrameAndTitle("RMO Oscillator (" + TitleNumber(period) + " Period)   Compared to " +
                                 compName + "   " + TitleNumber(average) + " Ave",
                             period))
        return;

    // The plot band, 20 units inside the frame: without height the panel
    // ends with its frame and title, as every panel does.
    const int top = panel.Top(), bottom = panel.Bottom(), left = panel.Left();
    const int right = panel.Right();
    const int yBottom = bottom - 20;
    const int h = yBottom - (top + 20);
    if (h <= 0) return;

    // The lines keep the panel's draw style. The centre line stands half the
    // frame's height below the top of the picture, plus 1.
    const int centreY = (bottom - top) / 2 + 1;
    panel.Segment('L', left, centreY, right, centreY, ColourRole::OscLine4);
    const int upY = top + 25, downY = bottom - 25;
    panel.Rule(left, upY);
    panel.Text(2, upY - 6, " +80");
    panel.Rule(left, downY);
    panel.Text(2, downY - 6, " -80");

    std::vector<PriceRecord> compare;
    if (!ReadCompareFile(ctx, compare)) return;  // gone since the check
    std::vector<PriceRecord> records;
    const std::string& dataFile = target.Chart.DataFile;
    if (IsSafeCode(dataFile)) ReadPriceFile(ctx.fs(), ctx.shell.ChtData + dataFile, records);
    ctx.data.PriceCount = static_cast<std::int16_t>(records.size());
    std::vector<std::int32_t> pairs;
    PairByDate(records, compare, pairs);
    RmoSeries series;
    RmoCompute(records, compare, pairs, period, series);

    // Records FirstRecord - 1 to the chart's last one are placed, record r at
    // PanelLeft + (r - FirstRecord) x Spacing; the extremes count the values
    // from the file's first record on.
    const BarSeries& chart = target.Chart.Series;
    const int first = chart.FirstRecord;
    const int last = std::min<int>(chart.PriceCount, static_cast<int>(records.size()));
    if (last >= first) panel.CheckBarsFit(last - first);

    PositionMean mean(average);
    std::int16_t previousAverageY = 0;
    bool averageStarted = false;
    int points = 0;
    std::int16_t px = 0, py = 0;
    float highest = -100000, lowest = 100000;
    for (int r = 1; r <= last; ++r) {
        const float o = series.Values[static_cast<std::size_t>(r - 1)];
        if (o == 0) continue;
        lowest = std::min(lowest, o);
        highest = std::max(highest, o);
        const float s = static_cast<float>((static_cast<double>(highest) - lowest) / h);
        if (highest == 0 || lowest == 0 || s == 0) continue;
        if (r < first - 1) continue;

        const std::int16_t x = panel.BarX(r - first);
        const std::int16_t y = CInt(yBottom - (static_cast<double>(o) - lowest) / s);
        const bool averaged = mean.Add(y);
        if (points >= 2) {
            if (averaged) {
                if (averageStarted)
                    panel.Segment('L', px, previousAverageY, x, mean.Current, ColourRole::OscLine2);
                averageStarted = true;
                previousAverageY = mean.Current;
            }
            panel.Segment('H', px, py, x, y, ColourRole::OscLine1);
        }
        ++points;
        px = x;
        py = y;
    }
    if (first > 0 && last >= first) panel.SetPlotX(last - first);
    panel.Close();
}

}  // namespace vorn
