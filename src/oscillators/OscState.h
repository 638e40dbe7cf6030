#pragma once
// Process-wide values of the oscillator panels and the multi-oscillator window.

#include <cstdint>

namespace vorn {

struct OscState {
    // Top of the oscillator panel; 2 after the lower half of a split screen.
    std::int16_t PanelTop = 0;
};

}  // namespace vorn
