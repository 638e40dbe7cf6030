#include "chart/DateAxis.h"

#include "chart/ChartDrawing.h"
#include "chart/ChartState.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace vorn {

namespace {

constexpr std::string_view kMonthLetters = "JFMAMJJASOND";

// The font size the date texts are recorded with.
std::string DateTextSize(const ChartDrawing& d) {
    if (!d.in.switchN) return "8.25";
    return RecordNumber(static_cast<float>(d.ScaleFontSize()));
}

}  // namespace

bool DateAxis::IsNewMonth(std::string_view date) const {
    return date.substr(0, 6) > std::string_view(lastMonth_);
}

bool DateAxis::Mark(ChartDrawing& d, std::string_view date, std::int16_t x) {
    if (d.pair == PairMode::Second) return false;
    IPicture& pic = d.pic;
    const ChartState& c = d.chart;
    const Colour scales = d.ColourOf(ColourRole::ScalesText);
    pic.SetForeColour(scales);
    lastMonth_ = std::string(date.substr(0, 6));
    const std::string_view monthText = date.substr(4, 2);
    const double month = Val(monthText);
    const std::string year(date.substr(0, 4));
    const std::int32_t column = CLng(x / 8.0);
    const double bottom = c.VolumeBottom;
    bool tooClose = false;
    bool yearMarked = false;
    bool letter = true;

    // The first bar of the chart gets its letter only.
    if (x != c.AvgStartX) {
        tooClose = column - lastTickColumn_ < 4 && year == lastYear_;
        const ChartDrawSettings& cs = d.in.settings;
        if (!cs.gridOn || d.period != Period::Daily || year != lastYear_ ||
            d.kind == ChartKind::PointFigure) {
            pic.Line(x, bottom, x, bottom + 5, pic.ForeColour());
            lastTickColumn_ = column;
            d.rec.Shape('L', x, bottom, x, bottom + 5, scales);
        } else if (cs.vgSpaceZero) {
            // One grid line a month in the place of the tick.
            const Colour grid = d.ColourOf(ColourRole::FixedGrid);
            const Colour saved = pic.ForeColour();
            pic.SetDrawStyle(DrawStyle::Solid);
            pic.SetDrawMode(DrawMode::Copy);
            pic.Line(x, c.PriceTop + 5, x, bottom, grid);
            pic.SetForeColour(saved);
            d.rec.Shape('V', x, c.PriceTop, x, bottom + 5, grid);
        }

        if (year > lastYear_ && monthText == "01" && x > 64) {
            const Colour marker = d.ColourOf(ColourRole::EndOfYear);
            const Colour saved = pic.ForeColour();
            pic.SetDrawStyle(DrawStyle::Dash);
            pic.SetDrawMode(DrawMode::Copy);
            pic.Line(x, bottom + 2, x, c.PriceTop, marker);
            pic.SetForeColour(saved);
            pic.SetDrawStyle(DrawStyle::Solid);
            d.rec.Shape('D', x, bottom + 2, x, c.PriceTop, marker);
            yearMarked = true;
            // The too-close rule by the text's width: a year that would run
            // into the last one written (monthly charts of narrow spacing)
            // is left out.
            if (x >= lastYearEnd_) {
                pic.SetCurrentX(x);
                pic.SetCurrentY(bottom + 2);
                pic.Print(year);
                lastYearEnd_ = x + pic.TextWidth(year);
                d.rec.Text('T', DateTextSize(d), x, static_cast<float>(bottom + 2), year, scales);
            }
            letter = false;
        } else if (tooClose) {
            letter = false;
        }
    }

    if (letter && d.period == Period::Daily) {
        if (month < 1) throw VbError(err::InvalidProcedureCall);
        if (month <= static_cast<double>(kMonthLetters.size())) {
            const std::string text(1, kMonthLetters[static_cast<size_t>(month) - 1]);
            pic.SetCurrentX(x);
            pic.SetCurrentY(bottom + 2);
            pic.Print(text);
            d.rec.Text('T', DateTextSize(d), x, static_cast<float>(bottom + 2), text, scales);
        }
    }
    lastYear_ = year;
    return yearMarked;
}

}  // namespace vorn
