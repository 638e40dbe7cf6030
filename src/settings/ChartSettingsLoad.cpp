/*
 * Reads the chart settings from the settings file into ctx.chartsettings and a few values of
 * ctx.shell and ctx.adjust. The key tables pair each whole-number key with a member pointer so
 * that one loop loads them. The typed readers convert a stored number and keep the field's old
 * value when the text is no number or does not fit the type, while text options are copied as
 * read. LoadOscDefaults covers "OscDef" and the chart averages, and LoadDisplaySettings the
 * display, font, page, zoom and adjustment keys, putting a few values back in range after reading.
 */
#include "settings/ChartSettingsLoad.h"

#include <cfloat>
#include <cmath>
#include <string>

#include "common/Context.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

using Settings = ChartSettingsState;

// Daily keys first, then their weekly twins, in reading order.
const IndicatorKey kOscPeriods[] = {
    {"StochK", &Settings::StochK}, {"StochD", &Settings::StochD},   {"FXF", &Settings::FXF},
    {"FXX", &Settings::FXX},       {"RocP", &Settings::RocP},       {"RocA", &Settings::RocA},
    {"RsiP", &Settings::RsiP},     {"RmoP", &Settings::RmoP},       {"RmoA", &Settings::RmoA},
    {"RmxP", &Settings::RmxP},     {"RmxA", &Settings::RmxA},       {"Md1", &Settings::Md1},
    {"Md2", &Settings::Md2},       {"Md3", &Settings::Md3},         {"WmsA", &Settings::WmsA},
    {"ERA", &Settings::ERA},       {"DMA", &Settings::DMA},         {"DMXA", &Settings::DMXA},
    {"MMA", &Settings::MMA},       {"CopD", &Settings::CopD},       {"HolyD", &Settings::HolyD},
    {"VtyD", &Settings::VtyD},     {"StochKW", &Settings::StochKW}, {"StochDW", &Settings::StochDW},
    {"FXFW", &Settings::FXFW},     {"FXXW", &Settings::FXXW},       {"RocPW", &Settings::RocPW},
    {"RocAW", &Settings::RocAW},   {"RsiPW", &Settings::RsiPW},     {"RmoPW", &Settings::RmoPW},
    {"RmoAW", &Settings::RmoAW},   {"RmxPW", &Settings::RmxPW},     {"RmxAW", &Settings::RmxAW},
    {"Md1W", &Settings::Md1W},     {"Md2W", &Settings::Md2W},       {"Md3W", &Settings::Md3W},
    {"WmsW", &Settings::WmsW},     {"ERW", &Settings::ERW},         {"DMW", &Settings::DMW},
    {"DMXW", &Settings::DMXW},     {"MMW", &Settings::MMW},         {"CopW", &Settings::CopW},
    {"HolyW", &Settings::HolyW},   {"VtyW", &Settings::VtyW},
};

// Read by both load functions through ReadAverages and exposed by AveragePeriodKeys.
const IndicatorKey kAverages[] = {
    {"Av1D", &Settings::Av1D},
    {"Av2D", &Settings::Av2D},
    {"Av1W", &Settings::Av1W},
    {"Av2W", &Settings::Av2W},
};

// The leading number of a stored value into a field; a value the field
// cannot hold leaves it as it was.
void ReadInt16(const Context& ctx, const char* section, const char* key, std::int16_t& out) {
    // TryCInt gives nothing for a number outside the 16-bit range, so value_or keeps the old
    // value; for example, 40000 leaves the field unchanged.
    if (const std::optional<double> v = TryVal(ReadIni(ctx, section, key)))
        out = TryCInt(*v).value_or(out);
}

void ReadInt32(const Context& ctx, const char* section, const char* key, std::int32_t& out) {
    if (const std::optional<double> v = TryVal(ReadIni(ctx, section, key)))
        out = TryCLng(*v).value_or(out);
}

// A number beyond the double range ("1E+999") cannot be read: it is refused
// as a value the field cannot hold.
void ReadSingle(const Context& ctx, const char* section, const char* key, float& out) {
    const std::optional<double> v = TryVal(ReadIni(ctx, section, key));
    // The FLT_MAX check keeps the narrowing cast in range; NaN and infinities are refused as well.
    if (v && std::isfinite(*v) && std::fabs(*v) <= FLT_MAX) out = static_cast<float>(*v);
}

void ReadNumber(const Context& ctx, const char* section, const char* key, double& out) {
    const std::optional<double> v = TryVal(ReadIni(ctx, section, key));
    if (v && std::isfinite(*v)) out = *v;
}

// A flag stored as "True"/"False" or a number; missing gives False, any
// other text leaves it as it was.
void ReadFlag(const Context& ctx, const char* section, const char* key, bool& out) {
    std::string text = ReadIni(ctx, section, key);
    // A missing key, read as "unknown", is the one text that forces False.
    if (text == "unknown") {
        out = false;
        return;
    }
    out = TryCBool(text).value_or(out);
}

void ReadAverages(Context& ctx) {
    for (const auto& a : kAverages) ReadInt16(ctx, "Charts", a.key, ctx.chartsettings.*a.field);
}

}  // namespace

std::span<const IndicatorKey> OscPeriodKeys() {
    return kOscPeriods;
}

std::span<const IndicatorKey> AveragePeriodKeys() {
    return kAverages;
}

// Commas split the text into pieces stored by position. For example, "10,,x" over entries of 5
// gives 10, 5, 0: the empty middle piece keeps its entry and the last piece, not a number, zeroes
// it.
void ParseMMASet(std::string_view text, std::array<std::int16_t, 12>& periods) {
    size_t p = 0;
    std::string piece;
    auto store = [&](bool lastPiece) {
        // The position keeps counting past the array, so pieces after the 12th are dropped here.
        if (p >= periods.size()) return;
        if (IsNumeric(piece)) {
            try {
                // CInt throws when the rounded number does not fit 16 bits; the catch keeps the
                // entry.
                periods[p] = CInt(CDbl(piece));
            } catch (const VbError&) {
                // too large for a period: the entry stays
            }
        } else if (lastPiece) {
            periods[p] = 0;
        }
    };
    for (char c : text) {
        if (c == ',') {
            store(false);
            piece.clear();
            ++p;
        } else {
            piece += c;
        }
    }
    // Stores the piece after the last comma, or the whole text when there is none; a trailing
    // comma therefore zeroes the next entry, as in "5,7," setting entry 2 to 0.
    store(true);
}

void LoadOscDefaults(Context& ctx) {
    auto& cs = ctx.chartsettings;
    for (const auto& k : kOscPeriods) ReadInt16(ctx, "OscDef", k.key, cs.*k.field);

    // Only CompFile is trimmed; the flags below keep the text exactly as read.
    cs.CompFile = Trim(ReadIni(ctx, "OscDef", "CompFile"));
    cs.BCCalTp = ReadIni(ctx, "OscDef", "BCCalTp");
    cs.LCalTp = ReadIni(ctx, "OscDef", "LCalTp");
    cs.VCalTp = ReadIni(ctx, "OscDef", "VCalTp");
    cs.CutVols = ReadIni(ctx, "OscDef", "CutVols");
    cs.ShowOscBox = ReadIni(ctx, "OscDef", "ShowOsc");
    cs.FXRev = ReadIni(ctx, "OscDef", "FXRev");
    cs.FillIn = ReadIni(ctx, "OscDef", "FillIn");
    cs.RFAve = ReadIni(ctx, "OscDef", "RFAve");

    std::string mma = ReadIni(ctx, "OscDef", "MMASet");
    // A missing list leaves all twelve periods as they were.
    if (mma != "unknown") ParseMMASet(mma, cs.MMAPeriods);

    ReadAverages(ctx);
    cs.AvOne = ReadIni(ctx, "Charts", "AvOne");
    cs.AvTwo = ReadIni(ctx, "Charts", "AvTwo");
    cs.AvCalc = ReadIni(ctx, "Charts", "AvCalc");
    std::string method = ReadIni(ctx, "Charts", "ScMethod");
    // A missing scale method counts as "True".
    cs.ScMethod = method == "unknown" ? "True" : method;
}

void ReadChartFonts(Context& ctx) {
    auto& cs = ctx.chartsettings;
    // Trims each value and replaces a missing one with its default: no font name, or size "8".
    auto fontText = [&](const char* key, const char* missing) {
        std::string t = Trim(ReadIni(ctx, "Chart Fonts", key));
        return t == "unknown" ? std::string(missing) : t;
    };
    cs.CFont = fontText("CFont", "");
    cs.CFontSize = fontText("CFontSize", "8");
    cs.SFont = fontText("SFont", "");
    cs.SFontSize = fontText("SFontSize", "8");
}

void LoadDisplaySettings(Context& ctx) {
    auto& cs = ctx.chartsettings;
    ReadAverages(ctx);

    ReadInt32(ctx, "Charts", "Cw", cs.Cw);
    ReadInt32(ctx, "Charts", "Ch", cs.Ch);
    ReadInt32(ctx, "Charts", "SW", cs.SW);
    ReadInt32(ctx, "Charts", "SH", cs.SH);
    ReadSingle(ctx, "Charts", "EFact", cs.Efact);
    ReadNumber(ctx, "Charts", "Line Width", cs.LineWidth);
    ReadNumber(ctx, "Charts", "DBlank", cs.DBlank);
    ReadNumber(ctx, "Charts", "VGSpace", cs.VGSpace);
    // Set after the read, so it follows the kept value when the stored one is refused.
    cs.VGSpaceZero = cs.VGSpace == 0;
    ReadFlag(ctx, "Charts", "MidGrid", cs.MidGrid);
    cs.Grid = ReadIni(ctx, "Charts", "Grid");

    ReadInt16(ctx, "Charts", "VHeight", cs.VolumeHeight);
    // Clamped to 1..3; for example, 0 becomes 1 and 7 becomes 3.
    if (cs.VolumeHeight < 1) cs.VolumeHeight = 1;
    if (cs.VolumeHeight > 3) cs.VolumeHeight = 3;

    ReadSingle(ctx, "Charts", "WeekFactor", cs.WeekFactor);
    // Out of range is reset rather than clamped: 6 becomes 4.75, not 5.25.
    if (cs.WeekFactor < 4.0f || cs.WeekFactor > 5.25f) cs.WeekFactor = 4.75f;

    ReadFlag(ctx, "Charts", "StopLoss", cs.StopLoss);
    ReadSingle(ctx, "Charts", "SL Percent", cs.SLPercent);

    ReadChartFonts(ctx);
    // Bold and italic are not read from the file; each load starts them off and only the font
    // dialog sets them.
    cs.CFontBold = false;
    cs.CFontItalic = false;

    ReadInt32(ctx, "ChtPage", "PPTop", cs.PPTop);
    ReadInt32(ctx, "ChtPage", "PPLft", cs.PPLft);
    ReadSingle(ctx, "ChtPage", "PPBot", cs.PPBot);
    ReadSingle(ctx, "ChtPage", "PPRht", cs.PPRht);
    ReadNumber(ctx, "ChtPage", "Orient", cs.Orient);

    ReadNumber(ctx, "ChartForms", "Zoom", ctx.shell.Zoom);
    // A zoom outside 50..200 goes back to 100.
    if (ctx.shell.Zoom < 50 || ctx.shell.Zoom > 200) ctx.shell.Zoom = 100;

    ReadInt16(ctx, "Adjustments", "Divs", ctx.adjust.Divs);
    // Only the exact text "True" sets it; missing or any other text clears it.
    ctx.adjust.NoShortNames = ReadIni(ctx, "Adjustments", "NoShortNames") == "True";
}

}  // namespace vorn
