#pragma once
// The working state of one drawing of a price chart: what is drawn, on what
// and into which record, with the helpers every step and every plugged-in
// part draws through. It lives for one call of the drawer: it reads its
// input and leaves what the window keeps in its result.

#include <cstdint>
#include <string>
#include <string_view>

#include "chart/ChartDrawInput.h"
#include "chart/ChartGeometry.h"
#include "chart/ChartTypes.h"
#include "chart/DateAxis.h"
#include "chart/DrawingRecord.h"
#include "chart/PriceVolumeScales.h"
#include "chart/TenBarAverage.h"
#include "platform/Picture.h"

namespace vorn {

struct ChartState;
struct ChartPlugins;
class IChartView;

struct ChartDrawing {
    // A drawing of `input`; its result starts as the input's values.
    ChartDrawing(ChartDrawInput input, ChartState& chart, IPicture& picture,
                 const ChartPlugins& plugins);

    ChartDrawInput in;
    ChartDrawResult out;
    ChartState& chart;  // the bars drawn and the geometry and scale the drawing leaves
    IPicture& pic;      // the chart picture
    const ChartPlugins& plugins;
    IChartView* view = nullptr;  // the window drawn for (its dialogs); null in a bare drawing
    DrawingRecord rec;           // "TCht.Tmp" while recording; records nothing otherwise

    // What is drawn.
    ChartKind kind = ChartKind::Bar;  // a close-only series is drawn as a line
    Period period = Period::Daily;
    PairMode pair = PairMode::Ordinary;
    ChartHalf half = ChartHalf::Whole;
    bool splitScreen = false;
    std::int16_t spacing = 2;  // bar pitch (0 is drawn as 2)
    bool logScale = false;     // the price scale of this chart kind is logarithmic
    bool volumeBars = false;   // volume bars are drawn under the prices
    float scaleTop = 0;        // the price at PriceTop
    std::int32_t plotWidth = 0;
    std::int32_t swingStartX = 0;        // x where a swing line starts; 0 without one
    float bandAbove = 5, bandBelow = 5;  // percentage band widths as the heading shows them
    std::string industryClass;           // the name of the security's industry class
    Colour lineColour = 0;               // bars and lines (a superimposed chart's own colour)
    Colour downColour = 0, thirdColour = 0;

    DateAxis dateAxis;
    TenBarAverage tenBar;
    int currentBar = -1;  // the bar being drawn, for a message; -1 while none is
    // Set by a body that found no scale to draw on: the drawer shows why and
    // ends without the footer.
    ScaleRefusal refused = ScaleRefusal::None;

    // The colour of a role, or of a base-palette entry.
    Colour ColourOf(ColourRole role) const { return in.colours[role]; }
    Colour ColourOf(PaletteColour colour) const { return in.colours[colour]; }
    // The record, or one that records nothing under the N switch (for the
    // steps that the switch leaves out of the record).
    DrawingRecord& RecordUnlessN();

    // The chart's mappings (arithmetic or logarithmic by the chart kind's
    // scale setting); a price that cannot be placed gives 0.
    std::int16_t PriceY(float price) const;
    // The y of a volume bar's top; 0 (no bar) for a volume of 0 or below.
    std::int16_t VolumeY(std::int32_t volume) const;

    // Close positions: the next entry of AvgY is y, or repeats the last one.
    void AddClose(std::int16_t y);
    void RepeatClose();
    // The date axis step for bar `bar` at x when it starts a new month; true
    // when it drew a new-year marker.
    bool MarkMonth(int bar, std::int16_t x);

    // The chart font (CFont unless blank) at CFontSize; the scale font
    // (SFont) at SFontSize, never bold.
    FontSpec ChartFont(bool bold) const;
    FontSpec ScaleFont() const;
    double ChartFontSize() const;
    double ScaleFontSize() const;

    // The oscillator drawn with the chart is one of the codes.
    bool OscIsOneOf(std::initializer_list<std::string_view> codes) const;

private:
    DrawingRecord none_;
};

}  // namespace vorn
