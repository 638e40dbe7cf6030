#pragma once
// The state of the two swing-line engines. Each kept for the whole run of
// the program (in the chart's state) and set afresh by the first bars of
// every drawing.

#include <cstdint>

#include "platform/Picture.h"

namespace vorn {

// "START" until the line has its reference, then "OK".
enum class SwingStage : std::uint8_t { Start, Ok };

// The X-day and X-point engine.
struct VariableSwingState {
    std::int16_t RefHighY = 0, RefLowY = 0;  // the bar that last moved the line
    std::int16_t ColumnX = 0;                // x of the line's current column
    std::int16_t LineEndY = 0;               // y where the line drawn so far ends
    std::int16_t SwingStartX = 0;
    std::int16_t CounterBars = 0;  // X-day: bars against the swing
    float ExtremePrice = 0;        // X-point: the price at the end of the line
    SwingStage SwingPhase = SwingStage::Start;
    std::int16_t SwingDirection = 0;  // 0 not known yet, 1 rising, 2 falling
    Colour LineColour = 0;

    bool operator==(const VariableSwingState&) const = default;
};

// The standard (higher highs and higher lows) engine.
struct StandardSwingState {
    std::int16_t RefHighY = 0, RefLowY = 0;
    std::int16_t HeldHighY = 0, HeldLowY = 0;  // the outside or inside bar held back
    std::int16_t ColumnX = 0, LineEndY = 0, SwingStartX = 0;
    SwingStage SwingPhase = SwingStage::Start;
    // 1 rising, 2 falling; an outside bar held after a rise 4, after a fall
    // 5; an inside bar held counting as rising 6, as falling 7.
    std::int16_t SwingDirection = 0;
    Colour LineColour = 0;

    bool operator==(const StandardSwingState&) const = default;
};

}  // namespace vorn
