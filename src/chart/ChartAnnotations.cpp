/*
 * Reads the security's trend-line and text-note files from the annotations folder and places each
 * entry on the chart as now scaled, turning its date into a bar x through BarXOfDate and its price
 * into a row through AnnotationRow, which follows the chart's price mapping. Both drawing
 * functions read the loaded series, the chart's edges and the price area from ChartState, so they
 * are only meaningful once the bars are loaded and the price scale is set. Each entry is handled
 * in its own try block, so a VbError from one record or note skips only that entry. Trend lines
 * also leave their drawn ends in TrendHits, indexed like the file's records.
 */
#include "chart/ChartAnnotations.h"

#include <cctype>
#include <cmath>
#include <string>

#include "chart/AnnotationFiles.h"
#include "chart/BarSeries.h"
#include "chart/ChartDrawing.h"
#include "chart/ChartScale.h"
#include "chart/ChartState.h"
#include "datafiles/RecordIO.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace vorn {

namespace {

// The row of an annotation's price, with its fraction on an arithmetic scale.
// Trend lines work in single precision, notes in double.
template <typename Real>
Real AnnotationRow(const ChartDrawing& d, Real price) {
    // A logarithmic mapping converts the price itself, in float; the arithmetic case is worked
    // here in Real, so notes keep double precision. Example: bottomY 400, base 10, perUnit 0.5 and
    // price 30 give 400 - 20 / 0.5 = 360.
    const PriceMapping& m = d.chart.Price;
    if (m.IsLogarithmic()) return m.ToY(static_cast<float>(price));
    // A zero perUnit is raised as a VbError, so the caller's catch skips the entry rather than
    // placing it at an infinite row.
    if (m.perUnit == 0) throw VbError(err::DivisionByZero);
    const Real y = m.bottomY - (price - static_cast<Real>(m.base)) / static_cast<Real>(m.perUnit);
    // A huge price over a tiny perUnit can overflow to infinity; it is thrown as Overflow so the
    // entry is passed over.
    if (!std::isfinite(static_cast<double>(y))) throw VbError(err::Overflow);
    return y;
}

// The bounds are strict: a value exactly at low or high counts as outside.
bool Between(double v, double low, double high) {
    return v > low && v < high;
}

}  // namespace

std::optional<double> BarXOfDate(const BarSeries& s, std::string_view date, bool orLater,
                                 int chartLeft, int spacing) {
    // Dates are compared as trimmed text; "yyyymmdd" sorts as dates do, so with orLater the first
    // bar dated on or after the date is the weekly or monthly bar holding it.
    const std::string sought = Trim(date);
    // With BarCount -1 or 0 no bar is tried and the result is none. Example: a match at index 3
    // with chartLeft 50 and spacing 4 gives x = 50 + 1 + 12 = 63.
    for (int i = 1; i <= s.BarCount; ++i) {
        const std::string barDate = Trim(s.Bars[static_cast<size_t>(i)].Date.view());
        if (barDate == sought || (orLater && barDate > sought))
            return chartLeft + 1 + static_cast<double>(i) * spacing;
    }
    return std::nullopt;
}

void DrawTrendlines(ChartDrawing& d) {
    if (d.kind == ChartKind::PointFigure) return;
    ChartState& c = d.chart;
    const std::string path = AnnotationPath(d.in.chtMiscFolder, d.in.name.Code, ".TND");
    if (path.empty() || !d.in.sys.fs->FileExists(path)) return;
    const std::vector<TrendLineRecord> lines = ReadTrendLines(*d.in.sys.fs, path);
    // TrendCount counts every record of the file, whether or not it ends up drawn.
    c.TrendCount = CheckRecordCount(static_cast<std::int64_t>(lines.size()));
    if (lines.empty()) return;
    // One value-initialised hit per record, so a skipped record keeps an empty hit and index k of
    // TrendHits stays matched to record k.
    c.TrendHits.assign(lines.size(), {});

    const BarSeries& s = c.Series;
    if (s.BarCount < 1) return;
    // A line starting before the first bar's date is skipped, since its start falls on no bar.
    const double firstDate = Val(s.Bars[1].Date.view());
    const Colour colour = d.ColourOf(ColourRole::TrendLines);
    const double rightLimit = c.ChartRight + 10;
    for (size_t k = 0; k < lines.size(); ++k) {
        const TrendLineRecord& r = lines[k];
        try {
            // The period is compared as stored text with the chart's period code.
            if (r.Period != d.in.periodCode) continue;
            if (Val(r.StartDate) < firstDate) continue;
            const std::optional<double> x1 =
                BarXOfDate(s, r.StartDate, true, c.ChartLeft, d.spacing);
            if (!x1) continue;
            double x2 = 0;
            // The end's first character chooses its form: a digit is a date, 'X' a count of bars
            // after the start, anything else (an empty end too) skips the record. Example: "X5"
            // with spacing 4 puts x2 20 units right of x1.
            const auto endKind = static_cast<unsigned char>(r.EndDate.empty() ? ' ' : r.EndDate[0]);
            if (std::isdigit(endKind)) {
                const std::optional<double> end =
                    BarXOfDate(s, r.EndDate, true, c.ChartLeft, d.spacing);
                if (!end) continue;
                x2 = *end;
            } else if (endKind == 'X') {
                x2 = *x1 + static_cast<double>(d.spacing) * CLng(Val(r.EndDate.substr(1)));
                // The negated comparison also skips an x2 that is not a number.
                if (!(x2 < rightLimit)) continue;
            } else {
                continue;
            }
            // A zero price is taken as no price; each end is checked before its row is worked out.
            if (r.StartPrice == 0) continue;
            const float y1 = AnnotationRow(d, r.StartPrice);
            if (r.EndPrice == 0) continue;
            const float y2 = AnnotationRow(d, r.EndPrice);
            // Both rows must lie within 20 units above the price area's top or below its bottom.
            const double top = c.PriceTop - 20, bottom = c.PriceBottom + 20;
            if (!(*x1 > c.ChartLeft && x2 < rightLimit && Between(y1, top, bottom) &&
                  Between(y2, top, bottom)))
                continue;
            d.pic.Line(*x1, y1, x2, y2, colour);
            d.rec.Shape('H', static_cast<float>(*x1), y1, static_cast<float>(x2), y2, colour);
            // The hit is stored only after the line is drawn and recorded.
            c.TrendHits[k] = {CInt(*x1), CInt(y1), CInt(x2), CInt(y2)};
        } catch (const VbError&) {
            // This record cannot be placed; the others still can.
        }
    }
}

void DrawTextNotes(ChartDrawing& d) {
    const ChartState& c = d.chart;
    const std::string path = AnnotationPath(d.in.chtMiscFolder, d.in.name.Code, ".Txt");
    if (path.empty() || !d.in.sys.fs->FileExists(path)) return;
    const std::vector<std::string> lines = ReadTextLines(*d.in.sys.fs, path);
    // Daily notes need their own day; weekly and monthly ones fall on the bar
    // of the period holding their date.
    const bool orLater = Trim(d.in.periodCode) != "A";
    IPicture& pic = d.pic;
    for (const std::string& line : lines) {
        try {
            TextNoteRecord note;
            if (!ParseTextNote(line, note)) continue;
            const std::string size = Trim(note.Size), text = Trim(note.Text);
            // Only notes of kind "T" with a size, date, price and text are drawn.
            if (Trim(note.Kind) != "T" || size.empty() || Trim(note.Date).empty() ||
                Trim(note.Price).empty() || text.empty())
                continue;
            const std::optional<double> x =
                BarXOfDate(c.Series, note.Date, orLater, c.ChartLeft, d.spacing);
            if (!x) continue;
            // The price is parsed as double, so AnnotationRow runs in double.
            const double y = AnnotationRow(d, Val(note.Price));
            // Unlike trend lines, an x exactly on either edge is accepted and the row is not
            // checked against the price area.
            if (*x < c.ChartLeft || *x > c.ChartRight) continue;
            const double points = Val(size);
            // A size of 0 or less keeps the picture's font size; a size that is set stays in force
            // for the notes after this one.
            if (points > 0) {
                FontSpec font = pic.Font();
                font.size = points;
                pic.SetFont(font);
            }
            pic.SetForeColour(d.ColourOf(ColourRole::ChartTitle));
            pic.SetCurrentX(*x);
            pic.SetCurrentY(y);
            pic.Print(text);
            // The record keeps the size as written and the note's own colour number, though the
            // note is printed in the title colour.
            d.rec.Text('T', size, CStrDouble(*x), CStrDouble(y), text,
                       CStrDouble(Val(note.Colour)));
        } catch (const VbError&) {
            // A note that cannot be read or placed is passed over.
        }
    }
}

}  // namespace vorn
