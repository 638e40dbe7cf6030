#include "oscillators/OscDispatch.h"

#include <array>
#include <utility>

#include "common/Context.h"
#include "oscillators/OscMomentum.h"
#include "oscillators/OscRMO.h"
#include "oscillators/OscRMX.h"
#include "oscillators/OscROC.h"
#include "oscillators/OscRSI.h"
#include "oscillators/OscWilliams.h"

namespace vorn {

namespace {

// "R/F": the Rate of Change prepares and draws the whole panel; the FX half
// follows over it.
void OscRocAndFX(Context& ctx, const OscPanelTarget& target) {
    OscROC(ctx, target);
}

// One row per code.
constexpr std::array<std::pair<std::string_view, OscProcedure>, 7> kProcedures = {{
    {"WMS", &OscWilliams},
    {"RSI", &OscRSI},
    {"ROC", &OscROC},
    {"R/F", &OscRocAndFX},
    {"MOM", &OscMomentum},
    {"RMX", &OscRMX},
    {"RMO", &OscRMO},
}};

}  // namespace

OscProcedure OscProcedureOf(std::string_view code) {
    for (const auto& [c, proc] : kProcedures)
        if (c == code) return proc;
    return nullptr;
}

bool DrawOscillator(Context& ctx, const OscPanelTarget& target) {
    const OscProcedure proc = OscProcedureOf(ctx.osc.OscCode);
    if (!proc) return false;
    proc(ctx, target);
    return true;
}

}  // namespace vorn
