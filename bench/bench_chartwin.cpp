// Stepping through a list in the chart window, headless, over a sample
// market of 2,000 securities: each step reads the name file and the list,
// finds the entry's security and draws its daily line chart into a 1200 x 700
// picture. The full list steps by record number; the stale list's every
// entry carries the record number of another security, so each step looks
// its code up in the name file.
//
// Compare BM_StepFullList and BM_StepStaleList with BM_DrawChartOnly (the
// same charts drawn without the window).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "BenchMarket.h"
#include "chart/ChartDrawer.h"
#include "chartwin/ChartStepping.h"
#include "chartwin/ChartWindowCore.h"
#include "common/Context.h"
#include "datafiles/ChartLists.h"
#include "datafiles/NameFile.h"
#include "platform/Text.h"
#include "platform/qt/QtPicture.h"
#include "settings/Colours.h"

namespace {

constexpr int kDays = 1500;

// The window's controls with real pictures and nothing else.
class Controls : public vorn::IChartWindowControls {
public:
    vorn::QtPicture pic1{1200, 700}, pic2{1200, 300}, pic4{114, 78};
    vorn::ChartPanes panes;

    vorn::IPicture& Picture1() override { return pic1; }
    vorn::IPicture& Picture2() override { return pic2; }
    vorn::IPicture& Picture4() override { return pic4; }
    void ReadPanes(vorn::ChartPanes& p) override {
        p = panes;
        p.ScaleWidth = 640;
        p.ScaleHeight = 454;
        p.StatusBarHeight = 14;
        p.ToolbarHeight = 16;
        p.Picture1.Top = 16;
    }
    void ApplyPanes(const vorn::ChartPanes& p) override { panes = p; }
    void ShowDateLimitFrame(bool) override {}
    void MoveDateLimitFrame(double, double) override {}
    void ShowStatusBar(const vorn::ChartStatusBar&) override {}
    void ShowToolbarPressed(int) override {}
    void SetStepTimer(bool, int) override {}
    void ShowModeLabel(const std::string&, bool) override {}
    void SetCaption(const std::string&) override {}
    void SetMenuChecked(const std::string&, bool) override {}
    void SetMenuVisible(const std::string&, bool) override {}
    void DefaultPointers() override {}
    void ShowScrollDialog() override {}
    void CloseScrollDialog() override {}
    vorn::IPrinter* Printer() override { return nullptr; }
};

struct Bench {
    bench::BenchMarket market =
        bench::MakeBenchMarket("vorn-bench-chartwin", bench::MarketUse::Read, bench::kSecurities,
                               kDays);
    bench::NullMessages messages;
    bench::NullBusy busy;
    bench::NullHost host;
    vorn::Context ctx;
    Controls controls;
    std::unique_ptr<vorn::ChartWindowCore> core;

    Bench() {
        ctx.sys.fs = market.fs.get();
        ctx.sys.messages = &messages;
        ctx.sys.busy = &busy;
        ctx.sys.host = &host;
        ctx.shell.ChtData = "S:\\";
        vorn::SetColourScheme(ctx, "Black");
        // Line charts: a close-only security would turn bar charts into line
        // charts for the rest of a run of steps, but not for the plain drawing.
        ctx.chartwin.ChartType = vorn::ChartKind::Line;
        ctx.chartwin.ChartPeriod = vorn::Period::Daily;
        ctx.chartwin.Spacing = 2;

        // List Z: every security, each entry pointing at the record after its own.
        const auto names = vorn::ReadNameFile(*market.fs, vorn::NameFilePath(ctx.shell.ChtData));
        std::vector<vorn::ChartListRecord> stale(names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            stale[i].Code = names[i].Code;
            stale[i].NameRecNo = static_cast<std::int16_t>((i + 1) % names.size() + 1);
        }
        vorn::WriteChartList(*market.fs, vorn::ListFilePath(ctx, vorn::kScanList), stale);

        core = std::make_unique<vorn::ChartWindowCore>(ctx, controls);
        core->Open();
    }
};

Bench& TheBench() {
    static int argc = 1;
    static char name[] = "bench_chartwin";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    static Bench b;
    return b;
}

void Step(benchmark::State& state, std::int16_t listNo) {
    Bench& b = TheBench();
    b.ctx.chartwin.ListNo = listNo;
    b.ctx.chartwin.ListPos = 0;
    for (auto _ : state) {
        b.core->ToolbarButtonClick("fwd");
        benchmark::DoNotOptimize(b.controls.pic1.Image().constBits());
    }
    state.counters["bars"] = b.ctx.chart.Series.BarCount + 1;
}

void BM_StepFullList(benchmark::State& state) {
    Step(state, vorn::kFullList);
}

void BM_StepStaleList(benchmark::State& state) {
    Step(state, vorn::kScanList);
}

void BM_DrawChartOnly(benchmark::State& state) {
    Bench& b = TheBench();
    const auto names = vorn::ReadNameFile(*b.market.fs, vorn::NameFilePath(b.ctx.shell.ChtData));
    size_t next = 0;
    for (auto _ : state) {
        b.ctx.data.NameRec = names[next];
        next = (next + 1) % names.size();
        vorn::DrawMainChart(b.ctx, b.ctx.chart, *b.core);
        benchmark::DoNotOptimize(b.controls.pic1.Image().constBits());
    }
}

}  // namespace

BENCHMARK(BM_StepFullList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepStaleList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawChartOnly)->Unit(benchmark::kMillisecond);
