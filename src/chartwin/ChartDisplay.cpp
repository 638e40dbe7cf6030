/*
 * Reloads the oscillator defaults, lets pending events run, then clears ChtSelLoaded.
 */
#include "chartwin/ChartDisplay.h"

#include "common/Context.h"
#include "settings/ChartSettingsLoad.h"

namespace vorn {

void BeginChartDisplay(Context& ctx) {
    LoadOscDefaults(ctx);
    ctx.host().DoEvents();
    ctx.chartwin.ChtSelLoaded = 0;
}

}  // namespace vorn
