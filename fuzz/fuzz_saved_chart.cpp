// Drawing-record lines: a saved chart (".cht") shown on the chart picture
// and printed, and the user-lines file "ChtLns.Tmp" read and drawn.

#include "FuzzSupport.h"
#include "chart/DrawingRecord.h"
#include "chart/PrintChart.h"
#include "chart/SavedChart.h"
#include "chartwin/UserLines.h"
#include "support/RecordingPicture.h"

using namespace vorn;

namespace {

// Caption only stores and returns the string it was given, so PrintChart can read and change a
// window title without a real window.
class Frame : public IPrintingWindow {
public:
    std::string Caption() const override { return caption; }
    void SetCaption(const std::string& c) override { caption = c; }
    std::string caption = "Chart";
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto& tc = fuzz::FuzzContext();
    Context& ctx = tc.ctx;
    const std::string saved = ctx.shell.ChtData + "fuzz.cht";
    // The same bytes serve as both the saved chart and the user-lines file, so one input exercises
    // both readers.
    tc.WriteFile(saved, bytes);
    tc.WriteFile(ctx.shell.ChtData + "ChtLns.Tmp", bytes);
    ctx.chartwin.SavedChartFile = saved;
    // The saved chart is marked not shown before ShowSavedChart runs. The print step below sets it
    // shown first, so printing takes the saved-chart path.
    ctx.chartwin.SavedChartShown = false;

    test::RecordingPicture pic(600, 400);
    SavedChartPicture view(pic);
    fuzz::Expect([&] { ShowSavedChart(ctx, view); });
    fuzz::Expect([&] {
        ctx.chartwin.SavedChartShown = true;
        test::RecordingPicture printer(600, 400);
        Frame frame;
        PrintChart(ctx, frame, printer, {600, 400});
    });
    fuzz::Expect([&] {
        const std::vector<UserLine> lines = ReadUserLines(ctx);
        for (char kind : {'L', 'H', 'V'}) DrawUserLines(lines, kind, pic);
    });
    fuzz::Expect([&] {
        std::string_view rest(bytes);
        // At most 64 lines are split, which bounds the work for a large input.
        for (int k = 0; k < 64 && !rest.empty(); ++k) {
            const auto nl = rest.find('\n');
            const DrawingFields f = SplitDrawingLine(rest.substr(0, nl));
            f.Kind();
            // Number is asked for fields 1 to 6 whatever the line holds, so short lines reach the
            // missing-field cases.
            for (int i = 1; i <= 6; ++i) f.Number(i);
            // A last line with no newline gives npos: substr takes the whole remainder, and rest
            // becomes empty, which ends the loop.
            rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
        }
    });
    return 0;
}
