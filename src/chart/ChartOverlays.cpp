/*
 * Draws what follows the bars. DrawChartFooter prints the date and closes onto the picture and
 * copies each text into the drawing's record. Draw then stops for point and figure and paired
 * charts. Otherwise it draws either the multiple moving averages alone, or the two averages, the
 * bands and, on a full screen, the trend lines and notes.
 */
#include "chart/ChartOverlays.h"

#include "chart/ChartAnnotations.h"
#include "chart/ChartDrawing.h"
#include "chart/ChartState.h"
#include "chart/MovingAverages.h"
#include "chart/PriceBands.h"
#include "common/Utilities.h"
#include "datafiles/Records.h"
#include "platform/Numbers.h"

namespace vorn {

namespace {

void PrintAt(IPicture& pic, double x, double y, const std::string& text) {
    pic.SetCurrentX(x);
    pic.SetCurrentY(y);
    pic.Print(text);
}

// The chart's two moving averages, of the daily or the weekly and monthly
// periods, each when switched on.
void DrawTwoAverages(ChartDrawing& d) {
    const ChartDrawSettings& cs = d.in.settings;
    // Any period other than weekly or monthly uses the daily average lengths.
    const bool daily = d.period != Period::Weekly && d.period != Period::Monthly;
    const int first = daily ? cs.av1D : cs.av1W;
    const int second = daily ? cs.av2D : cs.av2W;
    const bool exponential = cs.exponentialAverages;
    d.chart.AverageNo = 1;
    if (cs.averageOneOn) DrawAverageLine(d, first, d.ColourOf(20), exponential);
    d.chart.AverageNo = 2;
    if (cs.averageTwoOn) DrawAverageLine(d, second, d.ColourOf(21), exponential);
}

}  // namespace

// For example, a close of 12.25 shows as "12.25" for record types 1, 2 and 4, but as "12"
// otherwise.
std::string FooterPricePattern(int recType) {
    const RecordType t = RecordTypeOf(recType);
    return t == RecordType::CloseAndVolume || t == RecordType::CloseOnly || t == RecordType::Share
               ? "#####.00#"
               : "#####";
}

void DrawChartFooter(ChartDrawing& d) {
    ChartState& c = d.chart;
    const BarSeries& s = c.Series;
    // Bars run from 0 to BarCount, so a negative count means there is no bar to report.
    if (s.BarCount < 0) return;
    IPicture& pic = d.pic;
    const Colour colour = d.ColourOf(27);
    const bool lower = d.half == ChartHalf::Lower;
    const Bar& last = s.Bars[static_cast<size_t>(s.BarCount)];
    pic.SetForeColour(colour);

    // The second chart of a pair prints no date, and only an ordinary chart prints the closes.
    if (d.pair != PairMode::Second) {
        // On the lower half of a split screen the texts move down by PriceTop so that they stay in
        // that half.
        const double y = lower ? c.PriceTop + 2 : 2;
        const std::string text = "Last date processed " + ShortDate(last.Date.view());
        PrintAt(pic, 380, y, text);
        d.RecordUnlessN().Text('T', "8.25", 380, static_cast<float>(y), text, colour);
    }
    if (d.pair == PairMode::Ordinary) {
        const double y = lower ? c.PriceTop + 20 : 20;
        const std::string pattern = FooterPricePattern(d.in.name.RecType);
        // With BarCount 0 or 1 the bracketed close repeats the last close; from 2 on it is the
        // close of the bar before.
        const float previous =
            s.BarCount <= 1 ? last.Close : s.Bars[static_cast<size_t>(s.BarCount) - 1].Close;
        const std::string text = "Closing Price : " + FormatNumber(last.Close, pattern) + "  (" +
                                 FormatNumber(previous, pattern) + ")";
        PrintAt(pic, 380, y, text);
        d.RecordUnlessN().Text('T', "8.25", 380, static_cast<float>(y), text, colour);
    }
    // The last close is kept in ChartState after the footer is drawn.
    c.LastClose = last.Close;

    // The maker's mark shows on printed and saved charts only.
    if (d.in.switchN)
        d.rec.Text('Z', Str(static_cast<float>(d.ChartFontSize())),
                   static_cast<float>(c.ChartRight - 50), static_cast<float>(c.PriceTop - 20),
                   "VORN", colour);
    else
        d.rec.Text('Z', "7", static_cast<float>(c.ChartRight - 30),
                   static_cast<float>(c.PriceTop - 10), "VORN", colour);
}

void ChartOverlays::Draw(ChartDrawing& d) {
    DrawChartFooter(d);
    if (d.kind == ChartKind::PointFigure || d.pair != PairMode::Ordinary) return;
    // The multiple moving averages replace every other overlay, the trend lines and notes
    // included.
    if (d.in.showMMA) {
        DrawChartAverages(d);
        return;
    }
    // A MACD or PARA oscillator drops the two averages but keeps the bands.
    if (!d.OscIsOneOf({"MACD", "PARA"})) DrawTwoAverages(d);
    if (d.in.bands == 1)
        DrawPercentBands(d);
    else if (d.in.bands == 2)
        DrawBollingerBands(d);
    if (!d.splitScreen) {
        DrawTrendlines(d);
        DrawTextNotes(d);
    }
}

}  // namespace vorn
