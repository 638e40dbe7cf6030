#pragma once
// The main chart drawer: draws the price chart of a security into a chart
// picture from a ChartDrawInput, records every drawing step in the drawing
// record "TCht.Tmp", leaves the bar series and the geometry and scale of the
// chart in the ChartState it is given and returns what the window keeps.
// DrawMainChart is the chart window's entry point over the program's values.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "chart/ChartDrawInput.h"
#include "platform/Picture.h"

namespace vorn {

struct Context;
struct ChartState;
struct ChartPlugins;
struct ChartSettingsState;

// The answer to a point-and-figure chart's question for its box value.
struct BoxValueAnswer {
    float value = 0;
    bool automatic = false;  // the box value is worked out from now on
};

// What the drawer needs of the window it draws for besides the chart
// picture. Everything but the picture is optional: the defaults have no
// oscillator pane, no scroll bar, no printer and no second-chart dialog.
class IChartView {
public:
    virtual ~IChartView() = default;
    virtual IPicture& ChartPicture() = 0;
    // The oscillator pane while it is shown under the chart, else null; it
    // shares the chart's x scale.
    virtual IPicture* OscPane() { return nullptr; }
    // Wide-picture mode (ctx.chartwin.AnalAutoRedraw): makes the chart
    // picture `width` of its scale units wide; the drawer then sets its scale
    // to the new width.
    virtual void WidenChart(double width) { (void)width; }
    // The scroll dialog's bar: range 1 to `last`, standing at `last`.
    virtual void SetScrollRange(std::int16_t last) { (void)last; }
    // The printer the print layout is worked out for; null when there is none.
    virtual IPrinter* Printer() { return nullptr; }
    // The upper half of a split screen is drawn: ask for the security of the
    // lower half (the dialog's OK draws it).
    virtual void AskSecondChart() {}
    // A point-and-figure chart asks for its box value (the oscillator
    // settings box in its point-and-figure mode), offering `offered`: the
    // answer is the value typed (OK) or the automatic choice (Auto). Without
    // the dialog the value offered stays.
    virtual BoxValueAnswer AskBoxValue(float offered) { return {offered, false}; }
};

// A view of one picture and nothing else (tools, tests, benchmarks).
class PictureView : public IChartView {
public:
    explicit PictureView(IPicture& picture) : picture_(picture) {}
    IPicture& ChartPicture() override { return picture_; }

private:
    IPicture& picture_;
};

// Draws the chart of `input` with the given parts (see ChartPlugins.h) into
// the view's picture and leaves the bars, geometry and scale in `chart`.
// Whatever goes wrong while it draws is reported in one message captioned
// "Chart Display" (the outcome Failed); the price file and the drawing
// record are closed on every way out. It asks nothing but what the chart
// asks it to (no data, a scale that cannot be drawn, a box value).
[[nodiscard]] ChartDrawResult DrawChart(const ChartDrawInput& input, ChartState& chart,
                                        IChartView& view, const ChartPlugins& plugins);

// The input of the chart window's chart, from the program's values (no
// lookups: the caller that wants them sets its own).
[[nodiscard]] ChartDrawInput ChartDrawInputOf(const Context& ctx);
// Keeps what a drawing of the chart window's chart left (ctx.chartwin,
// ctx.osc.PanelTop, ctx.data.PriceRec).
void StoreChartDrawResult(Context& ctx, const ChartDrawResult& result);

// The chart window's entry point: draws its chart from the program's values
// (the chart state given), keeps the result, and then works out the print
// layout and goes on to the lower half of a split screen. Draws with the
// given parts (see ChartPlugins.h), or with the program's own. Whatever goes wrong while it draws is reported in one
// message captioned "Chart Display"; the price file and the drawing record
// are closed on every way out. It asks nothing but what the chart state
// asks it to (no data, a scale that cannot be drawn).
void DrawMainChart(Context& ctx, ChartState& chart, IChartView& view, const ChartPlugins& plugins);
void DrawMainChart(Context& ctx, ChartState& chart, IChartView& view);

// The placement of the printed chart as the chart settings keep it: its
// printed size (Efact, Cw, Ch) and the offsets that centre it on the page
// (PrintPageWidth, PrintPageHeight, SW, SH).
struct PrintedPlacement {
    float Efact = 0;
    std::int32_t Cw = 0, Ch = 0;
    std::int32_t PrintPageWidth = 0, PrintPageHeight = 0;
    std::int32_t SW = 0, SH = 0;

    bool operator==(const PrintedPlacement&) const = default;
};
[[nodiscard]] PrintedPlacement PrintedPlacementOf(const ChartSettingsState& cs);
void KeepPrintedPlacement(ChartSettingsState& cs, const PrintedPlacement& placement);

// Works out the printed size of a chart of `width` by `height` picture
// pixels (1.5 times as large: Efact, Cw, Ch) and the offsets that centre it
// on the printer's page (PrintPageWidth, PrintPageHeight, SW, SH, and the
// printer's scale origin), from the placement `from`. A printer error leaves
// the values as far as they got.
[[nodiscard]] PrintedPlacement PlacePrintedChart(PrintedPlacement from, IPrinter& printer,
                                                 double width, double height);

// When a default print placement is worked out. The drawer and the chart
// window each keep their own rule on purpose: the drawer works it out while
// Cw or Ch is 0 (a half-stored placement is redone), the chart window only
// while both are 0 (nothing stored at all).
enum class PlacementRule {
    WhileEitherUnset,  // the drawer
    WhileBothUnset,    // the chart window
};

// The one default print placement: while the rule finds no placement stored
// in `from` (Cw, Ch), PlacePrintedChart on the printer that `printer` gives,
// for the chart size that `size` gives (the drawer counts the oscillator
// pane under the chart, the chart window does not). No printer, or any
// failure (no printer installed), leaves the values as far as they got.
struct PrintedSize {
    double width = 0, height = 0;
};
[[nodiscard]] PrintedPlacement PrintPlacement(PrintedPlacement from, PlacementRule rule,
                                              const std::function<IPrinter*()>& printer,
                                              const std::function<PrintedSize()>& size);

// A split screen after one of its halves is drawn: the lower half comes next
// (`askSecondChart`: its security is asked for) or the split screen is
// complete. Anything but a split screen stays as it is.
struct SplitScreenStep {
    bool splitScreen = false;
    std::int16_t splitHalf = 0;  // 0 none, 1 upper, 2 lower
    bool askSecondChart = false;
};
[[nodiscard]] SplitScreenStep NextHalf(bool splitScreen, std::int16_t splitHalf);

// The message for an error raised while a chart is drawn: a data error (5,
// 6) names the price file and the record or date it was at and how to mend
// it; any other names the error.
[[nodiscard]] std::string ChartErrorMessage(int number, const std::string& description,
                                            const std::string& dataFile, std::int16_t recType,
                                            std::int16_t recordNo, std::string_view date);

}  // namespace vorn
