#pragma once
// Loading the indicator parameters and the chart display, font, page, grid
// and adjustment settings from the settings file. Every key has a default;
// a value that cannot be converted stays as it was; nothing is reported.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace vorn {

struct Context;
struct ChartSettingsState;

// A whole-number key of the indicator parameters and the field it loads into.
struct IndicatorKey {
    const char* key;
    std::int16_t ChartSettingsState::*field;
};

// The oscillator periods of "OscDef" in their file order: the 22 daily keys,
// then their weekly twins in the same order.
std::span<const IndicatorKey> OscPeriodKeys();
// The average periods of "Charts": "Av1D", "Av2D", "Av1W", "Av2W".
std::span<const IndicatorKey> AveragePeriodKeys();

// "OscDef" periods, "CompFile", the oscillator flags and "MMASet"; the chart
// averages and the scale method of "Charts".
void LoadOscDefaults(Context& ctx);

// The last step of the start-up: display options of "Charts", "Chart
// Fonts", "ChtPage", "ChartForms" "Zoom" and "Adjustments".
void LoadDisplaySettings(Context& ctx);

// Fills entries of `periods` from the comma list of "MMASet": a piece that
// is not a number leaves its entry; the last piece gives 0 when it is empty
// or not a number; pieces beyond the 12th are ignored.
void ParseMMASet(std::string_view text, std::array<std::int16_t, 12>& periods);

}  // namespace vorn
