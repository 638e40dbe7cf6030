#include "chartwin/ChartDisplay.h"

#include "chartwin/ChartStepping.h"
#include "common/Context.h"
#include "datafiles/NameFile.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "settings/ChartSettingsLoad.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

constexpr const char* kCharts = "Charts";

// The chart spacing of the settings: a value from 0 to 10 taken to its
// nearest whole number, anything else (or none) 2.
std::int16_t StoredSpacing(const std::string& stored) {
    if (stored == "unknown") return 2;
    const double v = Val(stored);
    return v >= 0 && v <= 10 ? static_cast<std::int16_t>(RoundHalfEven(v)) : std::int16_t{2};
}

}  // namespace

void BeginChartDisplay(Context& ctx) {
    LoadOscDefaults(ctx);
    ctx.host().DoEvents();
    ctx.chartwin.ChtSelLoaded = 0;
}

void UseStoredChartState(Context& ctx) {
    auto& cw = ctx.chartwin;
    std::string type = ReadIni(ctx, kCharts, "Type");
    if (type == "unknown") type = "B";
    cw.ChartType = type == "B" || type == "C" || type == "P" ? type : "L";
    const std::string period = ReadIni(ctx, kCharts, "Period");
    cw.PeriodCode = period == "W" || period == "M" ? period : "A";
    const std::string bands = ReadIni(ctx, kCharts, "Bands");
    const double b = bands == "unknown" ? 0 : RoundHalfEven(Val(bands));
    cw.Bands = b == 1 || b == 2 ? static_cast<std::int16_t>(b) : std::int16_t{0};
    cw.Spacing = StoredSpacing(ReadIni(ctx, kCharts, "Spacing"));
    cw.ListNo = kFullList;
    cw.AutoOsc = false;
    if (cw.ICFilterOn && Trim(cw.ICFilter).empty()) cw.ICFilterOn = false;
    if (!cw.FinishDateSet) cw.ScrollLimitOn = false;
    cw.ChtSelLoaded = 1;

    const std::int16_t count = NameRecordCount(ctx.fs(), NameFilePath(ctx.shell.ChtData));
    if (cw.ListPos < 1 || cw.ListPos > count) cw.ListPos = 1;
    --cw.ListPos;
}

}  // namespace vorn
