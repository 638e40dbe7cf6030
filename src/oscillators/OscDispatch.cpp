/*
 * Maps an oscillator code to its panel procedure through a fixed table, and draws the panel of the
 * current code. The combined "R/F" entry runs the Rate of Change panel and then the FX half over
 * it.
 */
#include "oscillators/OscDispatch.h"

#include <array>
#include <utility>

#include "common/Context.h"
#include "oscillators/OscCoppock.h"
#include "oscillators/OscDirMove.h"
#include "oscillators/OscElderRay.h"
#include "oscillators/OscHolyGrail.h"
#include "oscillators/OscMACD.h"
#include "oscillators/OscMomentum.h"
#include "oscillators/OscOBV.h"
#include "oscillators/OscRMO.h"
#include "oscillators/OscRMX.h"
#include "oscillators/OscROC.h"
#include "oscillators/OscRSI.h"
#include "oscillators/OscStochFX.h"
#include "oscillators/OscVolatility.h"
#include "oscillators/OscWilliams.h"

namespace vorn {

namespace {

// "R/F": the Rate of Change prepares and draws the whole panel; the FX half
// follows over it. CallerCode is 0 afterwards, whatever happens.
void OscRocAndFX(Context& ctx, const OscPanelTarget& target) {
    OscROC(ctx, target);
    // CallerCode is cleared before rethrowing, so a caller sees it reset even when the FX half
    // fails.
    try {
        OscStochFX(ctx, target, FXHalf::OverRateOfChange);
    } catch (...) {
        ctx.shell.CallerCode = Caller::None;
        throw;
    }
    ctx.shell.CallerCode = Caller::None;
}

// One row per code.
constexpr std::array kProcedures = std::to_array<std::pair<std::string_view, OscProcedure>>({
    {"WMS", &OscWilliams},
    {"RSI", &OscRSI},
    {"ROC", &OscROC},
    {"R/F", &OscRocAndFX},
    {"MOM", &OscMomentum},
    {"STO", &OscStochFX},
    {"FX", &OscStochFX},
    {"MACD", &OscMACD},
    {"ERY", &OscElderRay},
    {"DM", &OscDirMove},
    {"OBV", &OscOBV},
    {"VTY", &OscVolatility},
    {"COP", &OscCoppock},
    {"JHG", &OscHolyGrail},
    {"RMX", &OscRMX},
    {"RMO", &OscRMO},
});

}  // namespace

OscProcedure OscProcedureOf(std::string_view code) {
    // The table is scanned in order and needs an exact, case-sensitive match, so "rsi" yields
    // null; "STO" and "FX" both reach OscStochFX.
    for (const auto& [c, proc] : kProcedures)
        if (c == code) return proc;
    return nullptr;
}

bool DrawOscillator(Context& ctx, const OscPanelTarget& target) {
    const OscProcedure proc = OscProcedureOf(ctx.osc.OscCode);
    // An unknown code returns before the procedure runs, so the target is left untouched.
    if (!proc) return false;
    proc(ctx, target);
    return true;
}

}  // namespace vorn
