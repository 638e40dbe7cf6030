/*
 * Draws the date axis under a price chart (month ticks or grid lines, month letters, new-year
 * markers with the year) and writes each to the drawing record. Mark is called for each bar that
 * starts a new month. It keeps the last month, year and tick column between calls to decide what
 * to draw next. Write places a text only where it clears the previous text and the picture's right
 * edge. ChooseFont picks the font once, on the first text. A fresh DateAxis has no last month, so
 * its first bar counts as a new month.
 */
#include "chart/DateAxis.h"

#include <algorithm>

#include "chart/ChartDrawing.h"
#include "chart/ChartState.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace vorn {

namespace {

constexpr std::string_view kMonthLetters = "JFMAMJJASOND";
// Every glyph a date text may have, for the rows they ink.
constexpr const char* kDateGlyphs = "JFMAMJJASOND0123456789";

// The font size the date texts are recorded with.
std::string DateTextSize(const ChartDrawing& d) {
    // With switchN set, the texts are recorded at the scale font size; otherwise they are recorded
    // at a fixed 8.25.
    if (!d.in.switchN) return "8.25";
    return RecordNumber(static_cast<float>(d.ScaleFontSize()));
}

}  // namespace

void DateAxis::ChooseFont(ChartDrawing& d) {
    // The flag is set before any search, so a failed search is not repeated; font_ then stays
    // empty for good.
    fontChosen_ = true;
    IPicture& pic = d.pic;
    const FontSpec shown = pic.Font();
    // The print writes the texts in the chart font at the recorded size;
    // measured in bold, which is never narrower.
    printFont_ = shown;
    printFont_.name = d.in.settings.cFont;
    printFont_.size = Val(DateTextSize(d));
    printFont_.bold = true;
    // The texts sit two units under the volume area and must end at or above the picture's bottom.
    const double top = d.chart.VolumeBottom + 2;
    const double bottom = pic.ScaleTop() + pic.ScaleHeight();
    auto fits = [&](const FontSpec& f) {
        pic.SetFont(f);
        return top + pic.TextInkRows(kDateGlyphs).bottom <= bottom;
    };
    // The floor is 4 points, or the shown size when that is smaller, so at least one size is
    // tried. If even the print font reaches below the picture, no size is searched and every text
    // is refused. The search steps down by 0.5: 8.25 tries 8.25, 7.75, and so on down to 4.25.
    const double floor = std::min(4.0, shown.size);
    FontSpec font = shown;
    bool found = fits(printFont_);
    if (found) {
        for (found = false; font.size >= floor; font.size -= 0.5) {
            if (fits(font)) {
                found = true;
                break;
            }
        }
    }
    // The picture keeps its own font; only font_ remembers the choice.
    pic.SetFont(shown);
    if (found) font_ = font;
}

bool DateAxis::Write(ChartDrawing& d, std::int16_t x, const std::string& text) {
    if (!fontChosen_) ChooseFont(d);
    if (!font_) return false;
    IPicture& pic = d.pic;
    const FontSpec current = pic.Font();
    // The text's width and a blank's, the wider as printed or as shown.
    double width = 0, blank = 0;
    // Measuring in both the print font and the shown font and keeping the wider keeps the texts
    // apart on screen and in the print alike.
    for (const FontSpec* f : {&printFont_, &*font_}) {
        if (pic.Font() != *f) pic.SetFont(*f);
        width = std::max(width, pic.TextWidth(text));
        blank = std::max(blank, pic.TextWidth(" "));
    }
    // lastTextEnd_ starts at minus infinity, so the first text is checked only against the right
    // edge.
    const bool fits = x >= lastTextEnd_ + blank && x + width <= pic.ScaleLeft() + pic.ScaleWidth();
    if (fits) {
        pic.SetCurrentX(x);
        pic.SetCurrentY(d.chart.VolumeBottom + 2);
        pic.Print(text);
        lastTextEnd_ = x + width;
        d.rec.Text('T', DateTextSize(d), x, static_cast<float>(d.chart.VolumeBottom + 2), text,
                   d.ColourOf(ColourRole::ScalesText));
    }
    if (pic.Font() != current) pic.SetFont(current);
    return fits;
}

bool DateAxis::IsNewMonth(std::string_view date) const {
    // Comparing "yyyymm" as text orders months correctly because the digits have a fixed width. An
    // empty lastMonth_ lets any date through.
    return date.substr(0, 6) > std::string_view(lastMonth_);
}

bool DateAxis::Mark(ChartDrawing& d, std::string_view date, std::int16_t x) {
    // The second chart of a pair returns before touching any state, so the first chart's month and
    // year stay in place.
    if (d.pair == PairMode::Second) return false;
    IPicture& pic = d.pic;
    const ChartState& c = d.chart;
    const Colour scales = d.ColourOf(ColourRole::ScalesText);
    pic.SetForeColour(scales);
    lastMonth_ = std::string(date.substr(0, 6));
    const std::string_view monthText = date.substr(4, 2);
    const double month = Val(monthText);
    const std::string year(date.substr(0, 4));
    // column is x in steps of 8 units. A tick less than 4 columns (32 units) after the last one in
    // the same year keeps the letter off, though the tick is still drawn.
    const std::int32_t column = CLng(x / 8.0);
    const double bottom = c.VolumeBottom;
    bool tooClose = false;
    bool yearMarked = false;
    bool letter = true;

    // The first bar of the chart gets its letter only.
    if (x != c.AvgStartX) {
        tooClose = column - lastTickColumn_ < 4 && year == lastYear_;
        const ChartDrawSettings& cs = d.in.settings;
        // A full-height grid line replaces the tick only on daily charts with the grid on, within
        // the same year, and not on point and figure. With the grid on but vgSpaceZero false,
        // nothing is drawn there. lastTickColumn_ moves only when a tick is drawn.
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

        // A new year needs a later year, January, and x past 64. The year then takes the letter's
        // place even when Write leaves the year out.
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
            // A year that would run into the last text written (monthly
            // charts of narrow spacing) is left out.
            Write(d, x, year);
            letter = false;
        } else if (tooClose) {
            letter = false;
        }
    }

    // Letters appear only on daily charts. The month comes from the "mm" characters: "20240315"
    // gives 3, so 'M'. A month below 1 throws the invalid-procedure-call error, and one above 12
    // writes nothing.
    if (letter && d.period == Period::Daily) {
        if (month < 1) throw VbError(err::InvalidProcedureCall);
        if (month <= static_cast<double>(kMonthLetters.size()))
            Write(d, x, std::string(1, kMonthLetters[static_cast<size_t>(month) - 1]));
    }
    // lastYear_ is set even for the first bar, which only ever gets a letter, so later bars
    // compare against it.
    lastYear_ = year;
    return yearMarked;
}

}  // namespace vorn
