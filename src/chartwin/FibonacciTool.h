#pragma once
// The Fibonacci tool of the chart window (also the measuring tool): two
// clicks take a start and an end price, the status bar shows them with the
// rise, and a rise draws the 38%, 50% and 62% retracement levels as dotted
// lines from the second click, recorded for printing.

#include <array>
#include <cstdint>

#include "chartwin/ChartToolEnv.h"

namespace vorn {

// The levels of a rise from `start` to `end`: end - rise x 0.38, 0.5, 0.62.
std::array<float, 3> FibonacciLevels(float start, float end);

class FibonacciTool {
public:
    explicit FibonacciTool(const ChartToolEnv& env) : env_(env) {}

    // The toolbar's "fib": the tool on, or off when it is on.
    void Button();
    // A left-button press on the price chart while ChartCmdCode is 22.
    void Press(double x, double y);
    void End() { step_ = 0; }

private:
    float PriceAt(double y) const;
    std::int16_t LevelY(float level) const;

    ChartToolEnv env_;
    int step_ = 0;                          // 0: the next click takes the start price; 1: the end
    float start_ = 0;                       // the start price, kept between the two clicks
    std::array<std::int16_t, 3> levelY_{};  // the levels last drawn
};

}  // namespace vorn
