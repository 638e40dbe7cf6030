#pragma once
// From an oscillator code to the procedure that draws its panel.

#include <string_view>

#include "oscillators/OscPanel.h"

namespace vorn {

struct Context;

using OscProcedure = void (*)(Context& ctx, const OscPanelTarget& target);

// The panel procedure of an oscillator code (exactly as stored: "WMS",
// "RSI", "ROC", "R/F", "MOM", ...); null for a code that has no panel.
OscProcedure OscProcedureOf(std::string_view code);

// Draws the panel of ctx.osc.OscCode into the target, as the chart window
// does after each chart and the multi-oscillator window for each of its
// slots; the caller sets OscHost first. False, with nothing drawn, for a code
// without a panel. A failure that a procedure does not handle itself passes
// to the caller, with the drawing record closed and the pointer restored.
bool DrawOscillator(Context& ctx, const OscPanelTarget& target);

}  // namespace vorn
