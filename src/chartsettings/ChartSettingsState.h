#pragma once
// Process-wide values of the chart settings: the indicator parameters (the
// oscillator periods for daily and for weekly/monthly charts, the oscillator
// flags, the multiple-moving-average periods, the chart averages and the
// scale method), the chart display settings, the fonts and the page margins.

#include <array>
#include <cstdint>
#include <string>

#include "chart/ChartTypes.h"

namespace vorn {

struct ChartSettingsState {
    // Oscillator periods, daily keys and their weekly twins ("OscDef").
    std::int16_t StochK = 0, StochD = 0, FXF = 0, FXX = 0, RocP = 0, RocA = 0, RsiP = 0, RmoP = 0,
                 RmoA = 0, RmxP = 0, RmxA = 0, Md1 = 0, Md2 = 0, Md3 = 0, WmsA = 0, ERA = 0,
                 DMA = 0, DMXA = 0, MMA = 0, CopD = 0, HolyD = 0, VtyD = 0;
    std::int16_t StochKW = 0, StochDW = 0, FXFW = 0, FXXW = 0, RocPW = 0, RocAW = 0, RsiPW = 0,
                 RmoPW = 0, RmoAW = 0, RmxPW = 0, RmxAW = 0, Md1W = 0, Md2W = 0, Md3W = 0, WmsW = 0,
                 ERW = 0, DMW = 0, DMXW = 0, MMW = 0, CopW = 0, HolyW = 0, VtyW = 0;
    std::string CompFile = "unknown";
    // Flags kept as the text stored: "True", "False" or "unknown".
    std::string BCCalTp = "unknown", LCalTp = "unknown", VCalTp = "unknown", CutVols = "unknown",
                ShowOscBox = "unknown", FXRev = "unknown", FillIn = "unknown", RFAve = "unknown";
    std::array<std::int16_t, 12> MMAPeriods{};
    // Chart averages ("Charts")
    std::int16_t Av1D = 0, Av2D = 0, Av1W = 0, Av2W = 0;
    std::string AvOne = "unknown", AvTwo = "unknown", AvCalc = "unknown";
    std::string ScMethod = "True";

    // The flags as the engine takes them.
    bool AutoScale() const { return FlagIsNotFalse(ScMethod); }
    bool LogBarScale() const { return FlagIsTrue(BCCalTp); }  // bar and candlestick charts
    bool LogLineScale() const { return FlagIsTrue(LCalTp); }
    bool LogVolumeScale() const { return FlagIsTrue(VCalTp); }
    // A flag never saved reads as the chart defaults dialog saves its blank
    // toggles: full-height volume bars, simple averages, both averages off.
    bool LimitVolumeHeight() const { return FlagIsTrue(CutVols); }
    bool ExponentialAverages() const { return FlagIsTrue(AvCalc); }
    bool AverageOneOn() const { return FlagIsTrue(AvOne); }
    bool AverageTwoOn() const { return FlagIsTrue(AvTwo); }
    // The fixed grid; a missing key counts as off.
    bool GridOn() const { return FlagIsTrue(Grid); }

    // Chart display settings
    std::int32_t Cw = 0, Ch = 0, SW = 0, SH = 0;           // printed chart size and print offsets
    std::int32_t PrintPageWidth = 0, PrintPageHeight = 0;  // the offsets as last worked out
    float Efact = 0;
    double LineWidth = 0;
    double DBlank = 0;
    double VGSpace = 0;
    bool VGSpaceZero = true;
    bool MidGrid = false;
    std::string Grid = "unknown";
    std::int16_t VolumeHeight = 1;  // 1 to 3
    float WeekFactor = 4.75f;       // 4.0 to 5.25
    bool StopLoss = false;
    float SLPercent = 0;

    // Fonts ("Chart Fonts"); sizes stay text
    std::string CFont, CFontSize = "8", SFont, SFontSize = "8";
    bool CFontBold = false, CFontItalic = false;
    bool FontsFromMain = false;

    // Page margins of printed lists and grids, and the orientation ("ChtPage")
    std::int32_t PPTop = 0, PPLft = 0;
    float PPBot = 0, PPRht = 0;
    double Orient = 0;  // 1 portrait, 2 landscape
};

}  // namespace vorn
