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

// Opens each price file and reads its last 261 records in one read.
void BM_TailRead(benchmark::State& state) {
    const BenchMarket& m = bench::SharedMarket();
    for (auto _ : state) bench::ReadTails(m, 261);
    Finish(state, m);
}
BENCHMARK(BM_TailRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void RunScan(benchmark::State& state, bool oscillators) {
    const BenchMarket& m = bench::SharedMarket();
    bench::MarketContext s(m);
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
