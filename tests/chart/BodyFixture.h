#pragma once
// Drawing the bodies and overlays of a chart on a bar series built directly,
// on a fixed arithmetic scale: a price p lies at y = 340 - 100 p (2.00 at 140)
// in a price area from 40 to 340 of a 600 by 400 picture, bars from x 42.
// Colour entry n is the value n, so records name their colour entries.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "chart/BarSeries.h"
#include "chart/ChartDrawer.h"
#include "chart/ChartDrawing.h"
#include "chart/ChartPlugins.h"
#include "chart/ChartState.h"
#include "chart/DrawingRecord.h"
#include "chart/TenBarAverage.h"
#include "platform/Dates.h"
#include "platform/TextFile.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"

namespace vorn::test {

using Lines = std::vector<std::string>;

inline Bar MakeBar(const std::string& date, float open, float high, float low, float close,
                   int volume = 0) {
    Bar b;
    b.Date = date;
    b.Open = open;
    b.High = high;
    b.Low = low;
    b.Close = close;
    b.Volume = volume;
    return b;
}

// `n` weekdays from `first` on.
inline std::vector<std::string> Weekdays(const std::string& first, int n) {
    std::vector<std::string> days;
    for (std::int32_t d = DaySerialOf(first); static_cast<int>(days.size()) < n; ++d) {
        const std::string ymd = YmdOf(d);
        const int wd = WeekdayOf(ymd);
        if (wd != 1 && wd != 7) days.push_back(ymd);
    }
    return days;
}

// Daily bars of the closes (open, high and low at the close), from 2 January 2024.
inline std::vector<Bar> BarsOfCloses(const std::vector<float>& closes) {
    const auto days = Weekdays("20240102", static_cast<int>(closes.size()));
    std::vector<Bar> bars;
    for (size_t i = 0; i < closes.size(); ++i)
        bars.push_back(MakeBar(days[i], closes[i], closes[i], closes[i], closes[i]));
    return bars;
}

// The lines that start with `prefix`.
inline Lines Starting(const Lines& lines, const std::string& prefix) {
    Lines out;
    for (const auto& l : lines)
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

inline bool Has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class BodyTest : public ::testing::Test {
protected:
    TestContext tc;
    Context& ctx = tc.ctx;
    RecordingPicture pic{600, 400};
    std::unique_ptr<ChartDrawing> d;

    void SetUp() override {
        tc.UseDefaultFolders();
        for (int i = 0; i < 51; ++i) ctx.shell.ChartColours[static_cast<size_t>(i)] = i;
        ctx.data.NameRec.Code = "XYZ   ";
        ctx.data.NameRec.RecType = 4;
        ctx.chartwin.ChartPeriod = Period::Daily;
        ChartState& c = ctx.chart;
        c.ChartLeft = 42;
        c.ChartRight = 594;
        c.PriceTop = 40;
        c.PriceBottom = 340;
        c.VolumeTop = 340;
        c.VolumeBottom = 340;
        c.AvgStartX = 42;
        c.ScaleBase = 0;
        c.PricePerUnit = 0.01f;
    }

    // A drawing of `bars` ready for a body: the kind and spacing given, an
    // ordinary chart in colour 18, recording into the drawing record.
    ChartDrawing& Prepare(const std::vector<Bar>& bars, ChartKind kind = ChartKind::Bar,
                          std::int16_t spacing = 3) {
        ChartState& c = ctx.chart;
        c.Series.Bars = bars;
        c.Series.BarCount = static_cast<std::int16_t>(bars.size()) - 1;
        c.AvgY.assign(bars.size() + 2, 0);
        c.AvgCount = 0;
        d = std::make_unique<ChartDrawing>(ChartDrawInputOf(ctx), c, pic, StandardChartPlugins());
        d->kind = kind;
        d->period = ctx.chartwin.ChartPeriod;
        d->spacing = spacing;
        ctx.chartwin.Spacing = spacing;
        d->lineColour = 18;
        d->downColour = 28;
        d->thirdColour = 11;
        d->tenBar = TenBarAverage(ctx.chartsettings.ExponentialAverages());
        d->rec = DrawingRecord(ctx.fs(), DrawingRecordPath(ctx), DrawingRecord::Mode::Create);
        return *d;
    }

    // Takes the input afresh from ctx (a test may change it after Prepare).
    void Refresh() {
        d->in = ChartDrawInputOf(ctx);
        d->out = UnchangedResult(d->in);
    }

    // Runs the body of the kind over the drawing (and the overlays when
    // asked), keeps its result in ctx as the chart window does, and returns
    // the record.
    Lines Run(bool overlays = false) {
        Refresh();
        const ChartPlugins& plugins = StandardChartPlugins();
        IChartBody* body = d->kind == ChartKind::Line          ? plugins.line
                           : d->kind == ChartKind::PointFigure ? plugins.pointFigure
                                                               : plugins.barCandle;
        body->DrawBars(*d);
        if (overlays) plugins.overlays->Draw(*d);
        d->rec.Close();
        StoreChartDrawResult(ctx, d->out);
        return Record();
    }

    Lines Draw(const std::vector<Bar>& bars, ChartKind kind = ChartKind::Bar,
               std::int16_t spacing = 3, bool overlays = false) {
        Prepare(bars, kind, spacing);
        return Run(overlays);
    }

    Lines Record() const { return SplitLines(tc.ReadFile(DrawingRecordPath(ctx))); }

    // The picture's calls of a kind in a colour.
    std::vector<PictureCall> CallsIn(const std::string& op, Colour colour) const {
        std::vector<PictureCall> out;
        for (const auto& call : pic.Calls(op))
            if (call.colour == colour) out.push_back(call);
        return out;
    }
};

}  // namespace vorn::test
