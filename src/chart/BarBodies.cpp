#include "chart/BarBodies.h"

#include <string>

#include "chart/ChartDrawing.h"
#include "chart/ChartState.h"
#include "datafiles/RecordIO.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace vorn {

namespace {

// The oscillators that draw over the bars themselves leave out the ten-bar
// average and, on bar charts, outside days and the stop loss.
bool OwnOverlayOscillator(const ChartDrawing& d) {
    return d.OscIsOneOf({"MACD", "PARA", "PARAV"});
}

// The ten-bar average points are drawn on an ordinary chart with either
// average switched on, unless the MACD panel draws its own.
bool AveragePointsWanted(const ChartDrawing& d) {
    const ChartDrawSettings& cs = d.in.settings;
    return d.pair == PairMode::Ordinary && !d.OscIsOneOf({"MACD"}) &&
           (cs.averageOneOn || cs.averageTwoOn);
}

// A dashed line down the price area at a bar that carries an adjustment, with
// the adjustment's description at its top. The description is read from the
// price file (into the drawing's price record), which is opened only for this.
void DrawAdjustment(ChartDrawing& d, const Bar& bar, double x) {
    const ChartState& c = d.chart;
    IPicture& pic = d.pic;
    {
        const RecordFile prices(*d.in.sys.fs, d.in.chtData + c.DataFile, kPriceRecordLength,
                                RecordFile::Mode::ReadOnly);
        const std::string bytes = prices.Read(bar.AdjRecord);
        DecodePriceRecord(bytes.data(), d.out.priceRec);
    }
    const Colour colour = d.ColourOf(ColourRole::Adjustments);
    pic.SetDrawStyle(DrawStyle::Dash);
    pic.Line(x, c.PriceTop, x, c.PriceBottom, colour);
    d.RecordUnlessN().Shape('V', static_cast<float>(x), c.PriceTop, static_cast<float>(x),
                            c.PriceBottom, colour);
    pic.SetDrawStyle(DrawStyle::Solid);

    const std::string& desc = d.out.priceRec.AdjDesc;
    const Colour saved = pic.ForeColour();
    pic.SetForeColour(colour);
    pic.SetCurrentX(x);
    pic.SetCurrentY(c.PriceTop + 2);
    pic.Print(RTrim(desc));
    pic.SetForeColour(saved);
    d.RecordUnlessN().Text('T', "8.25", static_cast<float>(x), static_cast<float>(c.PriceTop + 2),
                           desc, colour);
}

// The volume bar of an ordinary chart, up from the volume area's bottom.
void DrawVolumeBar(ChartDrawing& d, double x, std::int16_t volumeY) {
    const ChartState& c = d.chart;
    if (!d.volumeBars || volumeY <= 0 || volumeY >= c.VolumeBottom) return;
    const Colour colour = d.ColourOf(ColourRole::VolumeBars);
    d.pic.Line(x, c.VolumeBottom, x, volumeY, colour);
    d.rec.Shape('H', static_cast<float>(x), c.VolumeBottom, static_cast<float>(x), volumeY, colour);
}

void DrawAveragePoint(ChartDrawing& d, double x) {
    const Colour colour = d.ColourOf(ColourRole::Average1);
    const std::int16_t y = d.tenBar.Average();
    d.pic.PSet(x, y, colour);
    d.RecordUnlessN().Point('P', static_cast<float>(x), y, colour);
}

// A text at the top right of the chart, its left edge its own width left of
// ChartRight; the picture keeps the colour.
void PrintTopRight(ChartDrawing& d, const std::string& text, double y, Colour colour) {
    IPicture& pic = d.pic;
    pic.SetForeColour(colour);
    pic.SetCurrentX(d.chart.ChartRight - pic.TextWidth(text));
    pic.SetCurrentY(y);
    pic.Print(text);
}

// The stop loss at the last bar: the stop as a line from the bar that set it
// to the right edge with its value, or a note that the last bar broke it.
// Shown on the screen only, never recorded.
void DrawStopLoss(ChartDrawing& d, const StopLossRule& stop) {
    if (!d.in.settings.stopLoss) return;
    if (stop.BrokenNow()) {
        PrintTopRight(d, "PREVIOUS STOP BROKEN", 30, d.ColourOf(PaletteColour::Magenta));
    } else if (stop.Level() > 0) {
        const Colour colour = d.ColourOf(PaletteColour::Green);
        const std::int16_t y = d.PriceY(stop.Level());
        d.pic.Line(stop.StopX(), y, d.chart.ChartRight, y, colour);
        PrintTopRight(d, "Current Stop Loss : " + FormatNumber(stop.Level(), "0.00#"), 30, colour);
    }
}

// The x of a bar slot as a picture coordinate (16 bits).
std::int16_t SlotX(std::int32_t x) {
    return CInt(x);
}

}  // namespace

ColourRole ReversalColour(const BarPositions& b, const BarPositions& p, const BarPositions& pp) {
    ColourRole entry = ColourRole::ChartLines;
    if (b.high < p.high && b.low > p.low && (b.close < p.high || b.close > p.low))
        entry = ColourRole::KeyReversal;
    if (b.high < p.high && b.close > p.close && b.close < p.low) entry = ColourRole::Reversal;
    if (b.high > p.high && b.low < p.low) {
        // Middles with the fraction of the halving dropped.
        const int previousMiddle = p.low - (p.low - p.high) / 2;
        const int middle = b.low - (b.low - b.high) / 2;
        if (p.close > previousMiddle && b.close < middle) entry = ColourRole::HookReversal;
        if (p.close < previousMiddle && b.close > middle) entry = ColourRole::HookReversal;
    }
    if ((b.low < p.high && b.open < b.close) || (b.high > p.low && b.open > b.close))
        entry = ColourRole::OpenCloseReversal;
    if (p.high < pp.high && p.high < b.high && b.close > p.low) entry = ColourRole::PivotPoint;
    if (p.low > pp.low && p.low > b.low && b.close < p.high) entry = ColourRole::PivotPoint;
    return entry;
}

StopLossRule::StopLossRule(bool outsideDays, bool stopLoss, float percent, Colours colours)
    : outsideDays_(outsideDays), stopLoss_(stopLoss), percent_(percent), colours_(colours) {}

void StopLossRule::Step(int index, const Bar& bar, const BarPositions& b,
                        const BarPositions& previous, double x, Colour& colour) {
    if (!outsideDays_) {
        colour = colours_.normal;
        return;
    }
    if (index == 0) return;
    if (level_ > 0 && bar.Close < level_ && !broken_) {
        broken_ = true;
        level_ = 0;
        colour = colours_.broken;
    } else {
        broken_ = false;
    }
    if (b.high < previous.high && b.low > previous.low) {
        colour = colours_.outside;
        if (stopLoss_ && percent_ >= 1 && percent_ <= 100) {
            level_ = bar.Low * (100 - percent_) / 100;
            stopX_ = x;
        }
    } else if (colour != colours_.broken) {
        colour = colours_.normal;
    }
}

void BarCandleBody::DrawBars(ChartDrawing& d) {
    ChartState& c = d.chart;
    const BarSeries& s = c.Series;
    IPicture& pic = d.pic;
    const ChartDrawSettings& cs = d.in.settings;
    const bool barChart = d.kind == ChartKind::Bar;
    const bool ordinary = d.pair == PairMode::Ordinary;
    const bool ownOverlay = OwnOverlayOscillator(d);
    const bool points = AveragePointsWanted(d);
    const Colour chartLines = d.ColourOf(ColourRole::ChartLines);
    const Colour down = d.ColourOf(ColourRole::DownCandles);

    StopLossRule stop(d.in.outsideDays, cs.stopLoss, cs.slPercent,
                      {d.lineColour, d.downColour, d.thirdColour});
    Colour colour = d.lineColour;
    BarPositions previous, beforePrevious;
    bool pointDue = false;
    bool firstSwing = true;
    float swingHigh = 0, swingLow = 0;
    std::int32_t x = c.AvgStartX;
    for (int i = 0; i <= s.BarCount; ++i) {
        d.currentBar = i;
        const Bar& bar = s.Bars[static_cast<size_t>(i)];
        BarPositions b;
        // A bar without a price takes its slot and nothing else.
        if (bar.High == 0) {
            x += d.spacing;
            d.RepeatClose();
            beforePrevious = previous;
            previous = b;
            continue;
        }
        const std::int16_t bx = SlotX(x);
        b.high = d.PriceY(bar.High);
        b.open = d.PriceY(bar.Open);
        b.low = d.PriceY(bar.Low);
        b.close = d.PriceY(bar.Close);
        d.AddClose(b.close);
        const std::int16_t volumeY = d.volumeBars ? d.VolumeY(bar.Volume) : 0;
        if (!ownOverlay) {
            d.tenBar.Add(b.close);
            if (barChart) stop.Step(i, bar, b, previous, bx, colour);
            if (i == s.BarCount) DrawStopLoss(d, stop);
        }
        if (ordinary && bar.AdjRecord != 0) DrawAdjustment(d, bar, bx);
        d.MarkMonth(i, bx);
        if (ordinary) DrawVolumeBar(d, bx, volumeY);

        if (barChart) {
            if (d.in.reversalsOn) colour = d.ColourOf(ReversalColour(b, previous, beforePrevious));
            pic.Line(bx, b.high, bx, b.low, colour);
            d.rec.Shape('H', bx, b.high, bx, b.low, colour);
            if (d.spacing > 2) {
                // The record's ticks are half as long as the drawn ones.
                pic.Line(bx, b.open, bx - 3, b.open, colour);
                pic.Line(bx, b.close, bx + 3, b.close, colour);
                d.rec.Shape('H', bx, b.open, bx - 1.5f, b.open, colour);
                d.rec.Shape('H', bx, b.close, bx + 1.5f, b.close, colour);
            } else if (d.spacing == 2) {
                pic.PSet(bx - 1, b.open, colour);
                pic.PSet(bx + 1, b.close, colour);
                d.rec.Point('P', bx - 1, b.open, colour);
                d.rec.Point('P', bx + 1, b.close, colour);
            }
        } else {
            // Candles are drawn in the chart colours and recorded in the bar's.
            pic.Line(bx, b.high, bx, b.low, chartLines);
            d.rec.Shape('H', bx, b.high, bx, b.low, colour);
            if (b.close > b.open) {
                pic.FillBox(bx - 1, b.open, bx + 1, b.close, down);
                d.rec.Shape('C', bx - 1.5f, b.open, bx + 1.5f, b.close, down);
            } else {
                pic.FillBox(bx - 1, b.open, bx + 1, b.close, chartLines);
                d.rec.Shape('B', bx - 1.5f, b.open, bx + 1.5f, b.close, colour);
            }
        }

        // The first bar with ten values in the average only arms the points.
        if (points && d.tenBar.HasTen()) {
            if (pointDue) DrawAveragePoint(d, bx);
            pointDue = true;
        }
        if (d.in.swingOn && d.plugins.swing) {
            d.plugins.swing->Step(d, i, firstSwing, b.high, b.low, b.open, swingHigh, swingLow);
            firstSwing = false;
        }
        x += d.spacing;
        beforePrevious = previous;
        previous = b;
    }
    d.currentBar = -1;
}

void LineBody::DrawBars(ChartDrawing& d) {
    ChartState& c = d.chart;
    const BarSeries& s = c.Series;
    IPicture& pic = d.pic;
    const bool ordinary = d.pair == PairMode::Ordinary;
    const bool average = !d.OscIsOneOf({"MACD"});
    const bool points = AveragePointsWanted(d);
    const Colour recorded = d.ColourOf(ColourRole::ChartLines);

    std::int16_t closeY = 0;
    bool started = false;  // a point of the line has been drawn
    double lastX = c.AvgStartX, lastY = 0;
    int pointCount = 0;
    std::int32_t x = c.AvgStartX;
    for (int i = 0; i <= s.BarCount; ++i) {
        d.currentBar = i;
        const Bar& bar = s.Bars[static_cast<size_t>(i)];
        const std::int16_t bx = SlotX(x);
        // A bar without a close keeps the last position.
        if (bar.Close == 0) {
            d.RepeatClose();
        } else {
            closeY = d.PriceY(bar.Close);
            d.AddClose(closeY);
        }
        const std::int16_t volumeY = d.volumeBars ? d.VolumeY(bar.Volume) : 0;
        if (ordinary && bar.AdjRecord != 0) DrawAdjustment(d, bar, bx);
        if (average) d.tenBar.Add(closeY);
        d.MarkMonth(i, bx);

        if (bar.Close != 0) {
            // The first slot starts the line and draws nothing.
            if (x != c.AvgStartX) {
                if (started) {
                    pic.Line(lastX, lastY, bx, closeY, d.lineColour);
                    d.rec.Shape('H', static_cast<float>(lastX), static_cast<float>(lastY), bx,
                                closeY, recorded);
                }
                if (ordinary) {
                    if (points) {
                        if (d.tenBar.HasTen() && pointCount > 9) DrawAveragePoint(d, bx);
                        ++pointCount;
                    }
                    DrawVolumeBar(d, bx, volumeY);
                }
            }
            lastX = bx;
            lastY = closeY;
            started = true;
        }
        x += d.spacing;
    }
    d.currentBar = -1;
}

}  // namespace vorn
