#include "oscillators/OscHolyGrail.h"

#include <algorithm>

#include "common/Context.h"
#include "oscillators/WindowFolds.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"

namespace vorn {

namespace {

// Working storage of the Holy Grail, kept per thread from call to call.
struct HolyGrailScratch {
    std::vector<float> closes, detrended, main, signal, mainSums;
    // The signal's terms paired, window w with window w + half, and their sums.
    std::vector<windows::Pair> pairs, pairSums;
};

}  // namespace

void HolyGrail(std::span<const Bar> bars, int period, std::vector<HolyGrailBar>& out) {
    const int n = static_cast<int>(bars.size());
    out.assign(bars.size(), HolyGrailBar{});
    if (period < 1 || n == 0) return;

    // Column by column, each in a loop of its own, so that the compiler
    // takes several bars per instruction; the windows several at once, each
    // summed from its oldest term as a loop over the window would.
    const std::size_t size = bars.size();
    using windows::Room;
    thread_local HolyGrailScratch s;
    float* const closes = Room(s.closes, size);
    float* const detrended = Room(s.detrended, size);
    float* const main = Room(s.main, size);
    float* const signal = Room(s.signal, size);
    float* const mainSums = Room(s.mainSums, size);
    windows::Pair* const pairs = Room(s.pairs, size);
    windows::Pair* const pairSums = Room(s.pairSums, size);
    for (int j = 0; j < n; ++j) closes[j] = bars[j].Close;

    const int firstMain = period + 2;
    const int mains = n - firstMain;
    // The signal's window is P bars, yet it waits for P + 3 main values.
    const int firstSignal = firstMain + period + 2;
    const int signals = n - firstSignal;
    windows::Run([=]() VORN_INLINE {
        detrended[0] = main[0] = 0;
        for (int j = 1; j < n && j < 3; ++j) {
            detrended[j] = closes[j];
            main[j] = 0;
        }
        for (int j = 3; j < n; ++j) {
            const float sum = closes[j - 2] + closes[j - 1] + closes[j];
            main[j] = static_cast<float>(static_cast<double>(sum) / 3);
            detrended[j] = closes[j] - main[j];
        }
        for (int j = 0; j < n; ++j) signal[j] = 0;
        if (mains <= 0) return;
        // The window of bar j: bars j - period + 1 to j, from firstMain on.
        windows::Fold(detrended + 3, mains, period, 0.0f, mainSums, windows::AddFloat{});
        for (int w = 0; w < mains; ++w)
            main[firstMain + w] = static_cast<float>(static_cast<double>(mainSums[w]) / period);
        if (signals <= 0) return;
        // The signal's windows side by side, window w beside window w + half,
        // from the main values paired likewise (one aligned load a step);
        // each window still summed from its oldest term, in double.
        const float* const terms = main + (firstSignal - period + 1);
        const int span = signals + period - 1;  // the terms
        const int half = (signals + 1) / 2;
        const int paired = half + period - 1;
        for (int i = 0; i < paired && i + half < span; ++i) pairs[i] = {terms[i], terms[i + half]};
        if (paired + half > span) pairs[paired - 1] = {terms[paired - 1], 0.0};
        windows::Fold(pairs, half, period, windows::Pair{}, pairSums, windows::AddPairs{});
        for (int w = 0; w < half; ++w)
            signal[firstSignal + w] = static_cast<float>(pairSums[w].a / period);
        for (int w = 0; w + half < signals; ++w)
            signal[firstSignal + half + w] = static_cast<float>(pairSums[w].b / period);
    });
    for (int j = 0; j < n; ++j) out[j] = {detrended[j], main[j], signal[j]};
}

void OscHolyGrail(Context& ctx, const OscPanelTarget& target) {
    BusyGuard busy(ctx.busy());
    const auto& cs = ctx.chartsettings;
    const int period = DailyParameters(ctx.chartwin.ChartPeriod) ? cs.HolyD : cs.HolyW;
    if (period == 0) return;

    OscPanel panel(PanelInputOf(ctx), ctx.osc, target);
    panel.Frame();
    panel.Title("Jones Holy Grail    " + TitleNumber(period) + " Period");
    const std::span<const Bar> bars = BarsInUse(target.Chart.Series);
    const int last = static_cast<int>(bars.size()) - 1;
    const OscPanel::TenthBand band = panel.TenthMarginBand();
    if (period < 0 || last <= period || band.height <= 0) return;

    std::vector<HolyGrailBar> hg;
    HolyGrail(bars, period, hg);
    panel.CheckBarsFit(last);

    const int firstMain = period + 2, firstSignal = 2 * period + 4;
    float highest = 0, lowest = 200000;
    for (int j = firstMain; j <= last; ++j) {
        const float v = hg[j].Main;
        if (v == 0) continue;
        highest = std::max(highest, v);
        lowest = std::min(lowest, v);
    }
    const float range = lowest < 0 ? highest - lowest : highest;
    const float s = static_cast<float>(static_cast<double>(range) / band.height);
    auto yOf = [&](double v) { return band.bottom - (v - lowest) / s; };
    const std::int16_t zeroY = s != 0 ? CInt(yOf(0)) : 0;

    panel.LevelLines(FormatNumber(highest, "0.000"), FormatNumber(lowest, "0.000"), zeroY);
    panel.Picture().SetDrawStyle(DrawStyle::Solid);

    if (s != 0) {
        // A y that does not fit 16 bits leaves its line's y as it was.
        auto place = [&](float v, std::int16_t& y) {
            const double r = RoundHalfEven(yOf(v));
            if (r >= -32768 && r <= 32767) y = static_cast<std::int16_t>(r);
        };
        std::int16_t mainY = 0, signalY = 0;
        int previous = 0;  // the bar of the previous point; 0 while none
        for (int j = period + 1; j <= last; ++j) {
            // A detrended close of exactly 0 leaves the bar out.
            if (hg[j].Detrended == 0) continue;
            const std::int16_t previousMain = mainY, previousSignal = signalY;
            place(hg[j].Main, mainY);
            place(hg[j].Signal, signalY);
            const double x = panel.BarX(j), px = panel.BarX(previous);
            // A line starts only from a bar that holds its values.
            if (j > period + 5 && previous >= firstMain)
                panel.Segment('H', px, previousMain, x, mainY, osccolour::Line1);
            if (j > 2 * period + 5 && previous >= firstSignal)
                panel.Segment('L', px, previousSignal, x, signalY, osccolour::Line2);
            previous = j;
        }
    }
    panel.SetPlotX(last);
    ctx.shell.CallerCode = Caller::None;
    panel.Close();
}

}  // namespace vorn
