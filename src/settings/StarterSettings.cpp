#include "settings/StarterSettings.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/Context.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "settings/Colours.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

// Palette entries (0 to 15) of the roles 16 to 48 in each scheme: border,
// background, chart lines, averages 1-3, volume bars, trend lines,
// adjustments, moving grid, title, scales, down candles, the four reversal
// markers, pivot point, end of year, fixed grid, MACD, volatility 1, osc up,
// volatility 2, osc down, bands, spare, MMA short and long, oscillator lines 1-4.
// White: dark lines, texts and candles on white, readable in print.
constexpr std::array<int, 33> kWhiteRoles = {8, 15, 0, 9, 2, 12, 3, 2, 6, 5, 1,  0, 4, 12, 2, 3, 6,
                                             2, 3,  7, 9, 3, 2,  3, 4, 5, 6, 12, 2, 9, 12, 3, 2};
// Blue: light lines on a dark blue background.
constexpr std::array<int, 33> kBlueRoles = {3,  1,  15, 14, 10, 13, 14, 10, 11, 13, 14,
                                            7,  12, 13, 10, 11, 14, 10, 11, 8,  10, 11,
                                            10, 11, 14, 14, 11, 13, 10, 11, 13, 11, 10};

std::vector<std::string> SchemeLines(const std::array<int, 33>& roles) {
    const auto& palette = BasePalette();
    std::vector<std::string> lines;
    for (Colour c : palette) lines.push_back(CStr(static_cast<std::int32_t>(c)));
    for (int role : roles) lines.push_back(CStr(static_cast<std::int32_t>(palette[role])));
    return lines;
}

}  // namespace

void WriteStarterSettings(Context& ctx) {
    // The oscillator settings box's defaults for every indicator period.
    struct Period {
        const char *daily, *weekly, *value;
    };
    const Period periods[] = {
        {"StochK", "StochKW", "10"}, {"StochD", "StochDW", "5"}, {"FXF", "FXFW", "50"},
        {"FXX", "FXXW", "25"},       {"RocP", "RocPW", "21"},    {"RocA", "RocAW", "10"},
        {"RsiP", "RsiPW", "14"},     {"RmoP", "RmoPW", "30"},    {"RmoA", "RmoAW", "10"},
        {"RmxP", "RmxPW", "100"},    {"RmxA", "RmxAW", "20"},    {"Md1", "Md1W", "12"},
        {"Md2", "Md2W", "26"},       {"Md3", "Md3W", "9"},       {"WmsA", "WmsW", "7"},
        {"ERA", "ERW", "14"},        {"DMA", "DMW", "14"},       {"DMXA", "DMXW", "14"},
        {"MMA", "MMW", "14"},        {"CopD", "CopW", "14"},     {"HolyD", "HolyW", "50"},
        {"VtyD", "VtyW", "3"}};
    for (const Period& p : periods) {
        WriteIni(ctx, "OscDef", p.daily, p.value);
        // Weekly and monthly RMX looks back 50 bars.
        WriteIni(ctx, "OscDef", p.weekly, std::string_view(p.daily) == "RmxP" ? "50" : p.value);
    }
    // The index as the compare file, when the data folder is known.
    if (!ctx.shell.ChtData.empty())
        WriteIni(ctx, "OscDef", "CompFile", ctx.shell.ChtData + "XAO.WDT");
    // The multiple moving averages: six short and six long.
    WriteIni(ctx, "OscDef", "MMASet", "3,5,8,10,12,15,30,35,40,45,50,60");
    // Arithmetic price and volume scales.
    for (const char* key : {"BCCalTp", "LCalTp", "VCalTp"}) WriteIni(ctx, "OscDef", key, "False");
    // Two averages on every chart.
    WriteIni(ctx, "Charts", "Av1D", "10");
    WriteIni(ctx, "Charts", "Av2D", "30");
    WriteIni(ctx, "Charts", "Av1W", "10");
    WriteIni(ctx, "Charts", "Av2W", "30");
    // The chart fonts: unnamed (the condensed default) at 8 points.
    WriteIni(ctx, "Chart Fonts", "CFont", "");
    WriteIni(ctx, "Chart Fonts", "CFontSize", "8");
    WriteIni(ctx, "Chart Fonts", "SFont", "");
    WriteIni(ctx, "Chart Fonts", "SFontSize", "8");
}

void InstallColourSchemes(Context& ctx) {
    const std::string& folder = ctx.shell.System;
    const std::pair<const char*, std::vector<std::string>> schemes[] = {
        {"vornclr.BLK", SchemeLines(BuiltInRoleColours())},  // the built-in table
        {"vornclr.WHT", SchemeLines(kWhiteRoles)},
        {"vornclr.BLU", SchemeLines(kBlueRoles)}};
    for (const auto& [name, lines] : schemes)
        if (!ctx.fs().FileExists(folder + name)) WriteTextLines(ctx.fs(), folder + name, lines);
}

void InstallFreshSettings(Context& ctx) {
    WriteStarterSettings(ctx);
    try {
        InstallColourSchemes(ctx);
    } catch (const VbError&) {
        // the built-in colours stand in for a missing scheme file
    }
    SavePrinterAnswers(ctx, 1, 1);
}

}  // namespace vorn
