#pragma once
// The zoom window's working part: an enlarged chart of the section of the
// chart on screen that the zoom box covers (ctx.chartwin.ZoomLeft ...),
// drawn straight onto the window's picture in its own units (twips): a
// price scale, the section's bars or candlesticks with a vertical line and
// a date under them, year-change markers, the reversal and outside-day
// colours, and up to three moving averages with a legend. Nothing is
// recorded; the chart window draws its chart again when the window closes,
// which also puts back the scale values the zoom changes.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "settings/ColourTable.h"

namespace vorn {

struct Context;
class IPicture;

// How the bars of a section of n bars are spaced on a picture of the given
// width: BarStep (0 becomes 2), LeftX, the date label under every k-th bar
// and the line width of the bars.
struct ZoomLayout {
    std::int32_t BarStep = 0;
    std::int32_t LeftX = 0;
    int LabelEvery = 1;
    int LineWidth = 8;
};
ZoomLayout ZoomLayoutFor(double scaleWidth, int n);

// A price-scale level as placed: from 0.2 on, rounded to one decimal up to
// 10 and to whole numbers above.
float ZoomScaleLevel(float level);

// The average of `period` closes ending at each close (NaN before there are
// enough): simple, or exponential (factor 2 / (period + 1)) seeded with the
// simple average of the first `period`.
void ZoomAverageValues(std::span<const float> closes, int period, bool exponential,
                       std::vector<double>& out);

class ZoomChart {
public:
    ZoomChart(Context& ctx, IPicture& picture);

    // Window state, worked out by the first activation.
    std::int16_t FirstBar = 0;  // the bar at the box's left edge (not drawn)
    std::int16_t LastBar = 0;   // the last bar drawn
    float TopPrice = 0, BottomPrice = 0;
    std::int32_t BarStep = 0, LeftX = 0;
    float AreaTop = 0, AreaBottom = 0;
    float LogBottom = 0, UnitPrice = 0;
    std::string Caption = "Zoom";  // the window's caption

    // The first activation works out the section and draws it; later ones
    // draw the same section again.
    void OnActivated();
    // Works out the section and its price range from the zoom box, then draws.
    void ShowClip();
    void Draw();

private:
    bool LogScale() const;
    // The y of a price in the zoom.
    double PriceY(float price);
    void SetCaption();
    void DrawScale();
    void DrawBars(int lineWidth, int labelEvery);
    void DrawAverages();
    void DrawAverage(int period, ColourRole role, bool exponential);

    Context& ctx_;
    IPicture& pic_;
    bool clipped_ = false;
    double lastY_ = 0;  // the previous conversion's y (arithmetic scale)
    float logFactor_ = 0;
    std::vector<float> closes_;
    std::vector<double> averages_;
};

}  // namespace vorn
