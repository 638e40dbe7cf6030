#pragma once
// What every chart draws after its bars: the footer (the date of the last
// bar, the latest closes, and the maker's mark in the record only) and, on an
// ordinary bar, candlestick or line chart, the overlays: the two moving
// averages, the percentage or Bollinger bands, the trend lines and the notes,
// or in their place the multiple moving averages.

#include <string>

#include "chart/ChartPlugins.h"

namespace vorn {

class ChartOverlays : public IChartOverlays {
public:
    void Draw(ChartDrawing& d) override;
};

// The footer texts and the maker's mark; leaves ChartState::LastClose.
void DrawChartFooter(ChartDrawing& d);

// The pattern of the footer's closes: cents for shares and series of closes
// (record types 1, 2 and 4), whole numbers for the rest.
[[nodiscard]] std::string FooterPricePattern(int recType);

}  // namespace vorn
