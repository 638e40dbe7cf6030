#pragma once
// The swing chart: a stepped line right of the bars, of vertical legs that
// follow the price while a swing lasts and short connectors that move it one
// column right at each reversal. The swing driver prints the heading on the
// first bar and hands every bar to the engine of the chosen method: the
// variable engine ("XDay", "XPoint", "XPointAuto") or the standard engine
// ("NORM", higher highs and higher lows).

#include <cstdint>
#include <string>
#include <string_view>

#include "chart/ChartPlugins.h"
#include "chart/SwingState.h"
#include "platform/Picture.h"

namespace vorn {

struct BarSeries;
class DrawingRecord;

// One bar as the engines see it: y values on the chart's price scale (a
// smaller y is a higher price) and, for the variable engine, its prices.
struct SwingBar {
    int index = 0;  // 0 the first bar of the chart
    std::int16_t swingLeftX = 0;
    bool firstBar = false;  // the first step of a drawing
    std::int16_t highY = 0, lowY = 0, openY = 0;
    float highPrice = 0, lowPrice = 0;
};

// Where the line goes: each line is drawn on the picture and recorded as an
// "H" line.
struct SwingPen {
    IPicture& pic;
    DrawingRecord& rec;
    // Draws from (x1, y1) to (x2, y2) and records the same points.
    void Line(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, Colour c);
};

enum class SwingMethod { None, XDay, XPoint };

struct VariableSwingSettings {
    SwingMethod method = SwingMethod::None;
    double x = 0;              // X: the day count, or the points (cents of a share)
    std::int16_t recType = 4;  // 5 an index: X counts whole price units
    Colour rising = 0, falling = 0;
};

struct StandardSwingSettings {
    std::int16_t spacing = 3;  // width of a connector
    Colour rising = 0, falling = 0;
};

// The method of a SwingType text ("XDay"; "XPoint" and "XPointAuto"; any
// other draws nothing).
[[nodiscard]] SwingMethod SwingMethodOf(std::string_view swingType);

// One step of each engine for one bar, in bar order.
void SwingStepVariable(VariableSwingState& st, SwingPen& pen, const VariableSwingSettings& set,
                       const SwingBar& bar);
void SwingStepStandard(StandardSwingState& st, SwingPen& pen, const StandardSwingSettings& set,
                       const SwingBar& bar);

// The heading of a swing chart: "Daily Swing 3 - DAY", "Weekly Swing  -  Standard".
[[nodiscard]] std::string SwingHeading(std::string_view periodCode, std::string_view swingType,
                                       double swingX);

// The typical size of a swing of bars 0 to BarCount: the mean of the closed
// swings, in cents for a share (record type 4), in points for an index (5);
// 5 for any other record type and when no swing closed.
[[nodiscard]] float AutoSwingPoints(const BarSeries& series, std::int16_t recType);

// The swing driver the bar body calls for every bar it draws while swing is
// on: the heading on the first bar (for "XPointAuto" after working out X
// into SwingX), then the step of the method's engine, which for the
// variable engine follows the bar's prices written into highPrice and
// lowPrice.
void PrintSwingTitle(ChartDrawing& d, int bar, bool firstBar, std::int16_t highY, std::int16_t lowY,
                     std::int16_t openY, float& highPrice, float& lowPrice);

// PrintSwingTitle as the bar body's swing line.
class SwingDriver : public ISwingLine {
public:
    void Step(ChartDrawing& d, int bar, bool firstBar, std::int16_t highY, std::int16_t lowY,
              std::int16_t openY, float& highPrice, float& lowPrice) override;
};

}  // namespace vorn
