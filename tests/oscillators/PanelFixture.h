#pragma once
// A chart window's oscillator panel for tests: a panel picture of scale
// height 125 (frame from y 2 to 122, plot band 12 to 112, one percent one
// unit) under a price picture of height 300, bars 10 units apart from x 42,
// colour entry n of the value n, and the drawing record read back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/DrawingRecord.h"
#include "oscillators/OscPanel.h"
#include "platform/TextFile.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"

namespace vorn::test {

// Bars with these closes (highs and lows equal to them).
inline std::vector<Bar> CloseBars(const std::vector<float>& closes) {
    std::vector<Bar> bars;
    for (float c : closes) bars.push_back({{}, c, c, c, c, 0, 0});
    return bars;
}

// A bar with this high, low and close (its open at the close).
inline Bar Hlc(float high, float low, float close) {
    return {{}, close, high, low, close, 0, 0};
}

class PanelTest : public ::testing::Test {
protected:
    PanelTest() {
        tc.UseDefaultFolders();
        for (int i = 0; i < 51; ++i) ctx.shell.ChartColours[static_cast<std::size_t>(i)] = i;
        ctx.chartwin.Spacing = 10;
        ctx.chart.ChartRight = 500;
    }

    OscPanelTarget Target() { return {panel, ctx.chart, &price}; }

    void SetCloses(const std::vector<float>& closes) { SetBars(CloseBars(closes)); }
    void SetBars(const std::vector<Bar>& bars) {
        ctx.chart.Series.Bars = bars;
        ctx.chart.Series.BarCount = static_cast<std::int16_t>(bars.size()) - 1;
    }

    // The lines of the drawing record; none when it was not written.
    std::vector<std::string> Record() const {
        const std::string path = DrawingRecordPath(ctx);
        if (!tc.Exists(path)) return {};
        return ReadTextLines(ctx.fs(), path);
    }
    // The lines drawn in a colour entry, as (x1, y1, x2, y2).
    std::vector<std::vector<double>> LinesIn(Colour c) const {
        std::vector<std::vector<double>> out;
        for (const auto& call : panel.Calls("Line"))
            if (call.colour == c) out.push_back({call.x1, call.y1, call.x2, call.y2});
        return out;
    }

    TestContext tc;
    Context& ctx = tc.ctx;
    RecordingPicture panel{600, 125};
    RecordingPicture price{600, 300};
};

}  // namespace vorn::test
