#include "chart/ChartFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "chart/ChartDrawing.h"
#include "chart/ChartScale.h"
#include "chart/ChartState.h"
#include "chart/PriceLabels.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace vorn {

namespace {

// Where the volume scale's texts go: the captions ("VOL" and the unit read
// from the top down) on one axis, x 14 unless the volume values beside them
// need the room, and the values right-aligned 5 units left of the frame.
struct VolumeScaleLayout {
    static constexpr int kLevels = 4;
    double captionSize = 0;       // the captions' font size
    bool captionsShown = false;   // false: they are left out together
    double valueSize = 0;         // the values' font size
    bool shown[kLevels] = {};     // values that are printed
    TextBox captions[kLevels], values[kLevels];
};

// The least room kept between a caption and a value beside it.
constexpr double kCaptionGap = 2;

// The captions' font: the scale font, or half a point smaller at a time while
// the ink of two captions would share rows, down to 4 points (or the scale
// font's size, when that is smaller). Sets it on the picture; false where
// even the smallest cannot keep them apart.
bool FitCaptions(IPicture& pic, FontSpec& font,
                 const std::int32_t (&tops)[VolumeScaleLayout::kLevels],
                 const std::string (&captions)[VolumeScaleLayout::kLevels]) {
    using L = VolumeScaleLayout;
    const double floor = std::min(4.0, font.size);
    for (;; font.size -= 0.5) {
        pic.SetFont(font);
        // The captions stand on one axis: only their rows can keep them apart
        // (a caption without ink has no box).
        TextBox ink[L::kLevels];
        for (int k = 0; k < L::kLevels; ++k) ink[k] = InkBox(pic, captions[k], 0, tops[k], 1);
        bool apart = true;
        for (int i = 0; i < L::kLevels; ++i)
            for (int j = i + 1; j < L::kLevels; ++j)
                if (ink[i].Overlaps(ink[j])) apart = false;
        if (apart) return true;
        if (font.size - 0.5 < floor) return false;
    }
}

// Fits the captions and the values into the room left of the frame, so that
// no value runs into a caption: the captions get a smaller font while they
// run into each other (see FitCaptions); the caption axis moves left as far
// as the captions stay on the picture, then the values get a smaller font
// (down to half the scale font's size, not below 4 points), and a value that
// still does not fit, or that would ink over the value below it, is left
// out. `tops` are the texts' top edges by level.
VolumeScaleLayout LayOutVolumeScale(IPicture& pic, const FontSpec& scaleFont, double valueRight,
                                    const std::int32_t (&tops)[VolumeScaleLayout::kLevels],
                                    const std::string (&captions)[VolumeScaleLayout::kLevels],
                                    const std::string (&values)[VolumeScaleLayout::kLevels]) {
    using L = VolumeScaleLayout;
    L out;
    FontSpec captionFont = scaleFont;
    out.captionsShown = FitCaptions(pic, captionFont, tops, captions);
    out.captionSize = captionFont.size;
    double widest = 0;
    for (int k = 0; k < L::kLevels && out.captionsShown; ++k) {
        const double w = pic.TextWidth(captions[k]);
        out.captions[k] = {0, static_cast<double>(tops[k]), w, pic.TextHeight(captions[k])};
        widest = std::max(widest, w);
    }
    // The furthest left the axis goes: the widest caption's left edge at 0.
    const double leftmost = std::ceil(widest / 2);
    const double floor = std::max(4.0, scaleFont.size / 2);
    FontSpec font = scaleFont;
    for (;; font.size -= 0.5) {
        const bool last = font.size - 0.5 < floor;
        pic.SetFont(font);
        for (int k = 0; k < L::kLevels; ++k) {
            const double w = pic.TextWidth(values[k]);
            out.values[k] = {valueRight - w, static_cast<double>(tops[k]), w,
                             pic.TextHeight(values[k])};
        }
        double axis = 14;
        for (const TextBox& c : out.captions)
            for (const TextBox& v : out.values)
                if (c.width > 0 && v.width > 0 && c.SharesRows(v))
                    axis = std::min(axis, v.left - kCaptionGap - c.width / 2);
        for (TextBox& c : out.captions) c.left = CLng(std::max(axis, leftmost) - c.width / 2);
        if (axis >= leftmost || last) break;
    }
    out.valueSize = font.size;
    for (int k = 0; k < L::kLevels; ++k) {
        out.shown[k] = true;
        for (const TextBox& c : out.captions)
            if (c.Overlaps(out.values[k])) out.shown[k] = false;
    }
    // From the bottom up, a value whose ink would meet that of the value
    // shown below it is left out.
    TextBox below;
    for (int k = 0; k < L::kLevels; ++k) {
        if (!out.shown[k]) continue;
        const TextBox ink = InkBox(pic, values[k], out.values[k].left, tops[k], out.values[k].width);
        if (ink.Overlaps(below)) out.shown[k] = false;
        else if (ink.width > 0) below = ink;
    }
    return out;
}

// Volume frame, dotted levels and the volume values at four levels, with
// "VOL" and the unit read from the top down at the left edge. Gives the ink
// of the texts it printed.
std::vector<TextBox> DrawVolumeScale(ChartDrawing& d) {
    IPicture& pic = d.pic;
    const ChartState& c = d.chart;
    const Colour border = d.ColourOf(ColourRole::Border);
    const Colour levels = d.ColourOf(ColourRole::Adjustments);
    const Colour scales = d.ColourOf(ColourRole::ScalesText);
    pic.Box(c.ChartLeft, c.VolumeTop, c.ChartRight, c.VolumeBottom, border);
    d.rec.Shape('B', c.ChartLeft, c.VolumeTop, c.ChartRight, c.VolumeBottom, border);

    pic.SetDrawStyle(DrawStyle::Dot);
    const FontSpec scaleFont = d.ScaleFont();
    const std::string captions[4] = {Trim(c.VolumeUnits), "L", "O", "V"};
    const std::int32_t step = CLng((c.VolumeBottom - c.VolumeTop) / 4.0);
    const bool logVolume = d.in.settings.logVolumeScale;
    std::int32_t ys[4], tops[4];
    std::string values[4];
    for (int k = 0; k < 4; ++k) {
        ys[k] = c.VolumeBottom - k * step;
        tops[k] = ys[k] - 4;
        values[k] = Trim(YToVolume(c, logVolume, static_cast<std::int16_t>(ys[k])));
    }
    const VolumeScaleLayout at =
        LayOutVolumeScale(pic, scaleFont, c.ChartLeft - 5, tops, captions, values);
    FontSpec captionFont = scaleFont, valueFont = scaleFont;
    captionFont.size = at.captionSize;
    valueFont.size = at.valueSize;
    const std::string captionSize = RecordNumber(static_cast<float>(captionFont.size));
    const std::string valueSize = RecordNumber(static_cast<float>(valueFont.size));
    std::vector<TextBox> printed;
    for (int k = 0; k < 4; ++k) {
        const std::int32_t y = ys[k];
        if (k > 0) {
            pic.Line(c.ChartLeft - 2, y, c.ChartRight, y, levels);
            d.rec.Shape('V', c.ChartLeft - 2, static_cast<float>(y), c.ChartRight,
                        static_cast<float>(y), levels);
        }
        if (at.captionsShown) {
            pic.SetFont(captionFont);
            const double captionX = at.captions[k].left;
            pic.SetCurrentX(captionX);
            pic.SetCurrentY(y - 4);
            pic.Print(captions[k]);
            d.rec.Text('S', captionSize, static_cast<float>(captionX), static_cast<float>(y - 4),
                       captions[k], scales);
            printed.push_back(InkBox(pic, captions[k], captionX, y - 4, at.captions[k].width));
        }

        if (!at.shown[k]) continue;
        pic.SetFont(valueFont);
        const double valueX = at.values[k].left;
        pic.SetCurrentX(valueX);
        pic.SetCurrentY(y - 4);
        pic.Print(values[k]);
        d.rec.Text('S', valueSize, static_cast<float>(valueX), static_cast<float>(y - 4), values[k],
                   scales);
        printed.push_back(InkBox(pic, values[k], valueX, y - 4, at.values[k].width));
    }
    pic.SetFont(scaleFont);
    return printed;
}

void DrawHeading(ChartDrawing& d) {
    IPicture& pic = d.pic;
    const ChartState& c = d.chart;
    pic.SetFont(d.ChartFont(false));
    pic.SetForeColour(d.ColourOf(ColourRole::ScalesText));
    pic.SetCurrentX(c.ChartLeft + 2);
    pic.SetCurrentY(c.PriceTop - 18);
    if (d.splitScreen) return;
    const std::string heading = ChartHeadingText(d);
    pic.Print(heading);
    d.RecordUnlessN().Text('S', RecordNumber(static_cast<float>(d.ChartFontSize())),
                           static_cast<float>(c.ChartLeft + 2), static_cast<float>(c.PriceTop - 12),
                           heading, d.ColourOf(ColourRole::ScalesText));
}

// The display pattern of the price labels.
std::string LabelPattern(const ChartDrawing& d) {
    if (d.in.name.Type() != RecordType::Share) return "######";
    return d.scaleTop - d.chart.ScaleBase > 0.1f ? "###.00" : "###.00#";
}

// Grid lines across the price area at a labelled step and, with mid-grid
// lines on, half a step below it.
void DrawStepGrid(ChartDrawing& d, int step, std::int16_t y) {
    IPicture& pic = d.pic;
    const ChartState& c = d.chart;
    const Colour grid = d.ColourOf(ColourRole::FixedGrid);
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

void DrawPriceScale(ChartDrawing& d, const std::vector<TextBox>& volumeTexts) {
    IPicture& pic = d.pic;
    const ChartState& c = d.chart;
    const Colour border = d.ColourOf(ColourRole::Border);
    const Colour scales = d.ColourOf(ColourRole::ScalesText);
    const bool switchN = d.in.switchN;
    const bool grid = d.in.settings.gridOn;
    const std::string pattern = LabelPattern(d);

    // The steps up to the top of the price area, every one labelled below
    // thirteen steps, else the first seven and every other one from the eighth.
    std::vector<PriceLabel> steps;
    bool labelled = false;
    for (int i = 0; i <= c.ScaleSteps; ++i) {
        const float price = c.ScaleBase == 0.001f && i > 0
                                ? c.ScaleStep * static_cast<float>(i)
                                : c.ScaleBase + c.ScaleStep * static_cast<float>(i);
        PriceLabel step;
        step.y = d.PriceY(price);
        if (step.y < c.PriceTop) break;
        if (c.ScaleSteps < 13 || i < 7) labelled = true;
        step.labelled = labelled;
        if (labelled)
            step.text = Trim(FormatNumber(price, price > 0 && price < 0.2f ? ".00#" : pattern));
        steps.push_back(std::move(step));
        labelled = !labelled;
    }
    const FontSpec chartFont = pic.Font();
    const PriceLabelLayout at = LayOutPriceLabels(pic, chartFont, c.ChartLeft - 5, steps,
                                                  volumeTexts, LabelWidth::Whole);
    const std::string size = Str(static_cast<float>(at.font.size));
    if (at.font.size != chartFont.size) pic.SetFont(at.font);

    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto y = static_cast<std::int16_t>(steps[i].y);
        pic.Line(c.ChartLeft, y, c.ChartLeft - 5, y, border);
        d.rec.Shape('L', c.ChartLeft, y, c.ChartLeft - 7, y, border);
        if (at.shown[i]) {
            const std::string& text = steps[i].text;
            const double x = at.left[i];
            pic.SetCurrentX(x);
            pic.SetCurrentY(y - 6);
            pic.Print(text);
            if (switchN)
                d.rec.Text('T', size, static_cast<float>(x - 15), static_cast<float>(y - 12), text,
                           scales);
            else
                d.rec.Text('T', size, static_cast<float>(x), static_cast<float>(y - 6), text,
                           scales);
        }
        if (i > 0 && grid) DrawStepGrid(d, static_cast<int>(i), y);
    }
    if (at.font.size != chartFont.size) pic.SetFont(chartFont);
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
        const Colour grid = d.ColourOf(ColourRole::FixedGrid);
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
    const Colour border = d.ColourOf(ColourRole::Border);
    pic.Box(c.ChartLeft, c.PriceTop, c.ChartRight, c.PriceBottom, border);
    d.rec.Shape('B', c.ChartLeft, c.PriceTop, c.ChartRight, c.PriceBottom, border);
    std::vector<TextBox> volumeTexts;
    if (d.volumeBars) volumeTexts = DrawVolumeScale(d);

    DrawHeading(d);
    pic.SetDrawStyle(DrawStyle::Solid);
    pic.SetFont(d.ChartFont(true));
    pic.SetForeColour(d.ColourOf(ColourRole::ScalesText));
    if (d.pair != PairMode::Ordinary) return;
    DrawPriceScale(d, volumeTexts);
    DrawVerticalGrid(d);
}

}  // namespace vorn
