#pragma once
// Bands around the closes of a price chart: Bollinger bands (two standard
// deviations about the mean of 21 closes) or percentage bands (set
// percentages above and below the mean of 10 closes). The windows are fixed;
// all band arithmetic is in single precision.

#include <span>
#include <vector>

namespace vorn {

struct Bar;
struct ChartDrawing;

struct BandValues {
    float upper = 0, lower = 0;
};

inline constexpr int kBollingerWindow = 21;
inline constexpr int kPercentWindow = 10;

// The bands at each point from the first full window on: out[k] belongs to
// bar `window - 1 + k`; none for fewer bars than the window.
void BollingerBandValues(std::span<const Bar> bars, std::vector<BandValues>& out);
// The same for percentage bands `above` and `below` per cent. A close of 0
// (after the first bar) is replaced in the bars themselves by the close
// before it, and stays so for later users of the series.
void PercentBandValues(std::span<Bar> bars, float above, float below, std::vector<BandValues>& out);

// Draw and record the bands over the bar slots the chart drew (AvgCount from
// AvgStartX): solid Bollinger bands, dash-dot-dot percentage bands, both in
// the bands' colour, each segment an "L" line. A band value of 0 has no place on the
// chart: the band leaves out its segments to and from that point. An error
// while the Bollinger bands are placed ends them (the lines drawn stay); an
// error while percentage bands are placed reaches the drawer.
void DrawBollingerBands(ChartDrawing& d);
void DrawPercentBands(ChartDrawing& d);

}  // namespace vorn
