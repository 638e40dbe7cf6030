#pragma once
// Process-wide values of the oscillator panels and the multi-oscillator window.

namespace vorn {

struct OscState {};

}  // namespace vorn
