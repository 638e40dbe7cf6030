#pragma once
// The frame every oscillator panel shares: the panel set-up, the frame box,
// the title, the reference lines with their labels and the series segments,
// each drawn on the panel picture and appended to the drawing record.
//
// An oscillator's panel procedure takes the host's target and reads the
// shared state (period code, spacing, settings, colours, recording switch);
// the chart's bars and right edge come from the target's chart.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "chart/DrawingRecord.h"
#include "platform/Picture.h"

namespace vorn {

struct Context;
struct ChartState;

// Where a panel is drawn: the panel picture, the chart whose bars it follows,
// and, under the chart window, the chart's price picture (whose height puts
// the panel's recorded lines below the chart's).
struct OscPanelTarget {
    IPicture& Panel;
    const ChartState& Chart;
    const IPicture* Price = nullptr;
};

// Colour table entries of the panels.
namespace osccolour {
inline constexpr int Border = 16;      // frame, reference lines
inline constexpr int Background = 17;  // panel background
inline constexpr int Text = 27;        // titles and labels
inline constexpr int Line1 = 45;       // the first series
inline constexpr int Line2 = 46;       // the second series (averages)
}  // namespace osccolour

// True on a daily chart (PeriodCode "A", blanks around it ignored): the
// oscillators take their daily parameters, else the weekly and monthly ones.
bool DailyParameters(const Context& ctx);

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
// is off), the background, the panel edges (ctx.osc PanelTop and
// PanelBottom at 2 % and 98 % of the panel's height, PanelLeft 42,
// PanelRight the chart's right edge), PlotX one spacing left of PanelLeft,
// and the offset of the recorded y: the price picture's height under the
// chart window, AnalPrintOffset under any other host. The record is closed
// by Close() or, on any other way out, by the destructor.
//
// Coordinates are 16-bit: one beyond throws VbError 6.
class OscPanel {
public:
    OscPanel(Context& ctx, const OscPanelTarget& target);
    // A panel its procedure has prepared itself: nothing of the picture is
    // changed, the edges are taken as given (and kept in ctx.osc, PlotX at
    // PanelLeft), and the drawing record is opened for appending unless the
    // recording is off.
    OscPanel(Context& ctx, IPicture& picture, const PanelLayout& layout);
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
    // The title at the panel's top left, in colour 27.
    void Title(const std::string& text);
    // A text with its top left corner at (x, y), in colour 27.
    void Text(int x, int y, const std::string& text);
    // The frame, then the title; false when the panel ends with them: a
    // negative period (an edited settings file) or a plot band without height.
    bool FrameAndTitle(const std::string& title, int period);
    // A line across the panel at y in colour 16, with its label right-aligned
    // 5 units left of the frame, its top 6 units above the line, in colour 27.
    void ReferenceLine(std::int16_t y, std::string_view label, DrawStyle style = DrawStyle::Dot);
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

    void Close() { record_.Close(); }

private:
    Context& ctx_;
    IPicture& pic_;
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
void RunPanelHandled(Context& ctx, const std::string& caption, const std::function<void()>& fn);

}  // namespace vorn
