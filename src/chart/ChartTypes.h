#pragma once
// The chart's type (its kind) and period as the engine works with them, and the
// conversions from and to the one-letter codes the settings and the chart
// state store ("B", "C", "L", "P"; "A", "W", "M"), and the flag settings
// stored as "True" / "False" text.

#include <cstdint>
#include <string_view>

namespace vorn {

enum class ChartKind {
    Bar,          // "B"
    Candlestick,  // "C"
    Line,         // "L"
    PointFigure,  // "P"
    Other,        // any other code: drawn by none of the above
};

enum class Period {
    Daily,    // "A"
    Weekly,   // "W"
    Monthly,  // "M"
    Other,    // any other code: the bar series stays empty
};

// The code as stored, exactly (no case folding, no blanks).
ChartKind ChartKindOf(std::string_view code);
Period PeriodOf(std::string_view code);
// The stored code of a kind or period; "" for Other.
std::string_view CodeOf(ChartKind kind);
std::string_view CodeOf(Period period);

// Which chart of a pair is drawn: an ordinary chart, or the first or the
// second of two superimposed charts (the second draws over the first). Kept
// apart from CallerCode, which other windows set to say which of them
// opened a shared dialog.
enum class PairMode { Ordinary = 0, First = 1, Second = 2 };

// The kind a chart of the chosen kind is drawn as: point and figure as
// chosen; a line for "L" and for a series of closes only (record types below
// 4); otherwise bars or, for any other code, candlesticks.
ChartKind DrawnKind(ChartKind chosen, int recType);

// Bar, candlestick and line charts share the price scale and its mappings.
inline bool HasPriceScale(ChartKind kind) {
    return kind == ChartKind::Bar || kind == ChartKind::Candlestick || kind == ChartKind::Line;
}

// The window an oscillator panel is drawn in.
enum class OscHost {
    ChartWindow,  // under the chart on the chart window
    MultiOsc,     // the multi-oscillator window
};

// The chart window's last command, as ChartWinState::ChartCmdCode holds it.
// The numbers are the codes the windows have always used; the split screen
// and the Fibonacci tool share one, so a press on the chart after either goes
// to the Fibonacci tool.
enum class ChartCommand : std::int16_t {
    None = 0,
    Colours = 3,                    // the colours dialog
    ChosenChart = 4,                // a chart chosen in the chart selection
    TrendLine = 7,                  // the trend-line tool
    MovingGrid = 8,                 // the moving grid
    ZoomBox = 10,                   // the zoom box
    AutoStep = 14,                  // stepping through the list on a timer
    Print = 15,                     // printing the chart
    SaveAs = 16,                    // saving the chart
    Superimpose = 20,               // drawing a superimposed pair
    SplitScreen = 22,               // drawing a split screen
    Fibonacci = 22,                 // the Fibonacci tool
    DefaultsFromSelection = 777,    // Chart Defaults opened by the chart selection
    DefaultsFromChartWindow = 888,  // ... by the chart window's menu
    DefaultsFromMainWindow = 999,   // ... by the main window's menu
};

// A flag setting held as text: on only for "True" (any case, blanks around).
bool FlagIsTrue(std::string_view text);
// Off only for "False" (any case, blanks around): settings that are on unless
// switched off (the automatic price scale).
bool FlagIsNotFalse(std::string_view text);

}  // namespace vorn
