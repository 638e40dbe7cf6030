#pragma once
// Periods typed into the settings boxes.

#include <cstdint>
#include <optional>
#include <string_view>

namespace vorn {

// The period a box holds: its leading number (blanks ignored, 0 when the
// text does not begin with one) to the nearest whole number, halves to even
// ("12abc" 12, "2.5" 2, "" 0). Nothing when that number does not fit a
// 16-bit period ("9e99").
std::optional<std::int16_t> PeriodFromText(std::string_view text);

}  // namespace vorn
