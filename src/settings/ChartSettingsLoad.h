#pragma once
// Loading the indicator parameters and the chart display, font, page, grid
// and adjustment settings from the settings file. Every key has a default;
// a value that cannot be converted stays as it was; nothing is reported.

#include <array>
#include <cstdint>
#include <string_view>

namespace vorn {

struct Context;

// "OscDef" periods, "CompFile", the oscillator flags and "MMASet"; the chart
// averages and the scale method of "Charts".
void LoadOscDefaults(Context& ctx);

// The last step of the start-up: display options of "Charts", "Chart
// Fonts", "ChtPage", "ChartForms" "Zoom" and "Adjustments".
void LoadDisplaySettings(Context& ctx);

// The four keys of "Chart Fonts", in the order CFont, CFontSize, SFont,
// SFontSize; a missing name gives "" and a missing size "8".
void ReadChartFonts(Context& ctx);

// Fills entries of `periods` from the comma list of "MMASet": a piece that
// is not a number leaves its entry; the last piece gives 0 when it is empty
// or not a number; pieces beyond the 12th are ignored.
void ParseMMASet(std::string_view text, std::array<std::int16_t, 12>& periods);

}  // namespace vorn
