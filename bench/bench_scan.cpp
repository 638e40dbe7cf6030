// The first chart scan on the sample market beside a read of the same files'
// tails through the same file layer:
//   BM_ChartScan_AllOscillators / BM_TailRead   the scan with the percentage tests and
//                                               all five oscillators' signals
//   BM_ChartScan_PercentOnly / BM_TailRead      the percentage tests alone

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "BenchMarket.h"
#include "common/Context.h"
#include "datafiles/Records.h"
#include "platform/RecordFile.h"
#include "scans/ChartScanRun.h"

namespace {

using bench::BenchMarket;
using bench::Finish;
using bench::NullBusy;
using bench::NullHost;
using bench::NullMessages;
using bench::NullTaskBox;

const BenchMarket& Market() {
    static const BenchMarket market = bench::MakeBenchMarket("vorn-bench-market");
    return market;
}

struct Scan {
    NullMessages messages;
    NullBusy busy;
    NullTaskBox taskBox;
    NullHost host;
    vorn::Context ctx;
    explicit Scan(const BenchMarket& m) {
        ctx.sys.fs = m.fs.get();
        ctx.sys.messages = &messages;
        ctx.sys.busy = &busy;
        ctx.sys.taskBox = &taskBox;
        ctx.sys.host = &host;
        ctx.shell.ChtData = "S:\\";
    }
};

// Opens each price file and reads its last 261 records in one read.
void BM_TailRead(benchmark::State& state) {
    const BenchMarket& m = Market();
    for (auto _ : state) {
        for (const std::string& path : m.paths) {
            const vorn::RecordFile f(*m.fs, path, vorn::kPriceRecordLength,
                                     vorn::RecordFile::Mode::ReadOnly);
            const std::int32_t count = f.Count();
            const std::int32_t first = std::max(1, count - 260);
            const std::string tail = f.ReadRange(first, count - first + 1);
            benchmark::DoNotOptimize(tail.data());
        }
    }
    Finish(state, m);
}
BENCHMARK(BM_TailRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void RunScan(benchmark::State& state, bool oscillators) {
    const BenchMarket& m = Market();
    Scan s(m);
    vorn::ScanCriteria c;
    c.RiseOn = c.FallOn = true;
    c.RisePct = c.FallPct = 10;
    c.StochOn = c.WmsOn = c.RocOn = c.MomOn = c.RsiOn = oscillators;
    c.Kinds = {true, true, true, true};
    const vorn::ScanPeriods periods{10, 10, 10, 10, 10, 14};
    std::size_t hits = 0;
    for (auto _ : state) hits = vorn::RunChartScan(s.ctx, c, periods).hits.size();
    state.counters["hits"] = static_cast<double>(hits);
    Finish(state, m);
}

void BM_ChartScan_AllOscillators(benchmark::State& state) {
    RunScan(state, true);
}
BENCHMARK(BM_ChartScan_AllOscillators)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ChartScan_PercentOnly(benchmark::State& state) {
    RunScan(state, false);
}
BENCHMARK(BM_ChartScan_PercentOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
