#include "chartwin/ChartRepaint.h"

#include <string>

#include "chartwin/ChartWindowCore.h"
#include "chartwin/UserLines.h"
#include "common/Context.h"
#include "platform/Numbers.h"

namespace vorn {

namespace {

bool Suspended(const Context& ctx, const ChartWindowCore& core) {
    return ctx.chartwin.ScrollDialogUp || core.DrawSuspended;
}

// The panels the repaint draws again; others (the Coppock, Holy Grail and
// volatility panels among them) keep only the user's lines.
bool RedrawnPanel(const std::string& code) {
    for (const char* c :
         {"STO", "FX", "ROC", "RMX", "RMO", "R/F", "RSI", "MACD", "WMS", "ERY", "DM", "MOM", "OBV"})
        if (code == c) return true;
    return false;
}

}  // namespace

void RepaintPriceChart(Context& ctx, ChartWindowCore& core) {
    if (Suspended(ctx, core) || !ctx.chartwin.RecordingOff) return;
    core.DrawPriceChart();
    IPicture& pic = core.Controls().Picture1();
    pic.SetDrawStyle(DrawStyle::Dot);
    DrawUserLines(ReadUserLines(ctx), 'D', pic);
    pic.SetDrawStyle(DrawStyle::Solid);
    core.Controls().DefaultPointers();
    // With a panel its repaint follows, which still needs the flag.
    if (!core.OscPane()) ctx.chartwin.RecordingOff = false;
}

void RepaintPanel(Context& ctx, ChartWindowCore& core) {
    if (Suspended(ctx, core)) return;
    const double h = RoundHalfEven(core.Controls().Picture1().ScaleHeight());
    const std::string& code = ctx.chartwin.OscCode;
    if (ctx.chartwin.RecordingOff && RedrawnPanel(code)) {
        if (code == "MACD") {
            ctx.chart.AvgCount = 0;
            core.DrawPriceChart();
        }
        core.DrawPanel();
    }
    DrawUserLines(ReadUserLines(ctx), 'M', core.Controls().Picture2(), h);
    core.Controls().DefaultPointers();
}

}  // namespace vorn
