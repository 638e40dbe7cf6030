/*
 * Draws the zoom window's enlarged section. ShowClip turns the box edges in ctx.chartwin into bar
 * numbers and top and bottom prices, using the chart's spacing and price mapping. Draw then lays
 * the section out, sets the zoom's own price scale (log or arithmetic) and draws the scale, the
 * bars and the averages in that order. PriceY is the one price-to-y conversion all drawing uses,
 * and it depends on AreaBottom, UnitPrice or LogBottom and logFactor_, which Draw sets first.
 * Layout, level rounding and average values are free functions that need no picture.
 */
#include "chartwin/ZoomChart.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "chart/ChartScale.h"
#include "common/Context.h"
#include "common/Utilities.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Picture.h"
#include "platform/Text.h"

namespace vorn {

namespace {

constexpr Colour kDarkGrey = RGB(128, 128, 128);  // the bar lines
constexpr double kTickHalf = 25;                  // open and close ticks, candle bodies

int YearOf(const Bar& b) {
    // The year is read from the first four characters of the stored date.
    return static_cast<int>(Val(std::string_view(b.Date).substr(0, 4)));
}

// "d/m" of a stored date.
std::string DayMonth(std::string_view ymd) {
    const std::string dmy = ShortDmy(ymd);
    const auto slash = dmy.rfind('/');
    // Drops the last slash and what follows it; a date with no slash is returned whole.
    return slash == std::string::npos ? dmy : dmy.substr(0, slash);
}

// ln of a price to be placed; a price of 0 or below has none, so 0 takes
// ln 10 and a negative price ln 10 / ln(-price).
double ZoomLn(double price) {
    if (price > 0) return std::log(price);
    if (price == 0) return std::log(10.0);
    // A price of -100 gives ln 10 / ln 100 = 0.5; a price of -1 gives a zero divisor, and PriceY
    // then throws an overflow error.
    return std::log(10.0) / std::log(-price);
}

}  // namespace

ZoomLayout ZoomLayoutFor(double scaleWidth, int n) {
    ZoomLayout l;
    // Integer division of the rounded width by n + 2: a width of 9000 with 28 bars gives 9000 / 30
    // = 300, and LeftX is that same 300.
    l.BarStep = static_cast<std::int32_t>(RoundHalfEven(scaleWidth)) / (n + 2);
    l.LeftX = l.BarStep;
    // LeftX is taken before this step, so a picture too narrow for one step gets LeftX 0 and
    // BarStep 2.
    if (l.BarStep == 0) l.BarStep = 2;
    struct Row {
        int upTo, every, width;
    };
    // Up to 10 bars: every bar labelled, width 8; up to 20: every 3rd, width 6; up to 40: every
    // 5th, width 4. More than 40: every 10th, width 3. For example, 15 bars label every 3rd bar
    // with width 6.
    static constexpr Row kRows[] = {{10, 1, 8}, {20, 3, 6}, {40, 5, 4}};
    l.LabelEvery = 10;
    l.LineWidth = 3;
    for (const Row& r : kRows) {
        if (n <= r.upTo) {
            l.LabelEvery = r.every;
            l.LineWidth = r.width;
            break;
        }
    }
    return l;
}

float ZoomScaleLevel(float level) {
    // Levels below 0.2 are unchanged. Otherwise 3.47 becomes 3.5 and 12.6 becomes 13; a half goes
    // to even, so 12.5 becomes 12.
    if (level < 0.2f) return level;
    if (level <= 10) return static_cast<float>(RoundHalfEven(static_cast<double>(level) * 10) / 10);
    return static_cast<float>(RoundHalfEven(level));
}

void ZoomAverageValues(std::span<const float> closes, int period, bool exponential,
                       std::vector<double>& out) {
    // Every entry starts as NaN, so a period of 0 or below leaves the whole output NaN.
    out.assign(closes.size(), std::numeric_limits<double>::quiet_NaN());
    if (period <= 0) return;
    const double f = 2.0 / (period + 1);
    double sum = 0, average = 0;
    for (size_t k = 0; k < closes.size(); ++k) {
        const auto p = static_cast<size_t>(period);
        // Worked example with period 3 and closes 1, 2, 3, 6: k = 2 gives (1+2+3)/3 = 2. At k = 3
        // the simple average is (2+3+6)/3 = 3.67, and the exponential one (f = 0.5) is 6*0.5 +
        // 0.5*2 = 4.
        if (exponential && k >= p) {
            average = closes[k] * f + (1 - f) * average;
            out[k] = average;
            continue;
        }
        sum += closes[k];
        if (k + 1 < p) continue;
        // Once k reaches the period the sum holds period + 1 closes, so the oldest one is taken
        // off.
        if (!exponential && k >= p) sum -= closes[k - p];
        average = sum / period;
        out[k] = average;
    }
}

ZoomChart::ZoomChart(Context& ctx, IPicture& picture) : ctx_(ctx), pic_(picture) {}

bool ZoomChart::LogScale() const {
    return ctx_.chartsettings.LogBarScale();
}

void ZoomChart::OnActivated() {
    // clipped_ is set by the first ShowClip; after that the box is not read again, so later
    // activations draw the same section.
    if (clipped_) {
        Draw();
    } else {
        ShowClip();
    }
}

void ZoomChart::ShowClip() {
    const auto& cw = ctx_.chartwin;
    const ChartState& c = ctx_.chart;
    clipped_ = true;
    // A spacing of 0 is taken as 2 so the division below cannot be by zero.
    const double spacing = cw.Spacing == 0 ? 2 : cw.Spacing;
    auto barAt = [&](double x) {
        // With ChartLeft 100, spacing 20 and an edge at x 430, (430 - 100) / 20 = 16.5 rounds to
        // 16 (half to even). The result is then held to the range of a 16-bit integer.
        const double bar = RoundHalfEven((x - c.ChartLeft) / spacing);
        return static_cast<std::int16_t>(std::clamp(bar, -32768.0, 32767.0));
    };
    FirstBar = barAt(cw.ZoomLeft);
    LastBar = barAt(cw.ZoomRight);
    // The prices at the box's top and bottom, by the chart's own mapping.
    TopPrice = BottomPrice = 0;
    const ChartKind type = cw.ChartType;
    // For any other chart type both prices stay 0.
    if (type == ChartKind::Bar || type == ChartKind::Candlestick || type == ChartKind::Line) {
        auto priceAt = [&](double y) -> float {
            try {
                return static_cast<float>(c.Price.FromY(y));
            } catch (const VbError&) {
                // A y the chart's mapping cannot convert gives a price of 0.
                return 0;
            }
        };
        TopPrice = priceAt(cw.ZoomTop);
        BottomPrice = priceAt(cw.ZoomBottom);
    }
    // After this FirstBar is at least 1. The bar at FirstBar is read only as the previous bar, so
    // bar 1 is never drawn.
    if (FirstBar < 2) FirstBar = 1;
    if (LastBar >= c.Series.BarCount) LastBar = c.Series.BarCount;
    Draw();
}

void ZoomChart::SetCaption() {
    const auto& bars = ctx_.chart.Series;
    const NameRecord& rec = ctx_.data.NameRec;
    auto dateOf = [&](std::int16_t i) {
        // An index outside 0..BarCount gives an empty date in the caption.
        return i >= 0 && i <= bars.BarCount ? ShortDmy(bars.Bars[static_cast<size_t>(i)].Date)
                                            : std::string();
    };
    const Period period = ctx_.chartwin.ChartPeriod;
    const char* periodText = period == Period::Daily     ? "  DAILY"
                             : period == Period::Weekly  ? "  WEEKLY"
                             : period == Period::Monthly ? "  MONTHLY"
                                                         : "";
    Caption = PadField(rec.Code, 6) + "    " + Trim(rec.Name) + "    " + dateOf(FirstBar) + " to " +
              dateOf(LastBar) + periodText;
}

double ZoomChart::PriceY(float price) {
    if (LogScale()) {
        // logFactor_ is negative (AreaTop < AreaBottom), so a higher price gets a smaller y. The
        // log value is floored, while the arithmetic value is rounded.
        const double y = AreaBottom + logFactor_ * (ZoomLn(price) - LogBottom);
        if (!std::isfinite(y)) throw VbError(err::Overflow);
        return std::floor(y);
    }
    // With a flat price range the y of the previous conversion is repeated; lastY_ is reset to 0
    // in each Draw.
    if (UnitPrice == 0) return lastY_;
    // With AreaBottom 900, BottomPrice 10 and UnitPrice 0.05, a price of 20 is placed at 900 - 10
    // / 0.05 = 700.
    const double y = RoundHalfEven(AreaBottom - (price - BottomPrice) / UnitPrice);
    if (!std::isfinite(y)) throw VbError(err::Overflow);
    lastY_ = y;
    return y;
}

void ZoomChart::Draw() {
    const auto& colours = ctx_.shell.ChartColours;
    const auto& cs = ctx_.chartsettings;
    // The number of bars drawn, as DrawBars runs from FirstBar + 1 to LastBar.
    const int n = LastBar - FirstBar;
    // The price area leaves a tenth of the picture's height free at the top and at the bottom.
    AreaTop = static_cast<float>(0.1 * pic_.ScaleHeight());
    AreaBottom = static_cast<float>(0.9 * pic_.ScaleHeight());
    // A negative count is passed as 0 so the layout divisor is at least 2.
    const ZoomLayout layout = ZoomLayoutFor(pic_.ScaleWidth(), std::max(n, 0));
    BarStep = layout.BarStep;
    LeftX = layout.LeftX;
    lastY_ = 0;

    pic_.SetBackColour(colours[17]);
    pic_.Cls();
    SetCaption();
    // A section without bars shows its caption and background only.
    if (n < 1 || FirstBar < 1 || LastBar > ctx_.chart.Series.BarCount) return;
    try {
        FontSpec font = pic_.Font();
        // Blank font settings keep the picture's present font, and a size that is not positive
        // keeps its size.
        if (!Trim(cs.CFont).empty()) font.name = Trim(cs.CFont);
        if (const double size = Val(cs.CFontSize); size > 0) font.size = size;
        pic_.SetFont(font);
        pic_.SetForeColour(colours[27]);

        // The zoom keeps its scale to itself: the chart window's mapping
        // still reads the chart on screen.
        if (LogScale()) {
            // A negative bottom price with a nonzero top ends the drawing quietly, with no scale,
            // bars or averages. Any other price of 0 or below throws, and the handler below beeps.
            if (TopPrice != 0 && BottomPrice != 0 && BottomPrice <= 0) return;
            if (BottomPrice <= 0 || TopPrice <= 0) throw VbError(err::InvalidProcedureCall);
            LogBottom = static_cast<float>(std::log(BottomPrice));
            const double range = std::log(TopPrice) - LogBottom;
            if (range == 0) throw VbError(err::DivisionByZero);
            // The number of y units per unit of ln price, from the bottom of the area to its top.
            logFactor_ = static_cast<float>((AreaTop - AreaBottom) / range);
        } else {
            const double rows = RoundHalfEven(AreaBottom - AreaTop);
            if (rows == 0) throw VbError(err::DivisionByZero);
            // The price each y unit stands for: a range of 10 to 30 over 800 rows gives 0.025.
            UnitPrice = static_cast<float>((TopPrice - BottomPrice) / rows);
        }
        pic_.SetDrawWidth(1);
        DrawScale();
        DrawBars(layout.LineWidth, layout.LabelEvery);
    } catch (const std::bad_alloc&) {
        ctx_.messages().MsgBox(
            "Out of memory\r\nThere appears to be a memory problem\r\nExit Windows then retry",
            mb::OKOnly, std::string("Zoom"));
        ctx_.chartwin.AnalAutoRedraw = false;
        ctx_.messages().Beep();
    } catch (const std::exception&) {
        ctx_.chartwin.AnalAutoRedraw = false;
        ctx_.messages().Beep();
    }
    // The pen is set back to plain after the bars, whatever they left, before the averages are
    // drawn.
    pic_.SetForeColour(colours[27]);
    pic_.SetDrawWidth(1);
    pic_.SetDrawStyle(DrawStyle::Solid);
    try {
        DrawAverages();
    } catch (const std::exception&) {
        // the averages end where they failed
    }
    ctx_.busy().SetBusy(false);
}

void ZoomChart::DrawScale() {
    const auto& colours = ctx_.shell.ChartColours;
    const ChartState& c = ctx_.chart;
    const bool share = ctx_.data.NameRec.Type() == RecordType::Share;
    // Non-share records show whole numbers. A share shows two decimals when its range is over 0.1,
    // otherwise up to three.
    const char* format = !share ? "######" : TopPrice - BottomPrice > 0.1f ? "###.00" : "###.00#";
    const bool grid = ctx_.chartsettings.GridOn();
    const float step = c.ScaleStep;
    for (int j = 0; j <= c.ScaleSteps; ++j) {
        // A bottom price of exactly 0.001 puts the levels above the first on whole multiples of
        // the step instead of offsetting them by 0.001.
        float level = BottomPrice == 0.001f && j > 0 ? static_cast<float>(j) * step
                                                     : BottomPrice + static_cast<float>(j) * step;
        level = ZoomScaleLevel(level);
        const double y = PriceY(level);
        // Levels rise with j, so the first one above the area ends the scale.
        if (y < AreaTop) break;
        pic_.Line(LeftX - 5, y, LeftX, y, colours[16]);
        // A long scale labels every second level from the eighth on.
        if (c.ScaleSteps < 13 || j < 7 || j % 2 == 0) {
            const std::string label =
                Trim(FormatNumber(level, level > 0 && level < 0.2f ? ".00#" : format));
            const double right = LeftX + BarStep - 5;
            // Right-aligned to 5 units short of LeftX + BarStep, but never left of LeftX.
            pic_.SetCurrentX(std::max<double>(LeftX, right - pic_.TextWidth(label)));
            pic_.SetCurrentY(y - pic_.TextHeight(label));
            pic_.SetForeColour(colours[27]);
            pic_.Print(label);
        }
        // The lowest level has a tick and a label but no grid line.
        if (j > 0 && grid) pic_.Line(LeftX + BarStep, y, pic_.ScaleWidth(), y, colours[35]);
    }
}

void ZoomChart::DrawBars(int lineWidth, int labelEvery) {
    const auto& colours = ctx_.shell.ChartColours;
    const auto& cw = ctx_.chartwin;
    const auto& bars = ctx_.chart.Series.Bars;
    const bool barChart = cw.ChartType == ChartKind::Bar;
    Colour colour = colours[18];
    // The previous bar's and the bar two back's y (0 before there is one).
    double pH = 0, pL = 0, pC = 0, ppH = 0, ppL = 0;
    // The bar at FirstBar itself is not drawn; it serves only as the previous bar in the year
    // test.
    for (int i = FirstBar + 1; i <= LastBar; ++i) {
        const Bar& b = bars[static_cast<size_t>(i)];
        // The first drawn bar (FirstBar + 1) sits at LeftX + BarStep.
        const double x = LeftX + static_cast<double>(i - FirstBar) * BarStep;
        const double hY = PriceY(b.High), oY = PriceY(b.Open), lY = PriceY(b.Low),
                     cY = PriceY(b.Close);
        // A bar in a later year than the bar before gets a dashed line in colour 34 instead of the
        // dark grey one.
        const bool newYear = YearOf(b) > YearOf(bars[static_cast<size_t>(i - 1)]);
        const Colour lineColour = newYear ? colours[34] : kDarkGrey;
        pic_.SetDrawWidth(1);
        pic_.SetDrawStyle(newYear ? DrawStyle::Dash : DrawStyle::Solid);
        pic_.Line(x, 0, x, AreaBottom, lineColour);
        pic_.SetDrawStyle(DrawStyle::Solid);
        // The first drawn bar is labelled, then every labelEvery-th bar after it.
        if ((i - FirstBar - 1) % labelEvery == 0) {
            const std::string label = DayMonth(b.Date);
            pic_.SetCurrentX(x - pic_.TextWidth(label) / 2);
            pic_.SetCurrentY(AreaBottom + pic_.TextHeight(label));
            pic_.SetForeColour(lineColour);
            pic_.Print(label);
        }
        pic_.SetDrawWidth(lineWidth);
        if (!barChart) {
            pic_.Line(x, hY, x, lY, colours[18]);
            // y grows downward, so cY > oY means the close is below the open; such a body takes
            // colour 28, the others colour 18.
            pic_.FillBox(x - kTickHalf, oY, x + kTickHalf, cY, cY > oY ? colours[28] : colours[18]);
            continue;
        }
        // These tests compare y values, so hY < pH means a higher high. They run in order, and a
        // later match overrides an earlier one.
        if (cw.ReversalsOn) {
            colour = colours[18];
            if (hY < pH && lY > pL && (cY < pH || cY > pL)) colour = colours[30];  // key reversal
            if (hY < pH && cY > pC && cY < pL) colour = colours[29];               // reversal
            // Hook: an inside bar closing in the other half of its range than
            // the previous close did in the previous bar's.
            const double mid = lY - std::trunc((lY - hY) / 2);
            const double pMid = pL - std::trunc((pL - pH) / 2);
            if (hY > pH && lY < pL && ((cY < mid && pC > pMid) || (cY > mid && pC < pMid)))
                colour = colours[31];
            if ((lY < pH && cY > oY) || (hY > pL && cY < oY)) colour = colours[32];  // open-close
            if ((pH < ppH && pH < hY && cY > pL) || (pL > ppL && pL > lY && cY < pH))
                colour = colours[33];  // pivot point
        }
        // From the second drawn bar on, the outside-day colour overrides any reversal colour.
        if (cw.OutsideDays && i > FirstBar + 1)
            colour = hY < pH && lY > pL ? colours[28] : colours[18];
        // The history moves on only after the colour was chosen from the previous two bars.
        ppH = pH;
        ppL = pL;
        pH = hY;
        pL = lY;
        pC = cY;
        pic_.Line(x, hY, x, lY, colour);
        // Open and close ticks are drawn only when the step is wider than 2 units.
        if (BarStep > 2) {
            pic_.Line(x - kTickHalf, oY, x, oY, colour);
            pic_.PSet(x - kTickHalf, oY, colour);
            pic_.Line(x + kTickHalf, cY, x, cY, colour);
            pic_.PSet(x + kTickHalf, cY, colour);
        }
    }
}

void ZoomChart::DrawAverages() {
    const auto& cs = ctx_.chartsettings;
    const auto& colours = ctx_.shell.ChartColours;
    const bool one = cs.AverageOneOn(), two = cs.AverageTwoOn();
    if (!one && !two) return;
    const bool weekly =
        ctx_.chartwin.ChartPeriod == Period::Weekly || ctx_.chartwin.ChartPeriod == Period::Monthly;
    const std::int16_t period1 = weekly ? cs.Av1W : cs.Av1D;
    const std::int16_t period2 = weekly ? cs.Av2W : cs.Av2D;
    // An average kind that is neither simple nor exponential draws no line.
    const std::string kind = UCase(Trim(cs.AvCalc));
    if (kind == "TRUE" || kind == "FALSE") {
        const bool exponential = kind == "TRUE";
        // The 10-period average is always drawn whenever at least one of the two averages is on
        // and the kind is valid.
        DrawAverage(10, 19, exponential);
        if (one) DrawAverage(period1, 20, exponential);
        if (two) DrawAverage(period2, 21, exponential);
    }
    struct Row {
        int row;
        std::string text;
        int colour;
    };
    // The legend is printed whatever AvCalc holds, even when no average lines were drawn.
    std::vector<Row> rows = {{1, "10 Period Average", 19}};
    if (one) rows.push_back({2, Trim(Str(static_cast<float>(period1))) + " Period Average", 20});
    if (two) rows.push_back({3, Trim(Str(static_cast<float>(period2))) + " Period Average", 21});
    pic_.SetForeColour(colours[27]);
    for (const Row& r : rows) {
        const double h = pic_.TextHeight(r.text);
        // Row r is printed r text heights below the top.
        const double y = r.row * h;
        pic_.SetCurrentX(LeftX);
        pic_.SetCurrentY(y);
        pic_.Print(r.text);
        const double x = LeftX + pic_.TextWidth("  " + r.text);
        // The sample line starts after the text plus two blanks and runs two bar steps long.
        pic_.Line(x, y + h / 2, x + 2.0 * BarStep, y + h / 2,
                  colours[static_cast<size_t>(r.colour)]);
    }
}

void ZoomChart::DrawAverage(int period, int colourEntry, bool exponential) {
    if (period <= 0) return;
    const auto& bars = ctx_.chart.Series.Bars;
    const Colour colour = ctx_.shell.ChartColours[static_cast<size_t>(colourEntry)];
    // Up to `period` bars before the section are taken in, so the average has values from the
    // first drawn bar; never earlier than bar 1. For example, FirstBar 30 with a period of 10
    // starts at bar 20.
    const int first = FirstBar - period >= 1 ? FirstBar - period : 1;
    closes_.clear();
    for (int j = first; j <= LastBar; ++j) closes_.push_back(bars[static_cast<size_t>(j)].Close);
    ZoomAverageValues(closes_, period, exponential, averages_);
    double prevX = 0, prevY = 0;
    const double height = pic_.ScaleHeight();
    for (size_t k = 0; k < averages_.size(); ++k) {
        if (std::isnan(averages_[k])) continue;
        const int j = first + static_cast<int>(k);
        const double x = LeftX + static_cast<double>(j - FirstBar + 1) * BarStep;
        const double y = PriceY(static_cast<float>(averages_[k]));
        // A point is joined to the one before only when that point lay at or right of the
        // section's left edge. Exponential lines also need the previous point at least one step in
        // and inside the picture's height.
        const bool joined = exponential ? prevY != 0 && prevY < height && prevX >= LeftX + BarStep
                                        : prevY != 0 && prevX >= LeftX;
        if (joined) pic_.Line(prevX, prevY, x, y, colour);
        prevX = x;
        prevY = y;
    }
}

}  // namespace vorn
