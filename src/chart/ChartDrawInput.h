#pragma once
// What one drawing of a price chart takes and what it gives back. The chart
// engine works on these values alone: the chart window's entry point
// (DrawMainChart) fills the input from the program's state and stores the
// result, and any other caller (a scan, a test) fills its own.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "chart/ChartTypes.h"
#include "datafiles/Records.h"
#include "platform/Picture.h"

namespace vorn {

class FileSystem;
class IMessages;
class IBusy;
class IHost;
struct ChartState;

// What a drawing looks up outside its input while it draws: the name of an
// industry class (the heading) and the volume units of the security (the
// volume scale). Without it the heading names no class and the units stay
// as the series left them.
class IChartLookups {
public:
    virtual ~IChartLookups() = default;
    virtual std::string IndustryClassName(const std::string& code) = 0;
    virtual void SetVolumeUnits(const std::string& code, bool volumeShown, ChartState& chart) = 0;
};

// The services a drawing reaches the outside through. The file system and
// the messages are needed; the rest may be null.
struct ChartDrawServices {
    FileSystem* fs = nullptr;
    IMessages* messages = nullptr;
    IBusy* busy = nullptr;
    IHost* host = nullptr;
    IChartLookups* lookups = nullptr;
};

// The chart settings a drawing reads, with the stored flags as the engine
// takes them.
struct ChartDrawSettings {
    bool autoScale = true;      // the price scale is worked out, not the name file's
    bool logBarScale = false;   // bar and candlestick charts
    bool logLineScale = false;  // line charts
    bool logVolumeScale = false;
    bool limitVolumeHeight = false;  // volume bars cut at the frame (else the scale fits them)
    std::int16_t volumeHeight = 1;   // 1 to 3
    float weekFactor = 4.75f;        // trading days per week when a weekly chart is sized
    double dBlank = 0;               // blank units right of the last bar
    bool gridOn = false;
    bool midGrid = false;
    double vgSpace = 0;  // bars between vertical grid lines
    bool vgSpaceZero = true;
    bool stopLoss = false;
    float slPercent = 0;
    bool averageOneOn = false, averageTwoOn = false;
    bool exponentialAverages = false;
    std::int16_t av1D = 0, av2D = 0, av1W = 0, av2W = 0;  // average periods, daily and weekly
    std::array<std::int16_t, 12> mmaPeriods{};
    std::string cFont, cFontSize = "8", sFont, sFontSize = "8";  // sizes as stored
};

struct ChartDrawInput {
    ChartDrawServices sys;

    // The security drawn, and the price record buffer as it stands (the
    // drawing leaves the record it read last in the result).
    NameRecord name;
    PriceRecord priceRec;

    // The chart chosen.
    ChartKind kind = ChartKind::Bar;  // as chosen; a close-only series is drawn as a line
    Period period = Period::Daily;
    std::string periodCode = "A";  // the stored code: headings and trend lines compare it as text
    std::int16_t spacing = 0;      // bar pitch (0 is drawn as 2); point and figure: the reversal
    std::int16_t bands = 0;        // 0 none, 1 percentage bands, 2 Bollinger bands
    bool volumeWanted = true;
    bool volumeShown = true;  // the last series had volumes
    bool reversalsOn = false;
    bool outsideDays = false;
    bool showMMA = false;
    bool swingOn = false;
    std::string swingType;
    double swingX = 0;
    bool pfAuto = false;
    float pfBoxValue = 0;
    std::string oscCode;  // the oscillator drawn with the chart; empty when none

    // The finish date: the last record drawn is the last one dated on or before it.
    bool finishDateSet = false;
    std::string dateLimitYMD;

    // Second chart and modes.
    bool splitScreen = false;
    std::int16_t splitHalf = 0;  // 0 none, 1 upper, 2 lower
    PairMode pair = PairMode::Ordinary;
    bool recordingOff = false;  // nothing is written to the drawing record
    bool widePicture = false;   // the multi-oscillator window's wide picture

    // The chart settings, the colours and the program's switches and folders.
    ChartDrawSettings settings;
    std::array<Colour, 51> colours{};
    bool switchN = false;
    std::string chtData;        // the data folder: price files and the drawing record
    std::string chtMiscFolder;  // trend lines and notes
    float screenXFactor = 1.0f;

    // The top of the oscillator panel (a lower half of a split screen moves it).
    std::int16_t panelTop = 0;
};

// How a drawing ended.
enum class ChartDrawOutcome {
    Drawn,    // the chart is drawn
    NoData,   // the security has no price file or no records: "No Data for"
    Refused,  // the scale cannot be drawn (shown why)
    Failed,   // a failure was shown under "Chart Display"
};

// The values of the chart window a drawing changes, as the drawing leaves
// them (the input's where it did not change them).
struct ChartDrawResult {
    ChartDrawOutcome outcome = ChartDrawOutcome::Drawn;
    bool volumeShown = true;    // the series drawn had volumes
    std::int16_t spacing = 0;   // the bar pitch used (0 stays for a point-and-figure chart)
    std::int16_t panelTop = 0;  // the oscillator panel's top
    double swingX = 0;          // the automatic swing points, once worked out
    bool pfAuto = false;        // the point-and-figure box value as chosen
    float pfBoxValue = 0;
    PriceRecord priceRec;  // the price record read last
};

// The result of a drawing that changed nothing: the input's values.
[[nodiscard]] ChartDrawResult UnchangedResult(const ChartDrawInput& input);

}  // namespace vorn
