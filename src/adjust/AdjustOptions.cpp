/*
 * Maps a stored Divs value to the option shown, and writes both adjustment options back to the
 * settings section "Adjustments".
 */
#include "adjust/AdjustOptions.h"

#include <string>

#include "common/Context.h"
#include "settings/Settings.h"

namespace vorn {

// For example, 0 or 7 shows option 3.
int ShownDivsOption(std::int16_t divs) {
    return divs >= 1 && divs <= 4 ? divs : 3;
}

void ChtSaveSettings(const Context& ctx) {
    WriteIni(ctx, "Adjustments", "Divs", std::to_string(ctx.adjust.Divs));
    WriteIni(ctx, "Adjustments", "NoShortNames", ctx.adjust.NoShortNames ? "True" : "False");
}

}  // namespace vorn
