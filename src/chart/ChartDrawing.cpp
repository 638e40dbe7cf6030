#include "chart/ChartDrawing.h"

#include "chart/ChartScale.h"
#include "chart/ChartState.h"
#include "chart/PriceVolumeScales.h"
#include "common/Context.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace vorn {

ChartDrawing::ChartDrawing(Context& c, ChartState& state, IPicture& picture,
                           const ChartPlugins& parts)
    : ctx(c), chart(state), pic(picture), plugins(parts) {}

Colour ChartDrawing::ColourOf(int n) const {
    return ctx.shell.ChartColours.at(static_cast<size_t>(n));
}

DrawingRecord& ChartDrawing::RecordUnlessN() {
    return ctx.shell.SwitchN ? none_ : rec;
}

std::int16_t ChartDrawing::PriceY(float price) const {
    std::int16_t y = 0;
    PriceToY(chart, kind, logScale, price, y);
    return y;
}

std::int16_t ChartDrawing::VolumeY(std::int32_t volume) const {
    const auto& cs = ctx.chartsettings;
    return VolumeToY(chart, cs.LogVolumeScale(), cs.LimitVolumeHeight(), volume);
}

void ChartDrawing::AddClose(std::int16_t y) {
    const size_t next = static_cast<size_t>(chart.AvgCount) + 1;
    if (next >= chart.AvgY.size()) throw VbError(err::SubscriptOutOfRange);
    chart.AvgY[next] = y;
    chart.AvgCount = static_cast<std::int16_t>(next);
}

void ChartDrawing::RepeatClose() {
    AddClose(chart.AvgY.at(static_cast<size_t>(chart.AvgCount)));
}

bool ChartDrawing::MarkMonth(int bar, std::int16_t x) {
    const std::string_view date = chart.Series.Bars.at(static_cast<size_t>(bar)).Date.view();
    if (!dateAxis.IsNewMonth(date)) return false;
    return dateAxis.Mark(*this, date, x);
}

double ChartDrawing::ChartFontSize() const {
    return Val(ctx.chartsettings.CFontSize);
}

double ChartDrawing::ScaleFontSize() const {
    return Val(ctx.chartsettings.SFontSize);
}

FontSpec ChartDrawing::ChartFont(bool bold) const {
    FontSpec f = pic.Font();
    const std::string name = Trim(ctx.chartsettings.CFont);
    if (!name.empty()) f.name = name;
    f.size = ChartFontSize();
    f.bold = bold;
    f.italic = false;
    return f;
}

FontSpec ChartDrawing::ScaleFont() const {
    FontSpec f = pic.Font();
    f.name = ctx.chartsettings.SFont;
    f.size = ScaleFontSize();
    f.bold = false;
    f.italic = false;
    return f;
}

bool ChartDrawing::OscIsOneOf(std::initializer_list<std::string_view> codes) const {
    for (std::string_view code : codes)
        if (ctx.chartwin.OscCode == code) return true;
    return false;
}

}  // namespace vorn
