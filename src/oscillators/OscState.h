#pragma once
// Process-wide values of the oscillator panels and the multi-oscillator window.

#include <cstdint>

namespace vorn {

struct OscState {
    std::int16_t PanelTop = 0;  // top of the oscillator panel; 2 after the lower half of a split screen
};

}  // namespace vorn
