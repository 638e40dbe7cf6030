#pragma once
// The oscillator settings box's working part. On a point-and-figure chart it
// asks for the box value (or Auto); otherwise it shows the periods of the
// chart's oscillator (ctx.chartwin.OscCode) for the chart's period, the
// daily variables on a daily chart and their weekly twins on the others,
// checks them on OK and has the chart window draw the panel once it has
// closed. It changes the parameters in memory only.
//
// The Qt box (OscFrm) shows the values below and hands its clicks and keys
// to the calls here, so tests drive it headless.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "chartsettings/ChartSettingsState.h"

namespace vorn {

struct Context;

// What a row of the box shows.
enum class OscRowKind {
    Hidden,
    Period,        // label and period box
    CompareLabel,  // the label "Compare to:" alone
    CompareBox,    // the compare file's box alone, at the left edge and wide
};

struct OscRowSpec {
    OscRowKind kind = OscRowKind::Hidden;
    const char* label = "";
    std::int16_t ChartSettingsState::*daily = nullptr;
    std::int16_t ChartSettingsState::*weekly = nullptr;
    std::int16_t dailyDefault = 0;  // put into a variable that is 0; 0 for none
    std::int16_t weeklyDefault = 0;
    bool checked = false;  // OK wants the period within min to 200
    std::int16_t min = 1;
};

struct OscBoxSpec {
    const char* code;
    const char* caption;
    std::array<OscRowSpec, 4> rows;
};

// The box of each of the fifteen codes; null for any other code.
const OscBoxSpec* OscBoxSpecOf(std::string_view code);
std::span<const OscBoxSpec> OscBoxSpecs();

inline constexpr int kOscPeriodMax = 200;

class OscSettingsBox {
public:
    explicit OscSettingsBox(Context& ctx);

    // One row as shown: its label, its box's text, which of the two show and
    // how many characters the box takes.
    struct Row {
        std::string label;
        std::string text;
        bool labelShown = false;
        bool boxShown = false;
        int maxLength = 4;
        bool compare = false;  // the compare file's box
    };

    bool PointFigure = false;  // the box-value role
    std::string Caption;
    std::array<Row, 4> Rows;
    bool AutoShown = false;

    // How a command ends.
    enum class Ending {
        Stay,          // the box stays open (focus back to its first box after a box-value message)
        Close,         // the box closes, nothing drawn
        CloseAndDraw,  // the box closes, then DrawOscPanelAfterBox
    };

    // Opening: the role by ChartType, the caption and rows, the defaults
    // stored into periods that are 0, the compare file checked.
    void Open();
    Ending Ok();
    // Close: later charts come without a panel.
    void Close();
    // Auto (box-value role): the box value is worked out by the chart itself.
    void Auto();

    // Enter in the second box presses OK ("STO", "ROC").
    bool OkOnEnterInSecondBox() const;
    // Enter in the compare box (RMX, RMO): takes the path and checks it;
    // Stay means nothing more happens.
    Ending EnterInCompareBox();
    // The compare box lost the focus.
    void CompareBoxLeft();

    const std::string& Code() const { return code_; }

private:
    Ending PointFigureOk();
    Ending OscillatorOk();
    bool HasCompareFile() const;
    std::int16_t ChartSettingsState::*FieldOf(const OscRowSpec& r) const;

    Context& ctx_;
    std::string code_;
    const OscBoxSpec* spec_ = nullptr;
    bool daily_ = true;
};

// After OK has closed the box: a hidden panel is laid out and the price chart
// drawn again; MACD, which draws over the price chart, has it drawn again
// once in any case; then the panel of the chart's oscillator.
void DrawOscPanelAfterBox(Context& ctx);

}  // namespace vorn
