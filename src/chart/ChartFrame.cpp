#include "chart/ChartFrame.h"

#include <cstdint>
#include <string>

#include "chart/ChartDrawing.h"
#include "chart/ChartScale.h"
#include "chart/ChartState.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace vorn {

namespace {

// Volume frame, dotted levels and the volume values at four levels, with
// "VOL" and the unit read from the top down at the left edge.
void DrawVolumeScale(ChartDrawing& d) {
    IPicture& pic = d.pic;
    const ChartState& c = d.chart;
    const Colour border = d.ColourOf(16);
    const Colour levels = d.ColourOf(24);
    const Colour scales = d.ColourOf(27);
    pic.Box(c.ChartLeft, c.VolumeTop, c.ChartRight, c.VolumeBottom, border);
    d.rec.Shape('B', c.ChartLeft, c.VolumeTop, c.ChartRight, c.VolumeBottom, border);

    pic.SetDrawStyle(DrawStyle::Dot);
    pic.SetFont(d.ScaleFont());
    const std::string size = RecordNumber(static_cast<float>(d.ScaleFontSize()));
    const std::string captions[4] = {Trim(c.VolumeUnits), "L", "O", "V"};
    const std::int32_t step = CLng((c.VolumeBottom - c.VolumeTop) / 4.0);
    const bool logVolume = d.in.settings.logVolumeScale;
    for (int k = 0; k < 4; ++k) {
        const std::int32_t y = c.VolumeBottom - k * step;
        if (k > 0) {
            pic.Line(c.ChartLeft - 2, y, c.ChartRight, y, levels);
            d.rec.Shape('V', c.ChartLeft - 2, static_cast<float>(y), c.ChartRight,
                        static_cast<float>(y), levels);
        }
        const std::string value = Trim(YToVolume(c, logVolume, static_cast<std::int16_t>(y)));

        const std::int32_t captionX = CLng(14 - pic.TextWidth(captions[k]) / 2);
        pic.SetCurrentX(captionX);
        pic.SetCurrentY(y - 4);
        pic.Print(captions[k]);
        d.rec.Text('S', size, static_cast<float>(captionX), static_cast<float>(y - 4), captions[k],
                   scales);

        const double valueX = c.ChartLeft - 5 - pic.TextWidth(value);
        pic.SetCurrentX(valueX);
        pic.SetCurrentY(y - 4);
        pic.Print(value);
        d.rec.Text('S', size, static_cast<float>(valueX), static_cast<float>(y - 4), value, scales);
    }
}

void DrawHeading(ChartDrawing& d) {
    IPicture& pic = d.pic;
    const ChartState& c = d.chart;
    pic.SetFont(d.ChartFont(false));
    pic.SetForeColour(d.ColourOf(27));
    pic.SetCurrentX(c.ChartLeft + 2);
    pic.SetCurrentY(c.PriceTop - 18);
    if (d.splitScreen) return;
    const std::string heading = ChartHeadingText(d);
    pic.Print(heading);
    d.RecordUnlessN().Text('S', RecordNumber(static_cast<float>(d.ChartFontSize())),
                           static_cast<float>(c.ChartLeft + 2), static_cast<float>(c.PriceTop - 12),
                           heading, d.ColourOf(27));
}

// The display pattern of the price labels.
std::string LabelPattern(const ChartDrawing& d) {
    if (d.in.name.RecType != 4) return "######";
    return d.scaleTop - d.chart.ScaleBase > 0.1f ? "###.00" : "###.00#";
}

// Grid lines across the price area at a labelled step and, with mid-grid
// lines on, half a step below it.
void DrawStepGrid(ChartDrawing& d, int step, std::int16_t y) {
    IPicture& pic = d.pic;
    const ChartState& c = d.chart;
    const Colour grid = d.ColourOf(35);
    pic.SetDrawStyle(DrawStyle::Solid);
    const Colour saved = pic.ForeColour();
    pic.SetDrawMode(DrawMode::Copy);
    const int lines = d.in.settings.midGrid ? 2 : 1;
    for (int k = 1; k <= lines; ++k) {
        pic.Line(c.ChartLeft, y, c.ChartRight, y, grid);
        d.rec.Shape('V', c.ChartLeft, y, c.ChartRight, y, grid);
        y = d.PriceY(c.ScaleBase + c.ScaleStep * (static_cast<float>(step) - 0.5f));
    }
    pic.SetDrawStyle(DrawStyle::Solid);
    pic.SetDrawMode(DrawMode::Copy);
    pic.SetForeColour(saved);
}

void DrawPriceScale(ChartDrawing& d) {
    IPicture& pic = d.pic;
    const ChartState& c = d.chart;
    const Colour border = d.ColourOf(16);
    const Colour scales = d.ColourOf(27);
    const bool switchN = d.in.switchN;
    const bool grid = d.in.settings.gridOn;
    const std::string pattern = LabelPattern(d);
    const std::string size = Str(static_cast<float>(d.ChartFontSize()));
    bool labelled = false;
    for (int i = 0; i <= c.ScaleSteps; ++i) {
        const float price = c.ScaleBase == 0.001f && i > 0
                                ? c.ScaleStep * static_cast<float>(i)
                                : c.ScaleBase + c.ScaleStep * static_cast<float>(i);
        const std::int16_t y = d.PriceY(price);
        if (y < c.PriceTop) break;

        pic.Line(c.ChartLeft, y, c.ChartLeft - 5, y, border);
        d.rec.Shape('L', c.ChartLeft, y, c.ChartLeft - 7, y, border);

        // Beyond twelve steps, every other label from the eighth on.
        if (c.ScaleSteps < 13 || i < 7) labelled = true;
        if (labelled) {
            const std::string text =
                Trim(FormatNumber(price, price > 0 && price < 0.2f ? ".00#" : pattern));
            const std::int32_t w = CLng(pic.TextWidth(text));
            const double x = c.ChartLeft - 5 - w;
            pic.SetCurrentX(x);
            pic.SetCurrentY(y - 6);
            pic.Print(text);
            if (switchN)
                d.rec.Text('T', size, static_cast<float>(c.ChartLeft - 20 - w),
                           static_cast<float>(y - 12), text, scales);
            else
                d.rec.Text('T', size, static_cast<float>(x), static_cast<float>(y - 6), text,
                           scales);
        }
        if (i > 0 && grid) DrawStepGrid(d, i, y);
        labelled = !labelled;
    }
}

// Vertical grid lines every VGSpace bars from the left edge (with VGSpace 0
// the date axis draws one a month instead).
void DrawVerticalGrid(ChartDrawing& d) {
    const ChartDrawSettings& cs = d.in.settings;
    if (!cs.gridOn || cs.vgSpaceZero) return;
    IPicture& pic = d.pic;
    const ChartState& c = d.chart;
    pic.SetDrawStyle(DrawStyle::Solid);
    const double pitch = cs.vgSpace * d.spacing;
    if (cs.vgSpace > 0 && pitch > 0) {
        const Colour grid = d.ColourOf(35);
        for (double x = c.ChartLeft; x <= c.ChartRight; x += pitch) {
            pic.Line(x, c.PriceTop, x, c.PriceBottom, grid);
            d.rec.Shape('V', static_cast<float>(x), c.PriceTop, static_cast<float>(x),
                        c.PriceBottom, grid);
        }
    }
    pic.SetDrawStyle(DrawStyle::Solid);
}

}  // namespace

std::string ChartHeadingText(const ChartDrawing& d) {
    const std::string period = UCase(d.in.periodCode);
    std::string text = period == "W" ? "WEEKLY" : period == "M" ? "MONTHLY" : "DAILY";
    if (d.logScale)
        text += d.kind == ChartKind::Line ? " - LOGARITHMIC - " : " - LOGARITHMIC -";
    else
        text += " - ARITHMETIC -";
    if (d.in.bands == 1) {
        text += "      Percentage Bands  &" + Str(d.bandAbove) + "%    -" + Str(d.bandBelow) + "%";
    } else if (Trim(d.industryClass) != "unknown") {
        text += "      " + Trim(d.industryClass);
    }
    return text;
}

void DrawChartFrame(ChartDrawing& d) {
    IPicture& pic = d.pic;
    const ChartState& c = d.chart;
    const Colour border = d.ColourOf(16);
    pic.Box(c.ChartLeft, c.PriceTop, c.ChartRight, c.PriceBottom, border);
    d.rec.Shape('B', c.ChartLeft, c.PriceTop, c.ChartRight, c.PriceBottom, border);
    if (d.volumeBars) DrawVolumeScale(d);

    DrawHeading(d);
    pic.SetDrawStyle(DrawStyle::Solid);
    pic.SetFont(d.ChartFont(true));
    pic.SetForeColour(d.ColourOf(27));
    if (d.pair != PairMode::Ordinary) return;
    DrawPriceScale(d);
    DrawVerticalGrid(d);
}

}  // namespace vorn
