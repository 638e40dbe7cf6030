#pragma once
// The frame every oscillator panel shares: the panel set-up, the frame box,
// the title, the reference lines with their labels and the series segments,
// each drawn on the panel picture and appended to the drawing record.
//
// A panel takes its input (PanelInput: spacing, font, colours, recording
// switch, host) and leaves its edges (PanelTop, PanelBottom, PanelLeft,
// PanelRight, PlotX) in the oscillator state it is given; an oscillator's
// panel procedure fills the input from the program's values and gives
// ctx.osc for the edges. The chart's bars and right edge come from the
// target's chart.

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "chart/DrawingRecord.h"
#include "oscillators/OscState.h"
#include "platform/Picture.h"

namespace vorn {

struct Context;
struct ChartState;
class FileSystem;
class IMessages;

// Where a panel is drawn: the panel picture, the chart whose bars it follows,
// and, under the chart window, the chart's price picture (whose height puts
// the panel's recorded lines below the chart's, and on which MACD draws its
// lines and the Stochastic its signal arrows).
struct OscPanelTarget {
    IPicture& Panel;
    const ChartState& Chart;
    IPicture* Price = nullptr;
};

// How a panel is prepared before it is drawn.
enum class PanelSetup {
    // The set-up most panels share (see OscPanel).
    Standard,
    // A panel the oscillator prepares itself: no chart font; the background;
    // unless the multi-oscillator window shows the security (MultiOscOn), a
    // scale 144 units high and as wide as the price picture, so that a panel
    // x is a price-chart x; the edges at 2 % and 98 % of the height, rounded
    // down to whole units.
    Own,
    // A second oscillator over a panel already drawn: neither font,
    // background nor scale change, PanelLeft as the first one left it, the
    // edges as for Own.
    Overlay,
};

// Colour table entries of the panels.
namespace osccolour {
inline constexpr int Border = 16;      // frame, reference lines
inline constexpr int Background = 17;  // panel background
inline constexpr int Text = 27;        // titles and labels
inline constexpr int Up = 38;          // rising, or the upper part
inline constexpr int Down = 40;        // falling, or the lower part
inline constexpr int Line1 = 45;       // the first series
inline constexpr int Line2 = 46;       // the second series (averages)
inline constexpr int Line3 = 47;       // the third series
inline constexpr int Line4 = 48;       // the fourth series
}  // namespace osccolour

// True on a daily chart: the oscillators take their daily parameters, else
// the weekly and monthly ones.
bool DailyParameters(Period period);

// What a panel reads.
struct PanelInput {
    // The drawing record: "TCht.Tmp" of the data folder, unless the recording is off.
    const FileSystem* fs = nullptr;
    std::string dataFolder;
    bool recordingOff = false;
    std::int64_t panelRecordStart = -1;  // the record's length after the price chart
    std::int16_t spacing = 0;            // the chart's bar pitch
    std::string chartFont;               // the chart font's name; blank keeps the picture's
    std::array<Colour, 51> colours{};
    bool multiOscOn = false;     // the multi-oscillator window shows the security
    bool chartHost = true;       // drawn under the chart window (else the multi-oscillator window)
    double analPanelOffset = 0;  // the multi-oscillator window's offset of the recorded y
    float screenYFactor = 1;
};

// A panel's input from the program's values (the oscillator procedures' unpacking).
[[nodiscard]] PanelInput PanelInputOf(const Context& ctx);

// A number placed in a title: a leading blank when it is not negative.
std::string TitleNumber(int v);

// The edges of a panel that its procedure lays out itself, and the offset of
// its recorded y.
struct PanelLayout {
    std::int16_t Top = 0, Bottom = 0, Left = 42, Right = 0;
    std::int16_t YOffset = 0;
};

// One drawing of a panel. Making it sets the panel up: the chart font (when
// one is set), the drawing record opened for appending (unless the recording
// is off), the background, the panel edges (PanelTop and PanelBottom at 2 %
// and 98 % of the panel's height, PanelLeft 42, PanelRight the chart's right
// edge, left in `edges`), PlotX one spacing left of PanelLeft,
// and the offset of the recorded y: the price picture's height under the
// chart window, AnalPanelOffset under any other host. The record is closed
// by Close() or, on any other way out, by the destructor. `setup` chooses a
// set-up other than this one (see PanelSetup).
//
// Coordinates are 16-bit: one beyond throws VbError 6.
class OscPanel {
public:
    OscPanel(const PanelInput& input, OscState& edges, const OscPanelTarget& target,
             PanelSetup setup = PanelSetup::Standard);
    // A panel its procedure has prepared itself: nothing of the picture is
    // changed, the edges are taken as given (and kept in `edges`, PlotX at
    // PanelLeft), and the drawing record is opened for appending unless the
    // recording is off.
    OscPanel(const PanelInput& input, OscState& edges, IPicture& picture,
             const PanelLayout& layout);
    OscPanel(const OscPanel&) = delete;
    OscPanel& operator=(const OscPanel&) = delete;

    IPicture& Picture() { return pic_; }
    std::int16_t Top() const { return top_; }
    std::int16_t Bottom() const { return bottom_; }
    std::int16_t Left() const { return left_; }
    std::int16_t Right() const { return right_; }
    // The plot band: 10 units inside the frame at the top and the bottom.
    std::int16_t BandTop() const { return bandTop_; }
    std::int16_t BandBottom() const { return bandBottom_; }
    std::int16_t BandHeight() const { return bandHeight_; }
    Colour ColourOf(int entry) const;

    // The frame box, in colour 16 with the panel's draw style.
    void Frame();
    // The title at the panel's top left, in colour 27: at PanelLeft +
    // screenDx on the panel, recorded at PanelLeft + recordDx.
    void Title(const std::string& text, int screenDx = 2, int recordDx = 2);
    // The frame, then the title; false when the panel ends with them: a
    // negative period (an edited settings file) or a plot band without height.
    bool FrameAndTitle(const std::string& title, int period);
    // A line across the panel at y in colour 16, with its label right-aligned
    // 5 units left of the frame, its top 6 units above the line, in colour 27.
    void ReferenceLine(double y, std::string_view label, DrawStyle style = DrawStyle::Dot);
    // The parts of a reference line: the line from x to the right edge (in
    // the panel's current draw style, recorded as `kind`), and a label alone.
    void Rule(double x, double y, char kind = 'L');
    void LeftLabel(double y, std::string_view label);
    // The levels of a line scaled to its extremes: the labels of the highest
    // and the lowest value and "0", then dotted lines 20 units inside the
    // frame's top and bottom and at zeroY, under the labels.
    void LevelLines(std::string_view highest, std::string_view lowest, double zeroY);
    // A text with its top left corner at (x, y), in colour 27.
    void Text(double x, double y, std::string_view text);
    // A step of a series in the colour entry given, recorded as `kind`
    // ("H", or "L" for averages), in the panel's current draw style.
    void Segment(char kind, double x0, double y0, double x1, double y1, int colourEntry);

    // The x of bar i: PanelLeft + i x Spacing. Throws VbError 6 unless the
    // x of every bar from 0 to `lastBar` is 16-bit.
    void CheckBarsFit(int lastBar) const;
    std::int16_t BarX(int i) const;
    // Leaves PlotX at the x of bar i (the last bar drawn).
    void SetPlotX(int i);

    // A y of the panel as recorded.
    float RecordedY(double y) const;

    // The band of the panels that keep a tenth of the frame's height clear
    // above and below: the margin (single precision), the band's bottom y and
    // its height rounded (halves to even).
    struct TenthBand {
        float margin;
        double bottom;
        std::int16_t height;
    };
    TenthBand TenthMarginBand() const;

    // The chart's price picture; null when the host has none.
    IPicture* PricePicture() const { return price_; }
    // A solid line on the price picture in the colour entry given, recorded
    // as "L" with its y as drawn, like the chart's own lines; notes the price
    // picture as marked (OscState::PriceMarked). Needs a price picture.
    void PriceLine(double x0, double y0, double x1, double y1, int colourEntry);

    void Close() { record_.Close(); }

private:
    PanelInput in_;
    OscState& edges_;
    IPicture& pic_;
    IPicture* price_;
    std::int16_t spacing_;
    std::int16_t top_, bottom_, left_, right_;
    std::int16_t bandTop_, bandBottom_, bandHeight_;
    std::int16_t yOffset_;
    DrawingRecord record_;
};

// The failure handler of the panels that arm one: runs `fn`; a failure shows
// "There is an unexpected error No. ", the number and its description (the
// memory text for 480) under `caption` and ends the drawing; what is drawn
// stays. Failures other than run-time errors and lack of memory pass on.
void RunPanelHandled(IMessages& messages, const std::string& caption,
                     const std::function<void()>& fn);

// The failure handler of the panels that sort failures by their kind: a data
// failure (numbers 0, 5 and 6) shows the panel's own data message; lack of
// memory, file failures (naming `dataFile`, the security's price file), "Disk Not ready"
// (OK runs the failed step again), the memory text for 480 and the
// unexpected-error text for any other number, each under `caption`.
// Failures other than run-time errors and lack of memory pass on.
class PanelFailureHandler {
public:
    PanelFailureHandler(IMessages& messages, std::string caption, std::string dataFile,
                        std::function<std::string()> dataMessage);

    // Runs one step; false when it failed and the message has been shown
    // (the drawing ends, what is drawn stays).
    template <class Step>
    bool Run(Step&& step) {
        for (;;) {
            try {
                step();
                return true;
            } catch (...) {
                if (!RunAgain(std::current_exception())) return false;
            }
        }
    }

private:
    // Shows the failure's message; true when the step is to run again.
    bool RunAgain(std::exception_ptr failure);

    IMessages& messages_;
    std::string caption_;
    std::string dataFile_;  // the security's price file, named in file failures
    std::function<std::string()> dataMessage_;
};

}  // namespace vorn
