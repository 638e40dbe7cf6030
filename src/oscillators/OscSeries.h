#pragma once
// What the oscillator computations work on and give back: the bars in use of
// a series, and a value per bar that a bar may lack.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>

#include "chart/BarSeries.h"

namespace vorn {

// An oscillator's value at one bar; empty where the bar gets no point.
using OscValue = std::optional<float>;

// Bars 0 to BarCount of a series (none before the first load).
inline std::span<const Bar> BarsInUse(const BarSeries& s) {
    const std::size_t n = s.BarCount < 0 ? 0 : static_cast<std::size_t>(s.BarCount) + 1;
    return {s.Bars.data(), std::min(n, s.Bars.size())};
}

}  // namespace vorn
