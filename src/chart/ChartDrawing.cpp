/*
 * Implements the helpers of one chart drawing: the constructor starts the result as the input's
 * values, and the rest place prices and volumes on the y axis, append close positions to the chart
 * state's AvgY, build fonts from the draw settings, and route steps past the record under the N
 * switch. Each font starts from the picture's current font, so it keeps that font's other
 * attributes.
 */
#include "chart/ChartDrawing.h"

#include <utility>

#include "chart/ChartScale.h"
#include "chart/ChartState.h"
#include "chart/PriceVolumeScales.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace vorn {

// `out` is built from `in` after `in` has been moved into, which holds only because `in` is
// declared before `out`.
ChartDrawing::ChartDrawing(ChartDrawInput input, ChartState& state, IPicture& picture,
                           const ChartPlugins& parts)
    : in(std::move(input)), out(UnchangedResult(in)), chart(state), pic(picture), plugins(parts) {}

// Copies only the values a drawing may change, so a result that no step touches gives back the
// input's values.
ChartDrawResult UnchangedResult(const ChartDrawInput& input) {
    ChartDrawResult out;
    out.volumeShown = input.volumeShown;
    out.spacing = input.spacing;
    out.panelTop = input.panelTop;
    out.swingX = input.swingX;
    out.pfAuto = input.pfAuto;
    out.pfBoxValue = input.pfBoxValue;
    out.priceRec = input.priceRec;
    return out;
}

Colour ChartDrawing::ColourOf(int n) const {
    return in.colours.at(static_cast<size_t>(n));
}

DrawingRecord& ChartDrawing::RecordUnlessN() {
    // Under the N switch, steps write to the private none_ record, so they draw but leave nothing
    // in the drawing record.
    return in.switchN ? none_ : rec;
}

std::int16_t ChartDrawing::PriceY(float price) const {
    // y starts at 0 so that a price PriceToY cannot place gives 0.
    std::int16_t y = 0;
    PriceToY(chart.Price, kind, price, y);
    return y;
}

std::int16_t ChartDrawing::VolumeY(std::int32_t volume) const {
    return VolumeToY(chart, in.settings.logVolumeScale, volume);
}

void ChartDrawing::AddClose(std::int16_t y) {
    // AvgCount is the index of the last entry, so entries start at index 1: with AvgCount 3, the
    // next y goes into AvgY[4]. A full array raises a subscript error instead of writing past its
    // end.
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
    // Only the first bar of a new month reaches Mark; every other bar gives false.
    if (!dateAxis.IsNewMonth(date)) return false;
    return dateAxis.Mark(*this, date, x);
}

double ChartDrawing::ChartFontSize() const {
    return Val(in.settings.cFontSize);
}

double ChartDrawing::ScaleFontSize() const {
    return Val(in.settings.sFontSize);
}

FontSpec ChartDrawing::ChartFont(bool bold) const {
    FontSpec f = pic.Font();
    const std::string name = Trim(in.settings.cFont);
    // A blank CFont keeps the picture's current font name, while ScaleFont takes SFont as it
    // stands.
    if (!name.empty()) f.name = name;
    f.size = ChartFontSize();
    f.bold = bold;
    f.italic = false;
    return f;
}

FontSpec ChartDrawing::ScaleFont() const {
    FontSpec f = pic.Font();
    f.name = in.settings.sFont;
    f.size = ScaleFontSize();
    f.bold = false;
    f.italic = false;
    return f;
}

bool ChartDrawing::OscIsOneOf(std::initializer_list<std::string_view> codes) const {
    for (std::string_view code : codes)
        if (in.oscCode == code) return true;
    return false;
}

}  // namespace vorn
